#include "graph/ui/FontProcedures.h"

#include <QWidget>

#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "graph/GraphRecords.h"
#include "graph/StoredGraphRecords.h"
#include "platform/UserInterface.h"
#include "platform/ui/FontNames.h"
#include "platform/ui/QtText.h"
#include "platform/ui/VbColor.h"

namespace tembrel {
namespace {

// Booleans as the records keep them: -1 true, 0 false.
std::int16_t flag(bool on) { return on ? -1 : 0; }

FontChoice choiceOf(const QFont& font) {
    FontChoice choice;
    choice.name = FromQt(font.family());
    choice.size = static_cast<float>(font.pointSizeF());
    choice.bold = font.bold();
    choice.italic = font.italic();
    return choice;
}

void setFont(QWidget& control, const FontChoice& choice) {
    QFont font = control.font();
    font.setFamily(ToQt(choice.name));
    if (choice.size > 0) font.setPointSizeF(choice.size);
    font.setBold(choice.bold);
    font.setItalic(choice.italic);
    control.setFont(font);
}

}  // namespace

void SaveFont(const QWidget& control, GraphFont& font) {
    const QFont& f = control.font();
    font.Name = FromQt(f.family());
    font.Size = static_cast<float>(f.pointSizeF());
    font.Bold = flag(f.bold());
    font.Italic = flag(f.italic());
}

void SetDefaultFonts(const GraphFont& font, QWidget& control) {
    QFont f = control.font();
    f.setFamily(ToQt(font.Name));
    if (font.Size > 0) {
        f.setPointSizeF(font.Size);
    } else {
        ShowError("sub", "SetDefaultFonts", "Invalid font size " + PlainNumberText(static_cast<double>(font.Size)));
        f.setFamily("ARIAL");
    }
    f.setBold(font.Bold != 0);
    f.setItalic(font.Italic != 0);
    control.setFont(f);
}

void ApplyFont(const StoredFont& font, QWidget& control) {
    QFont f = control.font();
    QString name = ToQt(TrimBlanks(CutAtNul(font.Name.bytes())));
    f.setFamily(FontAvailable(name) ? name : QString("Arial"));
    if (font.Size > 0) f.setPointSizeF(font.Size);
    else f.setFamily("Arial");
    f.setBold(font.Bold != 0);
    f.setItalic(font.Italic != 0);
    control.setFont(f);
}

void ChooseControlFont(QWidget& control) {
    FontChoice initial = choiceOf(control.font());
    initial.color = ToVbColor(control.palette().color(control.foregroundRole()));
    auto chosen = ui().FontDialog(initial, true);
    if (!chosen) return;
    setFont(control, *chosen);
    QPalette palette = control.palette();
    palette.setColor(control.foregroundRole(), FromVbColor(chosen->color));
    control.setPalette(palette);
}

void ChooseFontRecord(GraphFont& font) {
    FontChoice initial{font.Name, font.Size > 0 ? font.Size : 8, font.Bold != 0, font.Italic != 0, 0};
    auto chosen = ui().FontDialog(initial, false);
    if (!chosen) return;
    font.Name = chosen->name;
    font.Size = chosen->size;
    font.Bold = flag(chosen->bold);
    font.Italic = flag(chosen->italic);
}

}  // namespace tembrel
