// The Schoeller, pie, radial and Stiff options windows in the running program on the demo
// database: three selected samples give three pie, radial or Stiff windows titled by their
// samples, the "Sample" list switches the edited graph, "Apply To All" keeps each title; the
// Schoeller draws the default list and a reordered one; the pie window stays open while the
// colour dialog and the floating parameter list take the focus.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <string>
#include <vector>

#include "GraphScreenProgramTest.h"
#include "Screenshot.h"
#include "chemistry/ParameterPickers.h"
#include "chemistry/ui/frmParamList.h"
#include "dialogs/ui/FillStyleFrame.h"
#include "dialogs/ui/ParameterListFrame.h"
#include "dialogs/ui/frmPieParams.h"
#include "dialogs/ui/frmRadialParams.h"
#include "dialogs/ui/frmSchoellerParams.h"
#include "dialogs/ui/frmStiffParams.h"
#include "graph/GraphTables.h"
#include "graph/OptionDialogs.h"
#include "records/ListSelection.h"
#include "shell/OptionWindows.h"
#include "shell/ui/MainMenuBar.h"
#include "window/ui/HelpWindow.h"

namespace tembrel {
namespace {

constexpr int GalleryPie = 6, GalleryRadial = 8, GallerySchoeller = 10, GalleryStiff = 11;

class GlyphSchoellerWindows : public testing::GraphScreenProgramTest {
protected:
    void SetUp() override {
        GraphScreenProgramTest::SetUp();
        RegisterSchoellerDialog();
        RegisterPieDialog();
        RegisterRadialDialog();
        RegisterStiffDialog();
        window->show();
        ProcessEvents();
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
    static const GraphState& State(int id) { return graphTables().GraphStates[static_cast<std::size_t>(id)]; }
    static std::vector<int> GraphsOf(const std::string& keyword) {
        std::vector<int> ids;
        for (int id = 1; id <= graphTables().SlotCount(); ++id)
            if (SlotInUse(State(id)) && State(id).DiagramType == keyword) ids.push_back(id);
        return ids;
    }
    void Tabs(QWidget& dialog, const std::string& name) {
        auto* tabs = dialog.findChild<QTabWidget*>("SSTab1");
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            testing::SaveScreenshot(dialog, tmp, name + "-" + std::to_string(i + 1) + ".png");
        }
        tabs->setCurrentIndex(0);
    }
    // Three samples selected, a one-sample dialog applied: three windows titled by their samples,
    // the "Sample" list holding them; choosing the first edits it; Apply To All keeps the titles.
    template <class Dialog>
    void ThreeSamples(int gallery, const std::string& keyword, QPushButton* (*apply)(Dialog&),
                      ParameterListFrame* (*list)(Dialog&), const std::string& shot) {
        SelectLines(1, 3, true);
        Gallery(gallery);
        Dialog* dialog = Open<Dialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->ApplyToAll()->isEnabled());
        apply(*dialog)->click();
        ProcessEvents();
        const std::vector<int> ids = GraphsOf(keyword);
        ASSERT_EQ(ids.size(), 3u);
        std::vector<std::string> titles;
        for (int id : ids) {
            ASSERT_NE(Window(id), nullptr);
            titles.push_back(State(id).Title.Text);
            EXPECT_FALSE(titles.back().empty());
        }
        EXPECT_EQ(dialog->Frame().GraphStateID, ids.back());
        ASSERT_EQ(dialog->CB_Samples->count(), 3);
        EXPECT_EQ(dialog->CB_Samples->currentIndex(), 2);
        EXPECT_TRUE(dialog->ApplyToAll()->isEnabled());
        dialog->CB_Samples->setCurrentIndex(0);
        emit dialog->CB_Samples->activated(0);
        EXPECT_EQ(dialog->Frame().GraphStateID, ids[0]);
        dialog->ApplyToAll()->click();
        ProcessEvents();
        for (std::size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(State(ids[i]).Title.Text, titles[i]);
        Tabs(*dialog, shot);
        Export(ids[0], shot + "-window");
        // Cancel, then Edit > Axes of the first graph opens the dialog on it with what was applied.
        const int entries = list(*dialog)->List()->count();
        dialog->Discard();
        ProcessEvents();
        OpenGraphOptions(ids[0]);
        ProcessEvents();
        dialog = Open<Dialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->Frame().IsNewGraph);
        EXPECT_EQ(dialog->Frame().GraphStateID, ids[0]);
        EXPECT_EQ(dialog->CB_Samples->currentIndex(), 0);
        EXPECT_EQ(list(*dialog)->List()->count(), entries);
    }

