/*
 * Builds the legend controls and ties them to the sheet's current legend in both directions. The
 * user's edits go into the legend through handlers set up by the box-making helpers, and
 * ShowLegend copies the legend back into the controls. No legend is kept here: handlers ask the
 * session for the current one when they run, so they follow a change of legend and must allow for
 * there being none. The session is held by reference and must outlive the frame.
 */
#include "printing/ui/SheetLegendFrame.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/NumberFormat.h"
#include "graph/ui/FontProcedures.h"
#include "platform/ui/QtText.h"
#include "printing/SheetSession.h"
#include "printing/ui/RedrawingFrame.h"

namespace tembrel {

// Only builds and connects; the boxes stay empty until the first ShowLegend.
SheetLegendFrame::SheetLegendFrame(SheetSession& session, QWidget* parent)
    : QGroupBox("Legend", parent), session_(session) {
    setObjectName("frmLegend");
    auto* position = new RedrawingFrame(session_, "Position");
    auto* positionGrid = new QGridLayout(position);
    x_ = positionBox("txtLegendX", LegendAxis::X);
    y_ = positionBox("txtLegendY", LegendAxis::Y);
    positionGrid->addWidget(new QLabel("X"), 0, 0);
    positionGrid->addWidget(x_, 0, 1);
    positionGrid->addWidget(new QLabel("Y"), 0, 2);
    positionGrid->addWidget(y_, 0, 3);
    positionGrid->addWidget(new QLabel("Upper left corner of legend (cm)"), 1, 0, 1, 4);

    auto* titleGrid = new QGridLayout;
    titles_[0] = titleBox("txtLegendTitle_0", &SheetLegend::Title1);
    titles_[1] = titleBox("txtLegendTitle_1", &SheetLegend::Title2);
    auto* titleFont = new QPushButton("A");
    titleFont->setObjectName("cmd_TitleFont");
    auto* legendFont = new QPushButton("A");
    legendFont->setObjectName("cmd_legendfont");
    legendFont->setToolTip("Legend Font");
    titleGrid->addWidget(new QLabel("Title"), 0, 0);
    titleGrid->addWidget(titles_[0], 0, 1);
    titleGrid->addWidget(titleFont, 0, 2);
    titleGrid->addWidget(titles_[1], 1, 1);
    titleGrid->addWidget(new QLabel("Legend Font"), 2, 0, 1, 2, Qt::AlignRight);
    titleGrid->addWidget(legendFont, 2, 2);
    // The font record is handed over inside the legend itself, so the choice is made in place. The
    // legend is looked up at the click, because one captured here could be gone or no longer
    // current by then.
    connect(titleFont, &QPushButton::clicked, this, [this] {
        if (SheetLegend* legend = session_.legends().CurrentLegend()) ChooseFontRecord(legend->TitleFont);
    });
    connect(legendFont, &QPushButton::clicked, this, [this] {
        if (SheetLegend* legend = session_.legends().CurrentLegend()) ChooseFontRecord(legend->LegendFont);
    });

    auto* show = new RedrawingFrame(session_, "Show");
    auto* showLayout = new QVBoxLayout(show);
    symbols_ = showBox("cbLegendSymbols", "Symbols", LegendFlag::Symbols);
    lines_ = showBox("cbLegendLines", "Lines", LegendFlag::Lines);
    prop_ = showBox("cbLegendProp", "Prop. Size/Color Symbol", LegendFlag::PropKey);
    for (QCheckBox* box : {symbols_, lines_, prop_}) showLayout->addWidget(box);

    frame_ = showBox("cbLegendFrame", "Frame", LegendFlag::Frame);
    shadow_ = showBox("cbLegendShadow", "Shadow", LegendFlag::Shadow);
    auto* frameRow = new QHBoxLayout;
    frameRow->addWidget(frame_);
    frameRow->addWidget(shadow_);
    frameRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(position);
    layout->addLayout(titleGrid);
    layout->addWidget(show);
    layout->addLayout(frameRow);
    layout->addStretch();
}

// Typing puts the place into the legend at once, but the sheet is redrawn only when editing ends,
// so half-typed numbers cost no redraw. textEdited comes from the user's typing and not from
// setText, so showing a place does not write it back.
QLineEdit* SheetLegendFrame::positionBox(const char* name, LegendAxis axis) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    connect(box, &QLineEdit::textEdited, this,
            [this, axis](const QString& text) { session_.legends().SetLegendPlace(axis, FromQt(text)); });
    connect(box, &QLineEdit::editingFinished, this, [this, box, axis] {
        const SheetLegend* legend = session_.legends().CurrentLegend();
        if (!legend) return;
        // A text that is no number left the place as it was; the box shows it again.
        showPosition(box, axis == LegendAxis::X ? legend->X : legend->Y);
        session_.Redraw();
    });
    return box;
}

