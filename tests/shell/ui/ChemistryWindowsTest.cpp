// The chemistry windows reached from the program as a user reaches them: Reports > Periodic
// Table and Minerals on the demo database, and the floating parameter list closing with the
// database.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <cstdlib>
#include <filesystem>

#include "PhaseTable.h"
#include "ProgramTestSupport.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ui/frmElements.h"
#include "chemistry/ui/frmMinerals.h"
#include "chemistry/ui/frmParamList.h"
#include "platform/ui/FlexGrid.h"
#include "shell/MenuDispatch.h"

namespace tembrel {
namespace {

// Drives the chemistry windows through the program's own menu handlers, on a demo database that
// each test opens first. The fixture adds a lookup of child windows by object name, which returns
// nullptr when no name matches or the widget is of another type. Tests share the global chemistry
// state, so the phase list one of them installs is withdrawn in TearDown, after its local table
// has gone and before the base class cleans up.
class ChemistryWindows : public testing::ProgramTest {
protected:
    void TearDown() override {
        Chemistry().SharedFormulaParser.SetPhaseList(nullptr);
        ProgramTest::TearDown();
    }

    // The child window of that name in the main window's area, or nullptr.
    template <class Window>
    Window* Child(const char* name) const {
        for (QMdiSubWindow* sub : window->mdiArea()->subWindowList())
            if (sub->widget() && sub->widget()->objectName() == name) return dynamic_cast<Window*>(sub->widget());
        return nullptr;
    }
};

TEST_F(ChemistryWindows, ReportsPeriodicTableOpensItOnTheDemoDatabase) {
    Start(DemoIn("examples"));
    ASSERT_TRUE(ItemEnabled(MenuArray::Report, 13));
    ASSERT_TRUE(mnu_Report_Click(13));
    auto* table = Child<frmElements>("frmElements");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(window->mdiArea()->activeSubWindow()->widget(), table);
    EXPECT_EQ(table->grdElements()->Rows(), 104);
    EXPECT_EQ(table->grdElements()->TextMatrix(39, 0), "Hydrogen");
    // Runs only with TEMBREL_SCREENSHOTS set, whose value is the folder for the picture; the
    // checks above do not depend on it.
    if (const char* keep = std::getenv("TEMBREL_SCREENSHOTS")) {
        window->showNormal();
        window->resize(1000, 640);
        table->parentWidget()->resize(table->parentWidget()->width(), 520);
        // Lets the pending resize and layout events run, so that the grab shows the new sizes.
        QApplication::processEvents();
        window->grab().save(QString::fromStdString((std::filesystem::path(keep) / "periodic-table.png").string()));
    }
}

TEST_F(ChemistryWindows, MineralsWaitsForAPhreeqcDatabase) {
    Start(DemoIn("examples"));
    EXPECT_FALSE(ItemEnabled(MenuArray::Report, 14));
    EXPECT_FALSE(mnu_Report_Click(14));
    EXPECT_EQ(Child<frmMinerals>("frmMinerals"), nullptr);

    // As a read of the thermodynamic database leaves it.
    const testing::PhaseTable phases = testing::PhreeqcDatPhases();
    // The parser is given the address of a local, so phases must outlive every use of the window
    // below.
    Chemistry().SharedFormulaParser.SetPhaseList(&phases);
    SetMenuCondition(menu_condition::PhreeqcDatabaseRead, true);
    ASSERT_TRUE(mnu_Report_Click(14));
    auto* minerals = Child<frmMinerals>("frmMinerals");
    ASSERT_NE(minerals, nullptr);
    EXPECT_EQ(minerals->grdMinerals()->Rows(), 5);
    EXPECT_EQ(minerals->grdMinerals()->TextMatrix(1, 2), "100.0872");
}

TEST_F(ChemistryWindows, TheParameterListClosesWithTheDatabase) {
    Start(DemoIn("examples"));
    ShowfrmParamList(0);
    ASSERT_NE(LoadedParamList(), nullptr);
    EXPECT_EQ(LoadedParamList()->parentWidget(), window.get());
    ASSERT_TRUE(File(3));  // Close
    // Qt holds back deleteLater until an event loop runs, and the test has none, so the pending
    // deletions are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(LoadedParamList(), nullptr);
}

}  // namespace
}  // namespace tembrel
