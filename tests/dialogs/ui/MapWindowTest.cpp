// The map options window in the running program on a database of published wells with their
// coordinates: the symbol types switching their frames and previews, every type applied to the
// map, a base map chosen through "..." and converted by the real library, the dialog reopened
// by Edit > Axes, a stored view that outlives a restart, and Grid followed by Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "GraphScreenProgramTest.h"
#include "SampleDatabases.h"
#include "Screenshot.h"
#include "base/PathHelpers.h"
#include "diagrams/DxfConverter.h"
#include "diagrams/ui/KestrinLibrary.h"
#include "dialogs/ui/FillStyleFrame.h"
#include "dialogs/ui/ParameterListFrame.h"
#include "dialogs/ui/frmMapParams.h"
#include "graph/GraphTables.h"
#include "graph/OptionDialogs.h"
#include "shell/MapViews.h"
#include "shell/OptionWindows.h"
#include "shell/ShellState.h"
#include "shell/ui/MainMenuBar.h"

namespace tembrel {
namespace {

namespace fs = std::filesystem;
constexpr int GalleryMap = 5;

int Count(const std::string& dump, std::string_view what) {
    int n = 0;
    for (std::size_t at = dump.find(what); at != std::string::npos; at = dump.find(what, at + 1)) ++n;
    return n;
}

// Around the first wells of Yang et al. (2020): a border as a closed polyline in blue, a river of
// two lines in cyan, a town as a red circle, and two survey points that make the drawing's extent
// a little larger than the border; an ASCII DXF of release 12.
std::string Catchment() {
    std::ostringstream d;
    d << "0\nSECTION\n2\nENTITIES\n";
    d << "0\nPOLYLINE\n8\nBORDER\n62\n5\n66\n1\n70\n1\n";
    for (auto [x, y] : {std::pair{580000, 3300000}, {670000, 3300000}, {670000, 3400000}, {580000, 3400000}})
        d << "0\nVERTEX\n8\nBORDER\n10\n" << x << "\n20\n" << y << "\n";
    d << "0\nSEQEND\n8\nBORDER\n";
    const int river[][2] = {{585000, 3390000}, {620000, 3350000}, {665000, 3305000}};
    for (int i = 0; i < 2; ++i)
        d << "0\nLINE\n8\nRIVER\n62\n4\n10\n" << river[i][0] << "\n20\n" << river[i][1] << "\n11\n" << river[i + 1][0]
          << "\n21\n" << river[i + 1][1] << "\n";
    d << "0\nCIRCLE\n8\nTOWN\n62\n1\n10\n630000\n20\n3340000\n40\n2500\n";
    for (auto [x, y] : {std::pair{575000, 3295000}, {675000, 3405000}})
        d << "0\nPOINT\n8\nSURVEY\n10\n" << x << "\n20\n" << y << "\n";
    d << "0\nENDSEC\n0\nEOF\n";
    return d.str();
}

class MapWindow : public testing::GraphScreenProgramTest {
protected:
    void SetUp() override {
        GraphScreenProgramTest::SetUp();
        RegisterMapDialog();
        window->show();
        ProcessEvents();
    }
    // The first 300 analyses: eight wells.
    std::string DatabaseToOpen() override {
        return database_ = testing::BuildSampleDatabase(tmp, "Yang", testing::YangDataset(), 300);
    }
    void Gallery(int index) {
        window->menus()->Item(MenuArray::Gallery, index)->trigger();
        ProcessEvents();
    }
    static frmMapParams* Dialog() {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = dynamic_cast<frmMapParams*>(w); d && d->isVisible()) return d;
        return nullptr;
    }
    static void Type(QLineEdit* box, const QString& text) {
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        box->insert(text);
    }
    static void Leave(QWidget* next) {
        next->setFocus();
        QApplication::processEvents();
    }
    static void ChooseType(frmMapParams& d, int type) {
        d.cboSymbolType->setCurrentIndex(type);
        emit d.cboSymbolType->activated(type);
    }
    static void AddNames(ParameterListFrame& list, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            list.NameBox()->setText(name);
            list.AddButton()->click();
        }
    }
    // The list emptied, then the names added.
    static void Refill(ParameterListFrame* frame, std::initializer_list<const char*> names) {
        frame->List()->setCurrentRow(0);
        while (frame->List()->count() > 0) frame->RemoveButton()->click();
        AddNames(*frame, names);
    }
    void Apply(frmMapParams& d) {
        d.cmd_ExitMap[0]->click();
        ProcessEvents();
    }
    // OK closes the dialog; the graph window's Edit > Axes opens it again on the graph.
    frmMapParams* OkThenEdit(frmMapParams& d, int id) {
        d.cmd_ExitMap[1]->click();
        ProcessEvents();
        OpenGraphOptions(id);
        ProcessEvents();
        return Dialog();
    }
    static const GraphState& State(int id) { return graphTables().GraphStates[static_cast<std::size_t>(id)]; }
    void Pictures(frmMapParams& d, const std::string& name) {
        for (int i = 0; i < d.Tabs()->count(); ++i) {
            d.Tabs()->setCurrentIndex(i);
            ProcessEvents();
            testing::SaveScreenshot(d, tmp, name + "-" + std::to_string(i + 1) + ".png");
        }
    }