// Shared by ShowLegend and the end of editing, so a place is written the same way in both.
void SheetLegendFrame::showPosition(QLineEdit* box, float value) {
    const QSignalBlocker quiet(box);
    box->setText(ToQt(FormatSingle(value, "")));
}

// The pointer to member lets one function serve both titles: the handler writes to whichever field
// of the current legend it was given. As with the place, the text is stored with each edit and the
// sheet redrawn when editing ends.
QLineEdit* SheetLegendFrame::titleBox(const char* name, std::string SheetLegend::*field) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    connect(box, &QLineEdit::textEdited, this, [this, field](const QString& text) {
        if (SheetLegend* legend = session_.legends().CurrentLegend()) legend->*field = FromQt(text);
    });
    connect(box, &QLineEdit::editingFinished, this, [this] {
        // Without a legend there is no title to show, so leaving the box redraws nothing.
        if (session_.legends().CurrentLegend()) session_.Redraw();
    });
    return box;
}

// clicked, unlike toggled, is not raised by setChecked, so ticking the box from ShowLegend does
// not set the flag again. The handler passes the new tick to the session and calls no Redraw
// itself, unlike the text boxes.
QCheckBox* SheetLegendFrame::showBox(const char* name, const char* caption, LegendFlag flag) {
    auto* box = new QCheckBox(caption);
    box->setObjectName(name);
    connect(box, &QCheckBox::clicked, this,
            [this, flag](bool ticked) { session_.legends().SetLegendFlag(flag, ticked); });
    return box;
}

// Must be called whenever another legend becomes current or its values change elsewhere, since
// nothing here watches the session.
void SheetLegendFrame::ShowLegend() {
    const LegendFrameState state = session_.legends().LegendFrame();
    // Set before the test for a legend, so that the frame's enabled state is right even when there
    // is none to show.
    setEnabled(state.Enabled);
    SheetLegend* legend = session_.legends().CurrentLegend();
    if (!legend) return;
    showPosition(x_, legend->X);
    showPosition(y_, legend->Y);
    for (int i = 0; i < 2; ++i) {
        const QSignalBlocker quiet(titles_[static_cast<std::size_t>(i)]);
        titles_[static_cast<std::size_t>(i)]->setText(ToQt(i == 0 ? legend->Title1 : legend->Title2));
    }
    // The legend keeps its flags as numbers; any value other than 0 counts as ticked.
    const std::pair<QCheckBox*, bool> ticks[] = {{symbols_, legend->ShowSymbols != 0},
                                                 {lines_, legend->ShowLines != 0},
                                                 {prop_, legend->ShowPropKey != 0},
                                                 {frame_, legend->Frame != 0},
                                                 {shadow_, legend->Shadow != 0}};
    for (auto [box, ticked] : ticks) {
        const QSignalBlocker quiet(box);
        box->setChecked(ticked);
    }
    // These come on top of the whole frame's state: a box enabled here still stays disabled while
    // the frame is. The Frame box has no condition of its own and follows the whole frame.
    symbols_->setEnabled(state.SymbolsLinesEnabled);
    lines_->setEnabled(state.SymbolsLinesEnabled);
    prop_->setEnabled(state.PropEnabled);
    shadow_->setEnabled(state.ShadowEnabled);
}

}  // namespace tembrel
