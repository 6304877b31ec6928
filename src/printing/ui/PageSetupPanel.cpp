/*
 * Builds the paper, orientation, margin and border controls, turns the user's changes into
 * signals, and writes given values back without raising those signals. The combo boxes and the
 * check box report a change at once, a margin box when its editing ends. The panel keeps no page
 * of its own and passes a margin's text on as typed, so its owner must judge the text and call
 * Show with the result.
 */
#include "printing/ui/PageSetupPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/ui/QtText.h"
#include "printing/PaperMapping.h"

namespace tembrel {
namespace {

// The index keeps the two copies' controls apart: "cboSize" with index 1 gives "cboSize_1".
QString name(const char* base, int index) { return QString("%1_%2").arg(base).arg(index); }

}  // namespace

PageSetupPanel::PageSetupPanel(int index, QWidget* parent) : QWidget(parent) {
    setObjectName(name("PageSetupPanel", index));
    pageFrame_ = new QGroupBox("Page Setup");
    auto* page = new QGridLayout(pageFrame_);
    size_ = new QComboBox;
    size_->setObjectName(name("cboSize", index));
    for (const char* paper : PaperListTexts) size_->addItem(QString::fromLatin1(paper));
    orientation_ = new QComboBox;
    orientation_->setObjectName(name("cboOrientation", index));
    for (const char* orientation : OrientationListTexts) orientation_->addItem(orientation);
    page->addWidget(new QLabel("Size"), 0, 0);
    page->addWidget(size_, 0, 1);
    page->addWidget(new QLabel("Orientation"), 1, 0);
    page->addWidget(orientation_, 1, 1);

    marginFrame_ = new QGroupBox("Margins(cm)");
    auto* margins = new QGridLayout(marginFrame_);
    // Names and labels must stay in the order of MarginSide and of PageSetupControls::Margins,
    // because side is cast to the one and indexes the other.
    const char* boxNames[] = {"txtMarginLeft", "txtMarginRight", "txtMargintop", "txtMarginBottom"};
    const char* labels[] = {"Left", "Right", "Top", "Bottom"};
    for (int side = 0; side < 4; ++side) {
        auto* box = new QLineEdit;
        box->setObjectName(name(boxNames[side], index));
        margins_[side] = box;
        // Two sides share a row: side 3 (Bottom) gets row 3 / 2 = 1, its label column 2 and its
        // box column 3.
        margins->addWidget(new QLabel(labels[side]), side / 2, (side % 2) * 2);
        margins->addWidget(box, side / 2, (side % 2) * 2 + 1);
        // Enter moves on to the next control, as Tab does.
        connect(box, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
        connect(box, &QLineEdit::editingFinished, this,
                [this, box, side] { emit marginLeft(static_cast<MarginSide>(side), box->text()); });
    }
    border_ = new QCheckBox("Show Border");
    border_->setObjectName(name("cbBorder", index));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pageFrame_);
    layout->addWidget(marginFrame_);
    layout->addWidget(border_);
    layout->addStretch();

    // Row -1 means that nothing is selected, which is no choice to report.
    connect(size_, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (row >= 0) emit paperChosen(row);
    });
    connect(orientation_, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (row >= 0) emit orientationChosen(row);
    });
    connect(border_, &QCheckBox::toggled, this, &PageSetupPanel::borderToggled);
}

void PageSetupPanel::Show(const PageSetupControls& shown) {
    const QSignalBlocker quietSize(size_), quietOrientation(orientation_), quietBorder(border_);
    const int papers = static_cast<int>(PaperListTexts.size());
    // A paper outside the list clears the selection instead of showing a wrong one.
    size_->setCurrentIndex(shown.SizeIndex >= 0 && shown.SizeIndex < papers ? shown.SizeIndex : -1);
    orientation_->setCurrentIndex(shown.OrientationIndex == 1 ? 1 : 0);
    for (int side = 0; side < 4; ++side) {
        const QSignalBlocker quiet(margins_[side]);
        margins_[side]->setText(ToQt(shown.Margins[static_cast<std::size_t>(side)]));
    }
    border_->setChecked(shown.Border);
}

void PageSetupPanel::SetFramesEnabled(bool enabled) {
    pageFrame_->setEnabled(enabled);
    marginFrame_->setEnabled(enabled);
    // The check box lies outside both frames, so disabling them does not reach it.
    border_->setEnabled(enabled);
}

}  // namespace tembrel
