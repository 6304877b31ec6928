// Graph files, the graph data and Info windows and the symbol groups in the running program on
// the demo database, as a new user meets them: Demo.GRF opened from the Graphics menu, the data
// of a Piper shown, a sample identified; samples assigned to a group, the group renamed and
// restyled, and the record list showing the group numbers.
#include <gtest/gtest.h>

#include <QButtonGroup>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>

#include "DemoGraphs.h"
#include "GraphScreenProgramTest.h"
#include "ProgramTables.h"
#include "Screenshot.h"
#include "database/RecordTable.h"
#include "graph/GraphTables.h"
#include "graph/ui/frmAssignSymbol.h"
#include "graph/ui/frmGridScrType.h"
#include "graph/ui/frmInfo.h"
#include "graph/ui/frmSymbolGroups.h"
#include "platform/ui/FlexGrid.h"
#include "records/ListBox.h"
#include "records/ListSelection.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"

namespace tembrel {
namespace {

class GraphFilesInTheProgram : public testing::GraphScreenProgramTest {
protected:
    // The demo database with its Demo.GRF beside it, the program started on it.
    void SetUp() override {
        ProgramTest::SetUp();
        const std::string database = DemoIn("a");
        ASSERT_TRUE(demo::MakeDemoGraphs(tmp.file("a")));
        testing::ResetProgramTables();
        Start(database);
        ASSERT_TRUE(Shell().DatabaseOpen);
        factory.emplace(MakeQtGraphWindows(*window->mdiArea()));
        RegisterDiagramTypes();
    }
    static void Click(QWidget& w, QPoint at) {
        QMouseEvent down(QEvent::MouseButtonPress, at, w.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(&w, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, w.mapToGlobal(at), Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(&w, &up);
    }
};

TEST_F(GraphFilesInTheProgram, DemoGrfOpensFromTheGraphicsMenuAndItsGraphsShowTheirDataAndInfo) {
    ui->files.push_back(tmp.file("a/Demo.GRF"));
    ASSERT_TRUE(RunMenuCommand(MenuArray::Graphics, 1));
    QApplication::processEvents();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    ASSERT_EQ(NoOfScreens(), 11);
    for (int g = 1; g <= 11; ++g) {
        ASSERT_NE(Window(g), nullptr) << g;
        EXPECT_TRUE(Window(g)->isVisible()) << g;
    }
    const int listed = LineCount();
    EXPECT_GT(listed, 0);

    // The Piper's data: a block of two columns per visible group, three rows per plotted sample.
    Window(1)->Item("File", 1)->trigger();
    QApplication::processEvents();
    frmGridScrType* data = frmGridScrType::Loaded();
    ASSERT_NE(data, nullptr);
    FlexGrid& grid = *data->Grid();
    EXPECT_EQ(grid.TextMatrix(0, 0).substr(0, 7), "Default");
    int rows = 0;
    for (int block = 0; !grid.TextMatrix(0, 2 * block).empty(); ++block) {
        int n = 0;
        while (n + 1 < grid.Rows() && !grid.TextMatrix(n + 1, 2 * block).empty()) ++n;
        EXPECT_EQ(n % 3, 0) << grid.TextMatrix(0, 2 * block);
        rows += n;
    }
    EXPECT_GT(rows, 0);

    // Info on, then a click on a plotted sample of the scatter (graph 4).
    Window(4)->Item("Identify", 5)->trigger();
    ASSERT_TRUE(Shell().InfoWindowShown);
    Show(4);
    const auto& points = graphTables().PlotPoints[4];
    std::size_t k = 1;
    while (k < points.size() && points[k].Valid != -1) ++k;
    ASSERT_LT(k, points.size());
    Click(*Window(4), QPoint(static_cast<int>(points[k].DevX / 15), static_cast<int>(points[k].DevY / 15)));
    frmInfo* info = frmInfo::Loaded();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->windowTitle().startsWith("Info ")) << info->windowTitle().toStdString();
    EXPECT_EQ(info->Grid()->TextMatrix(0, 0), "Par");
    testing::SaveScreenshot(*window, tmp, "graph-files-demo.png");
}

TEST_F(GraphFilesInTheProgram, ANewUserAssignsSamplesToAGroupAndRestylesIt) {
    SelectLines(1, 3, true);
    ASSERT_TRUE(RunMenuCommand(MenuArray::Selection, 10));
    frmAssignSymbol* assign = frmAssignSymbol::Loaded();
    ASSERT_NE(assign, nullptr);
    assign->List()->setCurrentRow(5);
    assign->findChild<QPushButton*>("cmd_exit_0")->click();
    for (int p = 1; p <= 3; ++p)
        EXPECT_NE(Records().RecordTable[RecordOfLine(p)].ListText().find(" (05)"), std::string::npos) << p;
    EXPECT_EQ(Records().RecordTable[RecordOfLine(4)].ListText().find(" (05)"), std::string::npos);

    // Define Symbol or Line: rename group 5, a diamond in red of 0.3 cm; the assign window goes.
    ui->colors.push_back(0x0000FF);
    testing::OnNextModal([](QWidget& modal) {
        auto& dialog = dynamic_cast<frmSymbolGroups&>(modal);
        QListWidget& list = *dialog.DataList();
        QListWidgetItem* five = list.findItems("Group 5 (05)", Qt::MatchExactly).value(0);
        ASSERT_NE(five, nullptr);
        EXPECT_EQ(five->checkState(), Qt::Checked) << "assigning made it visible";
        list.setCurrentItem(five);
        emit list.itemClicked(five);
        dialog.Legend()->setText("Springs");
        emit dialog.Legend()->editingFinished();
        EXPECT_EQ(five->text(), "Springs (05)");
        dialog.Shapes()->button(7)->click();
        dialog.ChooseSymbolColor();
        dialog.SymbolSize()->setText("0.3");
        emit dialog.SymbolSize()->editingFinished();
        dialog.Exit(0);
    });
    ASSERT_TRUE(RunMenuCommand(MenuArray::Graphics, 3));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmAssignSymbol::Loaded(), nullptr) << "the dialog closed the assign window";
    const SymbolGroup& g = graphTables().SymbolGroups[5];
    EXPECT_EQ(g.Legend, "Springs             ");
    EXPECT_EQ(g.Symbol, 7);
    EXPECT_EQ(g.SymbolColor, 0x0000FF);
    EXPECT_FLOAT_EQ(g.Size, 0.3f);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    testing::SaveScreenshot(*window, tmp, "symbol-groups-demo.png");
}

}  // namespace
}  // namespace tembrel
