// The symbol-group dialog, the assign window, the fill-pattern picker and the Lines dialog,
// offscreen, over a small wells database: what each shows, what its edits and buttons do to the
// groups, the records and the graphs, and how the shape pictures look.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "../GraphEngineFixture.h"
#include "RecordListTestSupport.h"
#include "RenderCheck.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "graph/DiagramProcedures.h"
#include "graph/FillStylePicker.h"
#include "graph/GraphCaption.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/SymbolGroupDefaults.h"
#include "graph/SymbolShapes.h"
#include "graph/ui/DisplayListView.h"
#include "graph/ui/frmAssignSymbol.h"
#include "graph/ui/frmCurveForm.h"
#include "graph/ui/frmFillStyle.h"
#include "graph/ui/frmSymbolGroups.h"
#include "platform/ui/FlexGrid.h"
#include "records/ListBox.h"
#include "records/ListSelection.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

using namespace testing;

class SymbolWindowsTest : public RecordListFixture {
protected:
    void SetUp() override {
        RecordListFixture::SetUp();
        ResetGraphTables();
        OpenRecords({Site("ALPHA"), Site("BRAVO"), Site("CHARLIE"), Site("DELTA")});
        Database().SettingsPath = tmp.file("WELLS.CFG");
        InitDefaults();
        ui->messages.clear();
        Diagrams().Refresh["Refresh_Scatter"] = [this](std::string_view, int g) { ++redraws[g]; };
    }
    void TearDown() override {
        if (frmAssignSymbol* w = frmAssignSymbol::Loaded()) delete w;
        ResetGraphTables();
        RecordListFixture::TearDown();
    }
    int Graph() {
        const int id = NewPlotProc();
        GraphState& s = graphTables().GraphStates[static_cast<std::size_t>(id)];
        s.DiagramType = "SCATTER";
        s.RedrawEnabled = -1;
        NameGraph(id);
        redraws.clear();
        return id;
    }
    static QListWidgetItem* Entry(QListWidget& list, const char* text) {
        const auto found = list.findItems(text, Qt::MatchExactly);
        return found.empty() ? nullptr : found.front();
    }
    static void Leave(QLineEdit& box, const char* typed) {
        box.setText(typed);
        emit box.editingFinished();
    }

    std::map<int, int> redraws;
    DiagramProceduresScope procedures;
    GraphWindowFactorySlot::Scope<NotedWindows> windows{std::make_unique<NotedWindows>()};
};

TEST_F(SymbolWindowsTest, TheGroupDialogEditsTheGroupsAtOnceAndApplyAndCancelRedrawAsTheySay) {
    const int a = Graph(), b = Graph();
    frmSymbolGroups dialog;
    QListWidget& list = *dialog.DataList();
    ASSERT_EQ(list.count(), 51);
    for (int p = 0; p < list.count(); ++p)
        EXPECT_EQ(list.item(p)->checkState() == Qt::Checked, p == 0) << "after a new database only group 0 is on";
    EXPECT_EQ(list.item(0)->text(), "Default (00)");

    QListWidgetItem* group3 = Entry(list, "Group 3 (03)");
    ASSERT_NE(group3, nullptr);
    group3->setCheckState(Qt::Checked);
    list.setCurrentItem(group3);
    emit list.itemClicked(group3);
    EXPECT_EQ(dialog.Legend()->text(), "Group 3             ");
    dialog.Shapes()->button(6)->click();
    dialog.Fills()->button(0)->click();
    dialog.LineStyles()->button(5)->click();
    Leave(*dialog.SymbolSize(), "12");
    EXPECT_EQ(dialog.SymbolSize()->text(), "0.1") << "beyond 10 cm the size stays";
    dialog.SymbolSize()->setFocus();
    Leave(*dialog.SymbolSize(), "0.35");
    Leave(*dialog.LineWidth(), "2.7");
    Leave(*dialog.Legend(), "Springs");
    const SymbolGroup& g = graphTables().SymbolGroups[3];
    EXPECT_EQ(g.Visible, 1);
    EXPECT_EQ(g.Symbol, 6);
    EXPECT_EQ(g.Fill, 0);
    EXPECT_EQ(g.LineStyle, 5);
    EXPECT_FLOAT_EQ(g.Size, 0.35f);
    EXPECT_EQ(g.LineWidth, 2);
    EXPECT_EQ(g.Legend, "Springs             ");
    EXPECT_EQ(group3->text(), "Springs (03)");

    ui->colors.push_back(std::nullopt);
    dialog.ChooseSymbolColor();
    EXPECT_EQ(g.SymbolColor, 0) << "a cancelled colour dialog changes nothing";
    ui->colors.push_back(0x0000FF);
    dialog.ChooseSymbolColor();
    EXPECT_EQ(g.SymbolColor, 0x0000FF);

    dialog.Exit(1);
    EXPECT_EQ(redraws, (std::map<int, int>{{a, 1}, {b, 1}})) << "Apply redraws every graph once";
    redraws.clear();
    dialog.Exit(2);
    EXPECT_TRUE(redraws.empty()) << "Cancel redraws nothing";
    EXPECT_EQ(graphTables().SymbolGroups[3].Symbol, 6) << "and keeps the edits";
}

