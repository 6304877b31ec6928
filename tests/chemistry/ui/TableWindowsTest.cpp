// The periodic-table and minerals windows in a main window's area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <string>
#include <utility>
#include <vector>

#include "PhaseTable.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ui/frmElements.h"
#include "chemistry/ui/frmMinerals.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Twips.h"

namespace tembrel {
namespace {

using Row = std::vector<std::string>;

Row RowOf(const FlexGrid& grid, int row) {
    Row texts;
    for (int c = 0; c < grid.Cols(); ++c) texts.push_back(grid.TextMatrix(row, c));
    return texts;
}

class TableWindows : public ::testing::Test {
protected:
    void SetUp() override {
        area.resize(1200, 900);
        area.show();
    }
    void TearDown() override { Chemistry().SharedFormulaParser.SetPhaseList(nullptr); }

    template <class Window>
    Window* Shown(const char* name) {
        for (QMdiSubWindow* sub : area.subWindowList())
            if (sub->widget()->objectName() == name) return dynamic_cast<Window*>(sub->widget());
        return nullptr;
    }
    // The window's frame width in twips, and its columns'.
    static int FrameWidth(QWidget& window) { return int(PixelsToTwipsX(window.parentWidget()->width(), &window)); }

    QMdiArea area;
};

TEST_F(TableWindows, ThePeriodicTableListsTheElementsInFourColumnsFollowingTheWindow) {
    ShowPeriodicTable(area);
    auto* window = Shown<frmElements>("frmElements");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Periodic Table of Elements");
    const FlexGrid& grid = *window->grdElements();
    ASSERT_EQ(grid.Rows(), 104);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 0);
    EXPECT_EQ(RowOf(grid, 0), (Row{"Name", "Symbol", "Atomic Number", "Atomic Mass"}));
    EXPECT_EQ(RowOf(grid, 1), (Row{"Actinium", "Ac", "89", "227"}));
    EXPECT_EQ(RowOf(grid, 103), (Row{"Zirconium", "Zr", "40", "91.224"}));

    // It loads 5760 twips wide; each column is (width - 400) / 4, also after a resize.
    EXPECT_NEAR(FrameWidth(*window), 5760, 15);
    for (int width : {5760, 9000}) {
        window->parentWidget()->resize(TwipsToPixelsX(width, window), window->parentWidget()->height());
        QApplication::processEvents();
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(grid.ColWidth(c), (FrameWidth(*window) - 400) / 4.0, 15) << width;
        EXPECT_LE(grid.width(), window->width());
    }

    // One window: showing it again brings the same one forward.
    ShowPeriodicTable(area);
    EXPECT_EQ(area.subWindowList().size(), 1);
}

TEST_F(TableWindows, TheMineralsShowTheirFormulasAndWeights) {
    const testing::PhaseTable phases = testing::PhreeqcDatPhases();
    Chemistry().SharedFormulaParser.SetPhaseList(&phases);
    ShowMinerals(area);
    auto* window = Shown<frmMinerals>("frmMinerals");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Minerals");
    const FlexGrid& grid = *window->grdMinerals();
    ASSERT_EQ(grid.Rows(), 5);
    EXPECT_EQ(RowOf(grid, 0), (Row{"Name", "Formula", "Formula weight"}));
    EXPECT_EQ(RowOf(grid, 2), (Row{"Gypsum", "CaSO4:2H2O", "172.1722"}));
    EXPECT_EQ(RowOf(grid, 4), (Row{"Dolomite", "CaMg(CO3)2", "184.4014"}));
    EXPECT_NEAR(FrameWidth(*window), 6000, 15);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(grid.ColWidth(c), (FrameWidth(*window) - 400) / 3.0, 15);
    window->parentWidget()->close();

    Chemistry().SharedFormulaParser.SetPhaseList(nullptr);
    ShowMinerals(area);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(Shown<frmMinerals>("frmMinerals"), nullptr);
    EXPECT_EQ(Shown<frmMinerals>("frmMinerals")->grdMinerals()->Rows(), 1);
}

}  // namespace
}  // namespace tembrel
