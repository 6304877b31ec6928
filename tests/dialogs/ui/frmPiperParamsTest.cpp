// The Piper/Durov options window offscreen, on the wells database: what the user sees after a
// refused box, Enter, the labelled-ticks switch, and Apply making one graph in edit mode.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QKeyEvent>

#include "Screenshot.h"
#include "SettingsTestSupport.h"
#include "database/ProgramMode.h"
#include "dialogs/ui/frmPiperParams.h"
#include "graph/DiagramProcedures.h"
#include "graph/GraphTables.h"

namespace tembrel {
namespace {

// Runs the Piper options window on three added records with the drawing replaced: the
// Refresh_Piper procedure merely notes the graph id in redrawn, so a test can count the redraws
// and see which graph they hit. Input goes through Type and Enter, which rely on the window having
// been shown and activated first. The graph tables are global and are reset before and after each
// test.
class PiperWindow : public testing::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        AddRecords(3);
        MakeFreshFile();
        ResetGraphTables();
        Diagrams().Refresh["Refresh_Piper"] = [this](std::string_view, int id) { redrawn.push_back(id); };
    }
    void TearDown() override {
        ResetGraphTables();
        ResetGraphMode();
        SettingsFixture::TearDown();
    }
    void Type(QLineEdit* box, const QString& text) {
        // The focus goes in first because a box's rule runs when the box is left; text set in a
        // box without focus would have nothing to leave.
        box->setFocus();
        QApplication::processEvents();
        box->setText(text);
    }
    static void Show(QWidget& window) {
        window.show();
        // Without an active window the focus moves used by Type and Enter would not take effect.
        window.activateWindow();
        QApplication::processEvents();
    }
    static void Enter(QWidget* box) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        QApplication::processEvents();
    }

    std::vector<int> redrawn;
    DiagramProceduresScope procedures;
};

TEST_F(PiperWindow, ARefusedFactorShowsItsOldTextAndTheReason) {
    frmPiperParams window(TriangleKind::Piper, 0, nullptr);
    Show(window);
    EXPECT_EQ(window.windowTitle(), "Piper plot...");
    // The refused 1500 gives way to the earlier "1" and the foot line says why.
    Type(window.Cat_Fact[0], "1500");
    Enter(window.Cat_Fact[0]);  // Enter moves on as Tab
    EXPECT_FALSE(window.Cat_Fact[0]->hasFocus());
    EXPECT_EQ(window.Cat_Fact[0]->text(), "1");
    EXPECT_FALSE(window.FootLine().isEmpty());
    EXPECT_TRUE(redrawn.empty());  // Enter never applies
}

TEST_F(PiperWindow, ApplyMakesOneGraphAndEnablesSetDefault) {
    frmPiperParams window(TriangleKind::Piper, 0, nullptr);
    Show(window);
    for (QLineEdit* box : window.Cation) box->setText("Ca");
    for (QLineEdit* box : window.Anion) box->setText("Cl");
    EXPECT_FALSE(window.cmd_ExitPiperDurov[4]->isEnabled());
    EXPECT_FALSE(window.cmd_font_TickLabel->isEnabled());
    window.cb_labelTicks->click();
    EXPECT_TRUE(window.cmd_font_TickLabel->isEnabled());
    // The focus is still in this box when Apply is clicked.
    Type(window.Cat_Fact[1], "2.5");
    window.cmd_ExitPiperDurov[0]->click();  // the factor box's rule runs first
    window.cmd_ExitPiperDurov[0]->click();
    ASSERT_EQ(redrawn.size(), 2u);
    // Both clicks redraw one id: the first makes the graph and turns the frame to edit mode, the
    // second finds it there.
    EXPECT_EQ(redrawn[0], redrawn[1]);
    EXPECT_EQ(graphTables().SlotsInUse(), 1);
    EXPECT_FALSE(window.Frame().IsNewGraph);
    EXPECT_TRUE(window.cmd_ExitPiperDurov[4]->isEnabled());
    // Box 1 is stored in element 2, since the boxes count from 0 and the stored factors from 1.
    // The flag below uses -1 for true.
    EXPECT_EQ(graphTables().IonSets[static_cast<std::size_t>(redrawn[0])].FactorsA[2], 2.5F);
    EXPECT_EQ(graphTables().XAxes[static_cast<std::size_t>(redrawn[0])].LabelTicks, -1);

    auto* tabs = window.findChild<QTabWidget*>("SSTab1");
    ASSERT_NE(tabs, nullptr);
    testing::SaveScreenshot(window, tmp, "piper-options-parameters.png");
    tabs->setCurrentIndex(1);
    testing::SaveScreenshot(window, tmp, "piper-options-options.png");
}

}  // namespace
}  // namespace tembrel