TEST_F(SymbolWindowsTest, IdentifyRecordsSelectsTheGroupsSamplesAndAnUndefinedGroupIsPassedOver) {
    Records().RecordTable[2].GroupNumber = 5;
    Records().RecordTable[4].GroupNumber = 5;
    graphTables().SymbolGroups[2].Symbol = -999;
    frmSymbolGroups dialog;
    QListWidget& list = *dialog.DataList();
    EXPECT_EQ(list.count(), 50);
    dialog.Identify()->setChecked(true);
    QListWidgetItem* five = Entry(list, "Group 5 (05)");
    ASSERT_NE(five, nullptr);
    list.setCurrentItem(five);
    emit list.itemClicked(five);
    EXPECT_EQ(SelectedLines(), (std::vector<int>{2, 4}));
    dialog.Shapes()->button(9)->click();
    EXPECT_EQ(graphTables().SymbolGroups[5].Symbol, 9) << "the edit reaches group 5, not the group of its position";
}

TEST_F(SymbolWindowsTest, AssigningSelectedSamplesShowsInTheListAndReachesTheSettingsFileWhenTheWindowCloses) {
    const int a = Graph();
    Select({1, 3});
    frmAssignSymbol& window = frmAssignSymbol::Open();
    window.List()->setCurrentRow(4);
    EXPECT_EQ(window.List()->currentItem()->text(), "Group 4 (04)");
    EXPECT_FALSE(SymbolDialogs().assign.Dump().empty()) << "the preview shows the group's shape";
    window.Assign();
    EXPECT_EQ(graphTables().SymbolGroups[4].Visible, 1);
    EXPECT_EQ(Records().RecordTable[1].GroupNumber, 4);
    EXPECT_EQ(Records().RecordTable[3].GroupNumber, 4);
    EXPECT_EQ(Records().RecordTable[2].GroupNumber, 0);
    EXPECT_NE(Lines()[0].find(" (04)"), std::string::npos) << Lines()[0];
    EXPECT_EQ(redraws, (std::map<int, int>{{a, 1}}));

    window.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmAssignSymbol::Loaded(), nullptr);
    // What the file holds, read back into emptied tables.
    graphTables().SymbolGroups = DefaultSymbolGroups();
    Records().RecordTable[1].GroupNumber = 0;
    ASSERT_TRUE(ReadDefaults());
    EXPECT_EQ(graphTables().SymbolGroups[4].Visible, 1);
    EXPECT_EQ(Records().RecordTable[1].GroupNumber, 4);
    EXPECT_EQ(Records().RecordTable[3].GroupNumber, 4);
}