    OptionDialogsScope dialogs;
};

TEST_F(GlyphSchoellerWindows, PiesOfThreeSamples) {
    ThreeSamples<frmPieParams>(GalleryPie, "PIE", [](frmPieParams& d) { return d.cmd_Exitpie[0]; },
                               [](frmPieParams& d) { return d.Sectors; }, "pie-options");
}

TEST_F(GlyphSchoellerWindows, RadialsOfThreeSamples) {
    ThreeSamples<frmRadialParams>(GalleryRadial, "RADIAL", [](frmRadialParams& d) { return d.cmd_Exitradial[0]; },
                                  [](frmRadialParams& d) { return d.Spokes; }, "radial-options");
}

TEST_F(GlyphSchoellerWindows, StiffsOfThreeSamples) {
    ThreeSamples<frmStiffParams>(GalleryStiff, "STIFF", [](frmStiffParams& d) { return d.cmd_Exitstiff[0]; },
                                 [](frmStiffParams& d) { return d.Anions; }, "stiff-options");
}

TEST_F(GlyphSchoellerWindows, PieStaysOpenWhileOtherWindowsTakeTheFocus) {
    SelectLines(1, 1, true);
    Gallery(GalleryPie);
    frmPieParams* dialog = Open<frmPieParams>();
    ASSERT_NE(dialog, nullptr);
    dialog->activateWindow();
    ProcessEvents();
    ui->colors = {std::nullopt};
    dialog->Fill->ColorButton()->click();  // the colour dialog, cancelled
    ShowfrmParamList(param_list::Measured);
    ProcessEvents();
    EXPECT_EQ(Open<frmPieParams>(), dialog);
    EXPECT_TRUE(OptionDialogs().Find("frmPieParams")->Loaded());
    SetHelpFolder(TEMBREL_SOURCE_DIR "/help");
    dialog->cmd_Exitpie[3]->click();
    EXPECT_EQ(HelpWindow::Instance().Browser().source().fragment(), "ctx-64");
    EXPECT_EQ(HelpWindow::Instance().Browser().source().fileName(), "glyph-schoeller-options.html");
    HelpWindow::Instance().close();
}

TEST_F(GlyphSchoellerWindows, SchoellerOfTheDefaultListThenReordered) {
    SelectLines(1, 3, true);
    Gallery(GallerySchoeller);
    frmSchoellerParams* dialog = Open<frmSchoellerParams>();
    ASSERT_NE(dialog, nullptr);
    QListWidget* list = dialog->Elements->List();
    ASSERT_GT(list->count(), 2);
    dialog->cmd_Exitschoeller[0]->click();
    ProcessEvents();
    const std::vector<int> ids = GraphsOf("SCHOELLER");
    ASSERT_EQ(ids.size(), 1u);
    const int id = ids[0];
    ASSERT_NE(Window(id), nullptr);
    const auto& row = graphTables().SchoellerElements[static_cast<std::size_t>(id)];
    const std::int32_t first = row[1], second = row[2];
    list->setCurrentRow(1);
    dialog->Elements->UpButton()->click();
    dialog->cmd_Exitschoeller[0]->click();
    ProcessEvents();
    EXPECT_EQ(row[1], second);
    EXPECT_EQ(row[2], first);
    // Emptying the list leaves only Cancel.
    while (list->count() > 0) {
        list->setCurrentRow(0);
        dialog->Elements->RemoveButton()->click();
    }
    EXPECT_FALSE(dialog->cmd_Exitschoeller[0]->isEnabled());
    EXPECT_FALSE(dialog->cmd_Exitschoeller[1]->isEnabled());
    EXPECT_TRUE(dialog->cmd_Exitschoeller[2]->isEnabled());
    Tabs(*dialog, "schoeller-options");
    Export(id, "schoeller-diagram-window");
    dialog->cmd_Exitschoeller[2]->click();
    ProcessEvents();
    // Edit > Axes opens it again on the graph with what was applied.
    OpenGraphOptions(id);
    ProcessEvents();
    dialog = Open<frmSchoellerParams>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->Frame().GraphStateID, id);
    EXPECT_GT(dialog->Elements->List()->count(), 2);
}

}  // namespace
}  // namespace tembrel
