// The Scatter, Langelier-Ludwig and Ternary options windows in the running program on the demo
// database: each opened from the gallery and applied into a graph window; a scatter edited again
// with a log axis, a parameter dropped on its Y box; an LL list refusing "+" and taking a drop;
// a ternary with a new factor and unit.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <memory>
#include <vector>

#include "OptionWindowTest.h"
#include "chemistry/ui/ParameterDragDrop.h"
#include "database/ProgramMode.h"
#include "dialogs/ui/frmLLParams.h"
#include "dialogs/ui/frmScatterParams.h"
#include "dialogs/ui/frmTernaryForm.h"
#include "graph/GraphTables.h"
#include "graph/OptionDialogs.h"
#include "graph/ui/frmCurveForm.h"
#include "graph/ui/frmSymbolGroups.h"
#include "shell/ui/MainMenuBar.h"
#include "window/ui/HelpWindow.h"

namespace tembrel {
namespace {

constexpr int GalleryLL = 4, GalleryScatter = 9, GalleryTernary = 12;

class CartesianTernaryWindows : public testing::OptionWindowTest {
protected:
    void SetUp() override {
        OptionWindowTest::SetUp();
        RegisterScatterDialog();
        RegisterLLDialog();
        RegisterTernaryDialog();
        window->show();
        ProcessEvents();
    }
    static void Drop(QLineEdit* box, const ParameterNames& names) {
        std::unique_ptr<QMimeData> data(ParameterMimeData(names));
        const QPoint at = box->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
    }
    static const GraphAxis& XAxis(int id) { return graphTables().XAxes[static_cast<std::size_t>(id)]; }
    static const GraphAxis& YAxis(int id) { return graphTables().YAxes[static_cast<std::size_t>(id)]; }
};

TEST_F(CartesianTernaryWindows, ScatterFromTheGalleryAndEditedWithALogAxis) {
    Gallery(GalleryScatter);
    frmScatterParams* dialog = Open<frmScatterParams>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Scatter Plot");
    EXPECT_FALSE(dialog->Lines->isEnabled());
    Drop(dialog->YAxis->Par, {"Ca"});
    EXPECT_EQ(dialog->YAxis->Par->text(), "Ca");
    dialog->Unit_Combo->setCurrentIndex(2);
    emit dialog->Unit_Combo->activated(2);
    Type(dialog->XAxis->Start, "5");
    Leave(dialog->XAxis->End);
    dialog->cmd_Exitscatter[0]->click();
    ProcessEvents();
    ASSERT_EQ(graphTables().SlotsInUse(), 1);
    const int id = dialog->Frame().GraphStateID;
    ASSERT_NE(Window(id), nullptr);
    EXPECT_EQ(graphTables().GraphStates[static_cast<std::size_t>(id)].DiagramType, "SCATTER");
    EXPECT_EQ(graphTables().GraphStates[static_cast<std::size_t>(id)].UnitCode, 3);
    EXPECT_EQ(YAxis(id).Parameter, "Ca");
    EXPECT_EQ(YAxis(id).Title, "Ca (meq/l)");
    EXPECT_EQ(XAxis(id).Start, 5);
    // After Apply the boxes show what the redraw chose for the Auto fields.
    EXPECT_NE(dialog->YAxis->End->text(), "Auto");
    EXPECT_NE(dialog->YAxis->LTicks->text(), "Auto");
    Tabs(*dialog, "scatter-options");

    dialog->XAxis->Log->click();
    EXPECT_FALSE(dialog->XAxis->LTicks->isEnabled());
    EXPECT_EQ(dialog->XAxis->Start->text(), "Auto");
    Type(dialog->XAxis->Start, "0");
    Leave(dialog->XAxis->Title);
    EXPECT_EQ(dialog->XAxis->Start->text(), "Auto");
    Type(dialog->XAxis->Start, "1");
    Leave(dialog->XAxis->Title);
    dialog->cmd_Exitscatter[1]->click();  // OK
    ProcessEvents();
    EXPECT_EQ(Open<frmScatterParams>(), nullptr);
    EXPECT_EQ(XAxis(id).IsLog, -1);
    EXPECT_EQ(XAxis(id).Start, 0);
    EXPECT_EQ(graphTables().SlotsInUse(), 1);
    Export(id, "scatter-window");
}

// "Symbols" opens the symbol-group window over the dialog at any time and gives the dialog its
// mode word back; "Lines" waits for the graph and then edits that graph's lines, even while
// another graph window is the active one.
TEST_F(CartesianTernaryWindows, SymbolsAndLinesOpenOverTheDialog) {
    Gallery(GalleryScatter);
    frmScatterParams* dialog = Open<frmScatterParams>();
    ASSERT_NE(dialog, nullptr);
    QPushButton* symbols = dialog->Options->Symbols.BT_Symbol;
    EXPECT_TRUE(symbols->isEnabled());
    EXPECT_FALSE(dialog->Lines->isEnabled());
    // What opened is noted while it is open: the window is gone when the click returns.
    bool opened = false;
    testing::OnNextModal([&](QWidget& modal) {
        opened = qobject_cast<frmSymbolGroups*>(&modal) != nullptr;
        if (!opened) return (void)modal.close();
        EXPECT_EQ(modal.parentWidget(), dialog);
        GraphMode() = "";  // as a click into a graph window meanwhile would
        static_cast<frmSymbolGroups&>(modal).Exit(2);
    });
    symbols->click();
    ASSERT_TRUE(opened);
    EXPECT_EQ(GraphMode(), "NEW");

    dialog->cmd_Exitscatter[0]->click();
    ProcessEvents();
    const int id = dialog->Frame().GraphStateID;
    ASSERT_GT(id, 0);
    EXPECT_TRUE(dialog->Lines->isEnabled());
    const int other = NewPlotProc();
    graphTables().GraphStates[static_cast<std::size_t>(other)].DiagramType = "SCATTER";
    Show(other);
    ASSERT_NE(other, id);

    opened = false;
    testing::OnNextModal([&](QWidget& modal) {
        opened = qobject_cast<frmCurveForm*>(&modal) != nullptr;
        if (!opened) return (void)modal.close();
        EXPECT_EQ(modal.parentWidget(), dialog);
        auto& lines = static_cast<frmCurveForm&>(modal);
        lines.Add();
        lines.Exit(0);
    });
    dialog->Lines->click();
    ASSERT_TRUE(opened);
    EXPECT_EQ(graphTables().Curves[static_cast<std::size_t>(id)][1].Kind, 1);
    EXPECT_EQ(graphTables().Curves[static_cast<std::size_t>(other)][1].Kind, 0);
    Tabs(*dialog, "scatter-symbols-lines");
}

TEST_F(CartesianTernaryWindows, LLListsRefusePlusAndTakeDrops) {
    Gallery(GalleryLL);
    frmLLParams* dialog = Open<frmLLParams>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Ludwig-Langelier");
    const QString before = dialog->X_Par->text();
    Type(dialog->X_Par, "Na+K");
    Leave(dialog->Y_Par);
    EXPECT_EQ(dialog->X_Par->text(), before);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Use comma as delimiter"});

    dialog->Y_Par->setText("HCO3,SO4,");
    Drop(dialog->Y_Par, {"Cl"});
    EXPECT_EQ(dialog->Y_Par->text(), "HCO3,SO4,Cl");
    dialog->cmd_ExitLL[0]->click();
    ProcessEvents();
    ASSERT_EQ(graphTables().SlotsInUse(), 1);
    const int id = dialog->Frame().GraphStateID;
    ASSERT_NE(Window(id), nullptr);
    EXPECT_EQ(graphTables().GraphStates[static_cast<std::size_t>(id)].DiagramType, "LL");
    EXPECT_EQ(YAxis(id).Parameter, "HCO3,SO4,Cl");
    EXPECT_EQ(YAxis(id).Title, "HCO3+SO4+Cl (%)");
    EXPECT_EQ(dialog->Y_Title->text(), "HCO3+SO4+Cl (%)");
    Tabs(*dialog, "ll-options");
    Export(id, "ll-window");
}

TEST_F(CartesianTernaryWindows, TernaryCornersFactorsAndUnit) {
    Gallery(GalleryTernary);
    frmTernaryForm* dialog = Open<frmTernaryForm>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Ternary plot parameters...");
    Type(dialog->Ion_act[1], "5001");
    Leave(dialog->Ion_act[2]);
    EXPECT_NE(dialog->Ion_act[1]->text(), "5001");
    EXPECT_FALSE(dialog->FootLine().isEmpty());
    Type(dialog->Ion_act[1], "10");
    Leave(dialog->Ion_act[2]);
    Drop(dialog->Ion[2], {"K"});
    EXPECT_EQ(dialog->Ion[2]->text(), "K");
    dialog->Unit_combo->setCurrentIndex(1);
    emit dialog->Unit_combo->activated(1);
    dialog->cmd_ExitTernary[0]->click();
    ProcessEvents();
    ASSERT_EQ(graphTables().SlotsInUse(), 1);
    const int id = dialog->Frame().GraphStateID;
    ASSERT_NE(Window(id), nullptr);
    const IonSet& ions = graphTables().IonSets[static_cast<std::size_t>(id)];
    EXPECT_EQ(graphTables().GraphStates[static_cast<std::size_t>(id)].DiagramType, "TERNARY");
    EXPECT_EQ(ions.FactorsA[2], 10.0F);
    EXPECT_EQ(graphTables().GraphStates[static_cast<std::size_t>(id)].UnitCode, 2);
    EXPECT_EQ(XAxis(id).End, 100);
    Tabs(*dialog, "ternary-options");
    SetHelpFolder(TEMBREL_SOURCE_DIR "/help");
    dialog->cmd_ExitTernary[3]->click();
    EXPECT_EQ(HelpWindow::Instance().Browser().source().fragment(), "ctx-69");
    EXPECT_EQ(HelpWindow::Instance().Browser().source().fileName(), "cartesian-ternary-options.html");
    Export(id, "ternary-window");
}

// Edit > Axes reopens each window on its graph with what was applied, the redraw's choices for
// the Auto fields among them; a ternary whose unit alone changed moves its points.
TEST_F(CartesianTernaryWindows, EditAxesReopensEachOnItsGraph) {
    Gallery(GalleryScatter);
    frmScatterParams* scatter = Open<frmScatterParams>();
    ASSERT_NE(scatter, nullptr);
    scatter->XAxis->Log->click();
    Type(scatter->XAxis->Start, "5");
    Leave(scatter->XAxis->Title);
    scatter->cmd_Exitscatter[1]->click();  // OK
    const int scatterId = scatter->Frame().GraphStateID;
    ProcessEvents();
    ASSERT_GT(scatterId, 0);
    EditAxes(scatterId);
    scatter = Open<frmScatterParams>();
    ASSERT_NE(scatter, nullptr);
    EXPECT_FALSE(scatter->Frame().IsNewGraph);
    EXPECT_EQ(scatter->Frame().GraphStateID, scatterId);
    EXPECT_TRUE(scatter->XAxis->Log->isChecked());
    EXPECT_EQ(scatter->XAxis->Start->text(), "5");
    EXPECT_NE(scatter->YAxis->End->text(), "Auto");
    EXPECT_TRUE(scatter->Lines->isEnabled());
    scatter->cmd_Exitscatter[2]->click();  // Cancel
    ProcessEvents();

    Gallery(GalleryLL);
    frmLLParams* ll = Open<frmLLParams>();
    ASSERT_NE(ll, nullptr);
    Type(ll->X_Par, "Na,K,Ca");
    Leave(ll->Y_Par);
    ll->cmd_ExitLL[1]->click();
    const int llId = ll->Frame().GraphStateID;
    ProcessEvents();
    EditAxes(llId);
    ll = Open<frmLLParams>();
    ASSERT_NE(ll, nullptr);
    EXPECT_EQ(ll->Frame().GraphStateID, llId);
    EXPECT_EQ(ll->X_Par->text(), "Na,K,Ca");
    EXPECT_EQ(ll->X_Title->text(), "Na+K+Ca (%)");
    ll->cmd_ExitLL[2]->click();
    ProcessEvents();

    Gallery(GalleryTernary);
    frmTernaryForm* ternary = Open<frmTernaryForm>();
    ASSERT_NE(ternary, nullptr);
    ternary->Unit_combo->setCurrentIndex(0);
    emit ternary->Unit_combo->activated(0);
    ternary->cmd_ExitTernary[1]->click();
    const int ternaryId = ternary->Frame().GraphStateID;
    ProcessEvents();
    const auto points = [ternaryId] {
        std::vector<float> xs;
        for (const PlotPoint& p : graphTables().PlotPoints[static_cast<std::size_t>(ternaryId)])
            if (p.Valid == -1) xs.push_back(p.DataX);
        return xs;
    };
    const std::vector<float> inMg = points();
    ASSERT_FALSE(inMg.empty());
    EditAxes(ternaryId);
    ternary = Open<frmTernaryForm>();
    ASSERT_NE(ternary, nullptr);
    EXPECT_EQ(ternary->Frame().GraphStateID, ternaryId);
    EXPECT_FALSE(ternary->Frame().DataChanged);
    EXPECT_EQ(ternary->Unit_combo->currentIndex(), 0);
    ternary->Unit_combo->setCurrentIndex(2);
    emit ternary->Unit_combo->activated(2);
    ternary->cmd_ExitTernary[0]->click();
    ProcessEvents();
    EXPECT_EQ(graphTables().GraphStates[static_cast<std::size_t>(ternaryId)].UnitCode, 3);
    EXPECT_NE(points(), inMg) << "the corners in meq/l place the samples elsewhere";
}

}  // namespace
}  // namespace tembrel