    std::string database_;
    OptionDialogsScope dialogs;
    DxfConverterSlot::Scope<> library{MakeKestrinLibrary(
        KestrinLibraryCandidates(PathText(fs::path(KESTRIN_LIBRARY_PATH).parent_path())))};
};

TEST_F(MapWindow, EachSymbolTypeShowsItsFramesAndPreview) {
    Gallery(GalleryMap);
    frmMapParams* d = Dialog();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Map parameters...");
    ASSERT_EQ(d->Tabs()->count(), 3);
    EXPECT_EQ(d->Tabs()->tabText(2), "Symbol Plot");
    EXPECT_FALSE(d->CMD_MapLimits[1]->isVisibleTo(d));
    EXPECT_FALSE(d->Button(4)->isEnabled());
    // The pie tab starts from the pie defaults; three sectors of our own.
    d->PieList->List()->setCurrentRow(0);
    while (d->PieList->List()->count() > 0) d->PieList->RemoveButton()->click();
    AddNames(*d->PieList, {"Ca", "Mg", "Na"});
    struct Row {
        int type;
        int frame;      // fraSymbolType's page: 0 parameter, 1 preview, 2 none
        bool radius;
        int glyphPage;  // fraPlotParams's page: 0 none, 1 pie, 2 radial, 3 Stiff
        const char* caption;
        const char* previewShape;  // a primitive of the preview's dump
    } rows[] = {
        {0, 2, false, 0, nullptr, nullptr},      {1, 0, true, 0, nullptr, nullptr},
        {2, 0, false, 0, nullptr, nullptr},      {3, 2, false, 0, nullptr, nullptr},
        {4, 1, false, 1, "Pie Chart", "pie "},   {5, 1, false, 2, "Radial diagram", "polygon "},
        {6, 1, false, 3, "Stiff diagram", "polygon "},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        ChooseType(*d, r.type);
        EXPECT_EQ(d->fraSymbolType->currentIndex(), r.frame);
        EXPECT_EQ(d->frmRadius->isVisibleTo(d->fraSymbolType->widget(0)), r.radius);
        EXPECT_EQ(d->fraPlotParams->currentIndex(), r.glyphPage);
        EXPECT_EQ(d->cmdSymbol->isEnabled(), r.type < 4);
        if (!r.caption) continue;
        EXPECT_EQ(d->PreviewFrame->title(), r.caption);
        EXPECT_NE(d->Preview().Dump().find(r.previewShape), std::string::npos) << d->Preview().Dump();
    }
    ChooseType(*d, 4);
    EXPECT_EQ(Count(d->Preview().Dump(), "pie "), 3);
    d->PieList->List()->setCurrentRow(1);
    d->PieFill->ColorChosen(255);
    d->PieFill->PatternChosen(6);
    EXPECT_NE(d->Preview().Dump().find("fill=255/cross"), std::string::npos) << d->Preview().Dump();
    d->cmdPieEdit->click();
    EXPECT_EQ(d->Tabs()->currentIndex(), 2);
    Pictures(*d, "map-options-pie");
    ChooseType(*d, 1);
    EXPECT_EQ(d->Unit_Combo->currentIndex(), 0);
    d->cmd_ExitMap[2]->click();
    ProcessEvents();
    EXPECT_EQ(graphTables().SlotsInUse(), 0);
}

