#include "printing/ui/frmAutoPosition.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/NumberFormat.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "printing/SheetSession.h"

namespace tembrel {
namespace {

// A box that was left: its text rewritten as the number it took, or its previous text when the
// typed one is refused.
std::string boxLeft(int box, const QString& typed, const std::string& previous) {
    const std::optional<double> number = GridBoxNumber(static_cast<GridBox>(box), FromQt(typed));
    return number ? FormatNumber(*number, "") : previous;
}

}  // namespace

frmAutoPosition::frmAutoPosition(const AutoGridTexts& texts, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), shown_(texts) {
    setObjectName("frmAutoPosition");
    setWindowTitle("Auto Position");
    setModal(true);
    auto* grid = new QGridLayout;
    const char* names[] = {"TB_Cols", "TB_Rows", "TB_ColSpacing", "TB_RowSpacing"};
    const char* labels[] = {"Columns", "Rows", "Column Spacing", "Row Spacing"};
    for (int i = 0; i < 4; ++i) {
        auto* box = new QLineEdit(ToQt(texts[static_cast<std::size_t>(i)]));
        box->setObjectName(names[i]);
        boxes_[static_cast<std::size_t>(i)] = box;
        grid->addWidget(new QLabel(labels[i]), i, 0);
        grid->addWidget(box, i, 1);
        if (i >= 2) grid->addWidget(new QLabel("cm"), i, 2);
        connect(box, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        connect(box, &QLineEdit::editingFinished, this, [this, box, i] {
            std::string& shown = shown_[static_cast<std::size_t>(i)];
            shown = boxLeft(i, box->text(), shown);
            box->setText(ToQt(shown));
        });
    }
    auto* ok = new QPushButton("OK");
    auto* cancel = new QPushButton("Cancel");
    ok->setObjectName("cmdOK");
    cancel->setObjectName("cmdCancel");
    EscapeClicks(*this, *cancel);
    // Enter in a box moves on; only a click (or Space) on a button closes the dialog.
    ok->setAutoDefault(false);
    cancel->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    resize(TwipsToPixelsX(3765, this), TwipsToPixelsY(1860, this));
}

AutoGridTexts frmAutoPosition::Texts() const {
    AutoGridTexts texts;
    // A box still holding the focus has not been left: its text is read as leaving would.
    for (std::size_t i = 0; i < 4; ++i) texts[i] = boxLeft(static_cast<int>(i), boxes_[i]->text(), shown_[i]);
    return texts;
}

std::optional<AutoGridTexts> frmAutoPosition::Ask(const AutoGridTexts& texts, QWidget* owner) {
    frmAutoPosition dialog(texts, owner);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.Texts();
}

}  // namespace tembrel
