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

#include "GraphScreenProgramTest.h"
#include "Screenshot.h"
#include "chemistry/ui/ParameterDragDrop.h"
#include "dialogs/ui/frmLLParams.h"
#include "dialogs/ui/frmScatterParams.h"
#include "dialogs/ui/frmTernaryForm.h"
#include "graph/GraphTables.h"
#include "graph/OptionDialogs.h"
#include "shell/ui/HelpWindow.h"
#include "shell/ui/MainMenuBar.h"

namespace tembrel {
namespace {

constexpr int GalleryLL = 4, GalleryScatter = 9, GalleryTernary = 12;

class CartesianTernaryWindows : public testing::GraphScreenProgramTest {
protected:
    void SetUp() override {
        GraphScreenProgramTest::SetUp();
        RegisterScatterDialog();
        RegisterLLDialog();
        RegisterTernaryDialog();
        window->show();
        ProcessEvents();
    }
    void TearDown() override {
        HelpWindow::Instance().close();
        GraphScreenProgramTest::TearDown();
    }
    template <class Dialog>
    static Dialog* Open() {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = dynamic_cast<Dialog*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
    void Gallery(int index) {
        window->menus()->Item(MenuArray::Gallery, index)->trigger();
        ProcessEvents();
    }
    static void Type(QLineEdit* box, const QString& text) {
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        box->insert(text);  // as typed: textEdited runs
    }
    static void Leave(QWidget* next) {
        next->setFocus();
        QApplication::processEvents();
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
    void Tabs(QWidget& dialog, const std::string& name) {
        auto* tabs = dialog.findChild<QTabWidget*>("SSTab1");
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            testing::SaveScreenshot(dialog, tmp, name + "-" + std::to_string(i + 1) + ".png");
        }
    }

    OptionDialogsScope dialogs;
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

}  // namespace
}  // namespace tembrel