// A new user's way through the dialog: the wells drawn as plain symbols, then as each other
// symbol type; a base map chosen and drawn under them; the dialog reopened on the graph.
TEST_F(MapWindow, TheWellsInEverySymbolTypeOverTheirBaseMap) {
    Gallery(GalleryMap);
    frmMapParams* d = Dialog();
    ASSERT_NE(d, nullptr);
    Apply(*d);
    ASSERT_EQ(graphTables().SlotsInUse(), 1);
    const int id = d->Frame().GraphStateID;
    EXPECT_EQ(State(id).DiagramType, "MAP");
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_NE(d->XAxis.Start->text(), "Auto");  // the limits the redraw chose

    // Pies of three coloured sectors, 0.4 cm across.
    const auto pies = [&] {
        Refill(d->PieList, {"Ca", "Mg", "Na"});
        const std::int32_t colours[] = {255, 65280, 16711680};
        for (int row = 0; row < 3; ++row) {
            d->PieList->List()->setCurrentRow(row);
            d->PieFill->ColorChosen(colours[row]);
        }
        Type(d->txtPieSymbolSize, "0.4");
        Leave(d->txtPieMaxValue);
    };
    // Each glyph tab starts from its diagram's defaults (after every Apply that draws another
    // type); the user puts in its own list.
    struct Step {
        int type;
        const char* shape;  // what each well's glyph draws
    } steps[] = {{1, nullptr}, {2, nullptr}, {3, nullptr}, {4, "pie "}, {5, "polygon "}, {6, "polygon "}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.type);
        ChooseType(*d, s.type);
        if (s.type == 4) pies();
        if (s.type == 5) {
            Refill(d->RadialList, {"Ca", "Mg", "Na", "Cl", "SO4"});
            Type(d->txtRadialSize, "0.5");
        }
        if (s.type == 6) {
            Refill(d->CationList, {"Ca", "Mg"});
            Refill(d->AnionList, {"HCO3", "SO4"});
            Type(d->txtStiffSize, "0.5");
        }
        Apply(*d);
        EXPECT_EQ(State(id).SymbolMode, s.type);
        EXPECT_TRUE(Messages().empty()) << Messages().front();
        Show(id);
        if (s.shape) {
            EXPECT_GE(Count(Dump(id), s.shape), 8) << Dump(id);
        }
        Export(id, "map-symbol-type-" + std::to_string(s.type));
    }
    EXPECT_EQ(State(id).GlyphParamCount, 2);
    EXPECT_EQ(State(id).UnitCode, 3);
    ChooseType(*d, 4);
    pies();
    Apply(*d);

    // The base map: "..." converts the drawing and fills the limits with its extent.
    fs::create_directories(tmp.path() / "maps");
    std::ofstream(tmp.path() / "maps" / "catchment.dxf") << Catchment();
    ui->files.push_back(tmp.file("maps/catchment.dxf"));
    d->CB_File->click();
    ProcessEvents();
    EXPECT_TRUE(fs::exists(tmp.path() / "maps" / "catchment.map"));
    EXPECT_EQ(d->TB_BaseMapFile->text().toStdString(), tmp.file("maps/catchment.dxf"));
    EXPECT_EQ(d->XAxis.Start->text(), "575000");
    EXPECT_EQ(d->YAxis.End->text(), "3405000");
    Apply(*d);
    Show(id);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(Count(Dump(id), "pen=8388608/"), 4) << Dump(id);
    EXPECT_EQ(Count(Dump(id), "pen=8421376/"), 2) << "river";
    Pictures(*d, "map-options");
    Export(id, "map-catchment-pies");

    // OK, then Edit > Axes: the dialog shows what was applied.
    d = OkThenEdit(*d, id);
    ASSERT_NE(d, nullptr);
    EXPECT_FALSE(d->Frame().IsNewGraph);
    EXPECT_EQ(d->TB_BaseMapFile->text().toStdString(), tmp.file("maps/catchment.dxf"));
    EXPECT_EQ(d->XAxis.End->text(), "675000");
    EXPECT_EQ(d->cboSymbolType->currentIndex(), 4);
    EXPECT_EQ(d->PieList->List()->count(), 3);
    d->cmd_ExitMap[2]->click();
    ProcessEvents();
}

