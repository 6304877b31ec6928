// The reactant tabs' grids, boxes and solution combos offscreen: adding from the lists into empty
// and full grids, "< Air" near the end, the alternative phase, removing rows, prec/dis, a binding
// site's default area, and an Add that is refused without changing anything.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>

#include "DemoBuilderFixture.h"
#include "phreeqc/ThermoDatabaseReader.h"
#include "phreeqc/ui/ReactantTabs.h"
#include "phreeqc/ui/frmPhrExport.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "window/ui/HelpWindow.h"

namespace tembrel::testing {
namespace {

class ReactantTabsWindow : public DemoBuilderFixture {
protected:
    void SetUp() override {
        DemoBuilderFixture::SetUp();
        ASSERT_TRUE(ReadPhreeqcDatabase(PublishedThermoDatabase("phreeqc.dat")));
        area.resize(1100, 800);
        area.show();
        window = frmPhrExport::Show(area, tmp.file(""));
        ASSERT_NE(window, nullptr);
        tabs = window->Reactants;
    }
    void TearDown() override {
        area.closeAllSubWindows();
        DemoBuilderFixture::TearDown();
    }
    static void choose(QListWidget* list, const QString& name) {
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        list->setCurrentItem(found.front());
    }
    void edit(FlexGrid* grid, QWidget* editor, int row, int col, const QString& text) {
        grid->SetRow(row);
        grid->SetCol(col);
        GridCellEdit(*editor, *grid, 0);
        if (auto* box = qobject_cast<QLineEdit*>(editor)) box->setText(text);
        if (auto* box = qobject_cast<QComboBox*>(editor)) box->setCurrentText(text);
        tabs->CommitEdits();
    }
    static std::vector<std::string> column(const FlexGrid& grid, int col) {
        std::vector<std::string> cells;
        for (int r = 1; r < grid.Rows(); ++r) cells.push_back(grid.TextMatrix(r, col));
        return cells;
    }

