#include "dialogs/ui/FillStyleFrame.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <optional>

#include "graph/FillStylePicker.h"
#include "graph/ui/DisplayListView.h"
#include "graph/ui/frmFillStyle.h"
#include "platform/UserInterface.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbColor.h"

namespace tembrel {

namespace {

constexpr int SwatchWidth = 40, SwatchHeight = 20;

QPushButton* MoreButton(const char* name, QWidget* parent) {
    auto* b = new QPushButton("...", parent);
    b->setObjectName(name);
    b->setFixedWidth(28);
    b->setAutoDefault(false);
    return b;
}

}  // namespace

FillStyleFrame::FillStyleFrame(const QString& caption, Names names, QWidget* parent) : QGroupBox(caption, parent) {
    colorSwatch_ = new QFrame(this);
    colorSwatch_->setObjectName(names.ColorSwatch);
    colorSwatch_->setFrameShape(QFrame::Box);
    colorSwatch_->setFixedSize(SwatchWidth, SwatchHeight);
    colorSwatch_->setAutoFillBackground(true);
    patternSwatch_ = new DisplayListView(this);
    patternSwatch_->setObjectName(names.PatternSwatch);
    patternSwatch_->setFixedSize(SwatchWidth, SwatchHeight);
    patternSwatch_->showList(&patternPicture_);
    colorButton_ = MoreButton(names.ColorButton, this);
    patternButton_ = MoreButton(names.PatternButton, this);
    connect(colorButton_, &QPushButton::clicked, this, [this] { chooseColor(); });
    connect(patternButton_, &QPushButton::clicked, this, [this] { choosePattern(); });

    auto* g = new QGridLayout(this);
    g->addWidget(new QLabel("Color", this), 0, 0);
    g->addWidget(colorSwatch_, 0, 1);
    g->addWidget(colorButton_, 0, 2);
    g->addWidget(new QLabel("Pattern", this), 1, 0);
    g->addWidget(patternSwatch_, 1, 1);
    g->addWidget(patternButton_, 1, 2);
    Show(pattern_, color_);
}

void FillStyleFrame::Show(int pattern, std::int32_t color) {
    pattern_ = pattern;
    color_ = color;
    QPalette p = colorSwatch_->palette();
    p.setColor(QPalette::Window, FromVbColor(static_cast<std::uint32_t>(color)));
    colorSwatch_->setPalette(p);
    // The pattern in the colour it is drawn with.
    patternPicture_ = DisplayList{};
    DrawState state;
    state.fill = static_cast<FillPattern>(pattern >= 0 && pattern < 8 ? pattern : 0);
    state.fillColor = static_cast<Colour>(color);
    patternPicture_.SetState(state);
    patternPicture_.AddBox(0, 0, static_cast<float>(PixelsToTwipsX(SwatchWidth - 1, patternSwatch_)),
                           static_cast<float>(PixelsToTwipsY(SwatchHeight - 1, patternSwatch_)));
    patternSwatch_->showList(&patternPicture_);
    patternSwatch_->update();
}

void FillStyleFrame::SetChoosable(bool on) {
    colorButton_->setEnabled(on);
    patternButton_->setEnabled(on);
}

void FillStyleFrame::chooseColor() {
    const std::optional<std::uint32_t> chosen = ui().ColorDialog(static_cast<std::uint32_t>(color_));
    if (!chosen) return;
    Show(pattern_, static_cast<std::int32_t>(*chosen));
    if (ColorChosen) ColorChosen(color_);
}

void FillStyleFrame::choosePattern() {
    FillStylePicker().OKPressed = false;
    frmFillStyle::ShowModal(this);
    if (!FillStylePicker().OKPressed) return;
    Show(FillStylePicker().SelStyle, color_);
    if (PatternChosen) PatternChosen(pattern_);
}

}  // namespace tembrel
