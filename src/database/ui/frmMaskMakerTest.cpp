/*
 * Shows the entry screen of the template being edited, without data, as a modal dialog of two
 * tabs. The labels come from the parameter list in the database state, sorted by group, and
 * ParameterGroupGrids writes them into grids that the constructor has spread over the tabs. The
 * window's position is read at the end of construction and saved in done.
 */
#include "database/ui/frmMaskMakerTest.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>
#include <string>
#include <vector>

#include "database/DatabaseState.h"
#include "database/ui/ParameterGroupGrids.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"
#include "window/ui/ModalDialog.h"
#include "window/ui/WindowPositions.h"

namespace tembrel {
namespace {

// The key for both reading and saving the position; the two calls must use the same one.
constexpr const char* PositionName = "MaskTest";
constexpr FormPosition PositionDefaults{100, 100, 10500, 9000};
constexpr int MgPerLitre = 1;  // the unit of the test's ion headings

// Collects the labels per group in the order of MaskParameters. A group outside 0 .. GroupCount -
// 1 would index past the array, so such a parameter is left out, as is one without a label.
std::array<std::vector<std::string>, GroupCount> templateLabels() {
    std::array<std::vector<std::string>, GroupCount> labels;
    for (const MaskParameter& p : Database().MaskParameters)
        if (p.Group >= 0 && p.Group < GroupCount && !p.Label.empty())
            labels[static_cast<std::size_t>(p.Group)].push_back(p.Label);
    return labels;
}

}  // namespace

frmMaskMakerTest::frmMaskMakerTest(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("frmMaskMakerTest");
    setWindowTitle("Test Input Screen");
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("SSTab1");
    grids_ = new ParameterGroupGrids(this);

    auto* measured = new QWidget(tabs);
    auto* measuredLayout = new QVBoxLayout(measured);
    auto* representative = new QCheckBox("Sample is representative for this site", measured);
    representative->setObjectName("CB_OnePerSite");
    measuredLayout->addWidget(representative);
    auto* gridLayout = new QGridLayout();
    // Three grids to a row: grid 4 lands in row 1, column 1. The layouts move the grids from the
    // dialog to the tab page.
    for (int g = 0; g <= 5; ++g) gridLayout->addWidget(grids_->Grid(g), g / 3, g % 3);
    measuredLayout->addLayout(gridLayout, 1);
    measuredLayout->addWidget(new QLabel("Comment", measured));
    auto* comment = new QPlainTextEdit(measured);
    comment->setObjectName("TB_Comment");
    comment->setFixedHeight(TwipsToPixelsY(600, comment));
    measuredLayout->addWidget(comment);
    tabs->addTab(measured, "Measured values");
    auto* modeled = new QWidget(tabs);
    auto* modeledLayout = new QHBoxLayout(modeled);
    for (int g = 6; g <= 8; ++g) modeledLayout->addWidget(grids_->Grid(g));
    tabs->addTab(modeled, "Modeled values");

    auto* close = new QPushButton("&Close", this);
    close->setObjectName("CMD_Close");
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    EscapeClicks(*this, *close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs, 1);
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    row->addWidget(close);
    layout->addLayout(row);

    grids_->ShowLabels(templateLabels(), MgPerLitre);
    GetFormPosition(PositionName, *this, PositionDefaults);
}

// Close, Escape and the title bar all end here, since accept and reject both call done. The
// position is saved before the base class hides the window.
void frmMaskMakerTest::done(int r) {
    SaveFormPosition(PositionName, *this);
    QDialog::done(r);
}

void ShowMaskMakerTest(QWidget* parent) {
    frmMaskMakerTest test(parent);
    ExecModal(test);
}

}  // namespace tembrel