    QMdiArea area;
    frmPhrExport* window = nullptr;
    ReactantTabs* tabs = nullptr;
};

TEST_F(ReactantTabsWindow, AddingFromAListFillsTheNextFreeRowAndAFullGridGrows) {
    FlexGrid& grid = *tabs->grd_Minerals;
    ASSERT_EQ(grid.Rows(), 10);
    tabs->CB_Mineral[1]->click();  // nothing selected: nothing happens
    EXPECT_EQ(grid.TextMatrix(1, 0), "");
    choose(tabs->lst_Minerals, "Calcite");
    for (int i = 0; i < 10; ++i) tabs->CB_Mineral[1]->click();
    EXPECT_EQ(grid.Rows(), 11);
    EXPECT_EQ(grid.TextMatrix(10, 0), "Calcite");
    EXPECT_EQ(grid.TextMatrix(10, 1), "0.0");
    EXPECT_EQ(grid.TextMatrix(10, 2), "10");

    // "< Air" with one free row left: the rows it lacks are appended.
    FlexGrid& gas = *tabs->grd_gas;
    for (int r = 1; r <= 8; ++r) gas.SetTextMatrix(r, 0, "H2(g)");
    tabs->BT_GasAdd[2]->click();
    EXPECT_EQ(gas.Rows(), 12);
    EXPECT_EQ((std::vector<std::string>{gas.TextMatrix(9, 0), gas.TextMatrix(10, 0), gas.TextMatrix(11, 0)}),
              (std::vector<std::string>{"O2(g)", "N2(g)", "CO2(g)"}));
    EXPECT_EQ(gas.TextMatrix(11, 1), "0.003");
}

TEST_F(ReactantTabsWindow, AlternativePhaseTakesThePlaceOfTheRowsMoles) {
    FlexGrid& grid = *tabs->grd_Minerals;
    choose(tabs->lst_Minerals, "Gypsum");
    tabs->CB_Mineral[1]->click();
    choose(tabs->lst_Minerals, "Anhydrite");
    grid.SetRow(2);  // an empty row: nothing
    tabs->CB_Mineral[2]->click();
    EXPECT_EQ(grid.TextMatrix(2, 3), "");
    grid.SetRow(1);
    tabs->CB_Mineral[2]->click();
    EXPECT_EQ(grid.TextMatrix(1, 2), "");
    EXPECT_EQ(grid.TextMatrix(1, 3), "Anhydrite");
    EXPECT_EQ(grid.TextMatrix(1, 4), "10");
}

TEST_F(ReactantTabsWindow, RemovingARowKeepsTheGridsSizeAndDeleteEmptiesAnInverseCell) {
    struct Case {
        FlexGrid* grid;
        QPushButton* remove;  // nullptr: the Delete key
    };
    for (const Case& c : {Case{tabs->grd_React, tabs->cmd_React[0]}, Case{tabs->grd_exchange, nullptr},
                          Case{tabs->grdSurface, tabs->cmdSurfaceRemove}, Case{tabs->grd_mixed, nullptr}}) {
        SCOPED_TRACE(c.grid->objectName().toStdString());
        for (int r = 1; r <= 3; ++r) c.grid->SetTextMatrix(r, 0, "row" + std::to_string(r));
        c.grid->SetRow(2);
        if (c.remove) c.remove->click();
        else emit c.grid->KeyDown(46, 0);
        EXPECT_EQ(c.grid->Rows(), 10);
        EXPECT_EQ(c.grid->TextMatrix(1, 0), "row1");
        EXPECT_EQ(c.grid->TextMatrix(2, 0), "row3");
        EXPECT_EQ(c.grid->TextMatrix(9, 0), "");
    }
    FlexGrid& spec = *tabs->grd_inverseSpec;
    spec.SetTextMatrix(1, 0, "Ca");
    spec.SetTextMatrix(1, 1, "0.05");
    spec.SetRow(1);
    spec.SetCol(1);
    emit spec.KeyDown(46, 0);
    EXPECT_EQ(spec.TextMatrix(1, 0), "Ca");
    EXPECT_EQ(spec.TextMatrix(1, 1), "");
}

TEST_F(ReactantTabsWindow, CellsTakePrecDisAndABindingSiteItsDefaultAreaAndRefuseNonNumbers) {
    FlexGrid& inverse = *tabs->grd_InverseMin;
    inverse.SetTextMatrix(1, 0, "Calcite");
    edit(&inverse, tabs->TB_InverseMin, 1, 1, "px");
    EXPECT_EQ(inverse.TextMatrix(1, 1), "prec");
    edit(&inverse, tabs->TB_InverseMin, 1, 1, "xyz");
    EXPECT_EQ(inverse.TextMatrix(1, 1), "prec");
    edit(&inverse, tabs->TB_InverseMin, 1, 1, "Dis");
    EXPECT_EQ(inverse.TextMatrix(1, 1), "dis");

    FlexGrid& surface = *tabs->grdSurface;
    ASSERT_GT(tabs->cboSurface->findText("Hfo_wOH"), -1);
    EXPECT_EQ(tabs->cboSurface->findText("Hfo_wOCa+"), -1);  // a complex is no binding site
    edit(&surface, tabs->cboSurface, 1, 0, "Hfo_wOH");
    EXPECT_EQ(column(surface, 2)[0], "600");
    EXPECT_EQ(column(surface, 3)[0], "0");
    surface.SetTextMatrix(2, 2, "50");
    edit(&surface, tabs->cboSurface, 2, 0, "Hfo_sOH");
    EXPECT_EQ(surface.TextMatrix(2, 2), "50");
    EXPECT_EQ(surface.TextMatrix(2, 3), "");

    edit(&surface, tabs->txtSurface, 1, 1, "abc");
    EXPECT_EQ(surface.TextMatrix(1, 1), "");
    EXPECT_EQ(ui->texts(), std::vector<std::string>{"'abc' is not a number; the cell keeps what it held."});
}

TEST_F(ReactantTabsWindow, BoxesAreNormalisedWhenLeftAndRefuseWhatIsNoNumber) {
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* shown;
        bool refused;
    };
    for (const Case& c :
         {Case{tabs->TB_cells, "12.7", "12", false}, Case{tabs->TB_cells, "abc", "12", true},
          Case{tabs->TB_flushes, "-1", "3", true}, Case{tabs->TB_ReactSteps, "0", "1", true},
          Case{tabs->TB_gasVol, "1.0", "1", false}, Case{tabs->TB_InverseUncert[1], "-0.1", "0.02", true},
          Case{tabs->TB_Inversetol, "0", "1E-10", true}, Case{tabs->txtSurfaceLayerWidth, "2e-8", "2.0E-08", false}}) {
        SCOPED_TRACE(c.box->objectName().toStdString() + " " + c.typed);
        ui->messages.clear();
        c.box->setText(c.typed);
        emit c.box->editingFinished();
        EXPECT_EQ(c.box->text().toStdString(), c.shown);
        EXPECT_EQ(ui->messages.size(), c.refused ? 1u : 0u);
    }
}

TEST_F(ReactantTabsWindow, SolutionCombosStartWithoutAChoiceAndARefusedAddChangesNothing) {
    window->OB_Solution[0]->click();
    window->Add();
    // Four boxes take the first solution; the others stay without a choice.
    EXPECT_EQ(tabs->CB_MineralsSol->currentIndex(), 1);
    EXPECT_EQ(tabs->CB_GasSol->currentIndex(), 1);
    EXPECT_EQ(tabs->CB_ExchangeSolUse->currentIndex(), 1);
    EXPECT_EQ(tabs->cboSurfaceSolUse->currentIndex(), 1);
    EXPECT_EQ(tabs->CB_ReactionSol->currentIndex(), -1);
    EXPECT_EQ(tabs->CB_ExchangeSol->currentIndex(), -1);
    EXPECT_EQ(tabs->CB_InverseSol[0]->currentIndex(), -1);
    EXPECT_EQ(tabs->CB_InverseSol[2]->currentIndex(), -1);

    const std::string before = tmp.read("UNTIT1.IN");
    window->tabPHREEQC->setCurrentWidget(tabs->Pages()[2].widget);  // Gas Phase, empty grid
    window->Add();
    EXPECT_EQ(ui->texts(),
              std::vector<std::string>{"The Gas Phase tab's grid holds nothing to add; the file is left as it was."});
    EXPECT_EQ(tmp.read("UNTIT1.IN"), before);
    EXPECT_EQ(tabs->TB_GasInd->text(), "1");
    EXPECT_EQ(window->SummaryLists[summary_list::Gas]->count(), 0);

    // A range index stays; the block uses the solution the box took.
    window->tabPHREEQC->setCurrentWidget(tabs->Pages()[1].widget);
    tabs->TB_MineralsInd->setText("1-3");
    choose(tabs->lst_Minerals, "Calcite");
    tabs->CB_Mineral[1]->click();
    window->Add();
    EXPECT_EQ(tabs->TB_MineralsInd->text(), "1-3");
    EXPECT_EQ(window->SummaryLists[summary_list::Phases]->item(0)->text(), "Phase Ass. 1-3 ");
    EXPECT_NE(tmp.read("UNTIT1.IN").find("USE solution  1\nEQUILIBRIUM_PHASES 1-3\n\tCalcite  0  10  \n"),
              std::string::npos);
}

TEST_F(ReactantTabsWindow, EachTabNamesItsAddButtonAndOpensItsHelpTopic) {
    SetHelpFolder(TEMBREL_SOURCE_DIR "/help");
    const std::pair<const char*, int> topics[] = {{"Reaction", 1502},  {"Phase", 1503},         {"Gas Phase", 1505},
                                                  {"Mix", 1504},       {"Exchange", 1506},      {"Surface", 1509},
                                                  {"Transport", 1507}, {"Inverse Model", 1508}, {"Aquifer", 1510}};
    for (const auto& [caption, context] : topics) {
        SCOPED_TRACE(caption);
        int index = 0;
        while (index < window->tabPHREEQC->count() && window->tabPHREEQC->tabText(index) != caption) ++index;
        ASSERT_LT(index, window->tabPHREEQC->count());
        window->tabPHREEQC->setCurrentIndex(index);
        EXPECT_EQ(window->cmdSimulationAdd->text(), QString("Add ") + caption);
        EXPECT_EQ(window->cmdSimulationAdd->isVisibleTo(window), std::string(caption) != "Aquifer");
        window->Command1->click();
        EXPECT_EQ(HelpWindow::Instance().Browser().source().fragment(), QString("ctx-%1").arg(context));
    }
    HelpWindow::Instance().close();
}

}  // namespace
}  // namespace tembrel::testing