TEST_F(SymbolWindowsTest, TheFillPickerGivesItsChoiceAfterOkCancelAndTheCloseBox) {
    FillStylePicker() = {};
    struct Run {
        QPoint click;  // none: no click
        const char* button;
        int style;
        bool ok;
    };
    const Run runs[] = {
        {{}, "cmdExit_1", 0, true},           // OK without a click: the pattern chosen last (0 at first)
        {{160, 60}, "cmdExit_1", 6, true},    // box 6 (second row, third box)
        {{20, 20}, "cmdExit_0", 0, false},    // Cancel after a click on box 0
        {{}, "close", 0, false},              // the close box leaves OKPressed as it was
    };
    for (const Run& r : runs) {
        frmFillStyle picker;
        picker.show();
        if (!r.click.isNull()) {
            QMouseEvent press(QEvent::MouseButtonPress, r.click, picker.Boxes()->mapToGlobal(r.click), Qt::LeftButton,
                              Qt::LeftButton, {});
            QApplication::sendEvent(picker.Boxes(), &press);
        }
        if (std::string_view(r.button) == "close") picker.close();
        else picker.findChild<QPushButton*>(r.button)->click();
        EXPECT_EQ(FillStylePicker().SelStyle, r.style) << r.button;
        EXPECT_EQ(FillStylePicker().OKPressed, r.ok) << r.button;
    }
}

TEST_F(SymbolWindowsTest, TheLinesDialogAddsALineFitsItToAllPointsAndOkRedraws) {
    const int g = Graph();
    auto& points = graphTables().PlotPoints[static_cast<std::size_t>(g)];
    for (int k = 1; k <= 3; ++k) points[static_cast<std::size_t>(k)] = {0, 0, static_cast<float>(k), 2.0f * k, -999, 0, -1};
    graphTables().XAxes[static_cast<std::size_t>(g)].End = 10;
    frmCurveForm dialog(g);
    EXPECT_EQ(dialog.CurveList()->count(), 0);
    EXPECT_EQ(dialog.RegrList()->item(0)->text(), "ALL");
    EXPECT_EQ(dialog.RegrList()->item(2)->text(), "Default             ");
    dialog.Add();
    EXPECT_EQ(dialog.CurveList()->item(0)->text(), "Line 1");
    EXPECT_EQ(dialog.X1()->text(), "Auto");
    dialog.Calculate();
    EXPECT_EQ(dialog.Stats()->TextMatrix(0, 1), "1.000");
    EXPECT_EQ(dialog.Stats()->TextMatrix(1, 1), " 3");
    EXPECT_EQ(dialog.Slope()->text(), "2.0");
    const Curve& line = graphTables().Curves[static_cast<std::size_t>(g)][1];
    EXPECT_FLOAT_EQ(line.Coefficients[1], 2);
    Leave(*dialog.Width(), "9.8");
    EXPECT_EQ(line.Width, 9);
    dialog.Exit(0);
    EXPECT_EQ(redraws, (std::map<int, int>{{g, 2}})) << "OK redraws before and after closing";

    // Fifteen lines leave "+" off.
    frmCurveForm full(g);
    for (int i = 0; i < 14; ++i) full.Add();
    EXPECT_EQ(full.CurveList()->count(), 15);
    EXPECT_FALSE(full.NewLine()->isEnabled());
}

TEST_F(SymbolWindowsTest, ThePaletteAndTheAssignPreviewLookLikeTheirControls) {
    frmSymbolGroups dialog;
    dialog.show();
    QImage palette(9 * 20, 20, QImage::Format_RGB32);
    palette.fill(Qt::white);
    {
        QPainter p(&palette);
        for (int k = 1; k <= 9; ++k) {
            DisplayListView* picture = dialog.ShapePicture(k);
            ASSERT_NE(picture, nullptr);
            p.drawImage((k - 1) * 20, 0, picture->grab().toImage());
        }
    }
    TempFolder folder;
    EXPECT_TRUE(LooksLike(palette, "symbol_groups_palette", folder, 8, 0.005));
    dialog.close();

    graphTables().SymbolGroups[7].Symbol = 7;
    frmAssignSymbol& window = frmAssignSymbol::Open();
    window.List()->setCurrentRow(7);
    EXPECT_TRUE(LooksLike(window.Preview()->grab().toImage(), "assign_symbol_preview", folder, 8, 0.005));
    window.close();
}

}  // namespace
}  // namespace tembrel