// "Grid" in edit mode reaches the graph only at Apply: Cancel leaves the graph as it was.
TEST_F(MapWindow, GridThenCancelLeavesTheGraph) {
    Gallery(GalleryMap);
    frmMapParams* d = Dialog();
    ASSERT_NE(d, nullptr);
    Apply(*d);
    const int id = d->Frame().GraphStateID;
    ASSERT_EQ(State(id).ShowGrid, -1);
    d = OkThenEdit(*d, id);
    ASSERT_NE(d, nullptr);
    d->Grid->click();
    EXPECT_FALSE(d->Grid->isChecked());
    d->cmd_ExitMap[2]->click();
    ProcessEvents();
    EXPECT_EQ(State(id).ShowGrid, -1);
}

// A view saved in the dialog is there after the program started again; "-" removes it.
TEST_F(MapWindow, AStoredViewOutlivesARestart) {
    Gallery(GalleryMap);
    frmMapParams* d = Dialog();
    ASSERT_NE(d, nullptr);
    Type(d->XAxis.Start, "600000");
    Type(d->XAxis.End, "640000");
    Type(d->YAxis.Start, "3330000");
    Leave(d->TB_Stored);
    Type(d->TB_Stored, "Upper valley");
    d->CMD_MapLimits[0]->click();
    ASSERT_EQ(d->LST_Stored->count(), 1);
    EXPECT_EQ(d->LST_Stored->currentRow(), 0);
    d->cmd_ExitMap[2]->click();
    ProcessEvents();

    CloseGraphScreens();
    window.reset();
    ResetShellState();
    Start(database_);
    ASSERT_TRUE(Shell().DatabaseOpen);
    RegisterMapDialog();
    window->show();
    Gallery(GalleryMap);
    d = Dialog();
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->LST_Stored->count(), 1);
    EXPECT_EQ(d->LST_Stored->item(0)->text(), "Upper valley");
    d->LST_Stored->setCurrentRow(0);
    emit d->LST_Stored->itemClicked(d->LST_Stored->item(0));
    EXPECT_EQ(d->XAxis.Start->text(), "600000");
    EXPECT_EQ(d->YAxis.End->text(), "0");  // "Auto" was stored as 0
    EXPECT_EQ(d->TB_Stored->text(), "Upper valley");
    EXPECT_EQ(d->XAxis.LTicks->text(), "Auto");
    d->CMD_MapLimits[2]->click();
    EXPECT_EQ(d->LST_Stored->count(), 0);
    EXPECT_EQ(ReadMapViews(Shell().Program.MapLimitsPath).size(), 1u);
    d->cmd_ExitMap[2]->click();
    ProcessEvents();
}

}  // namespace
}  // namespace tembrel
