// The map graph on the window (4500 twips square unless a test resizes it): the base map drawn
// from a small map file written with the library's own record writer, the axes of one scale, and
// the conversion through a stand-in for the library.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "../graph/GraphEngineFixture.h"
#include "ReaderFixtures.h"
#include "TempFolder.h"
#include "base/PathHelpers.h"
#include "database/DatabaseState.h"
#include "diagrams/BaseMap.h"
#include "diagrams/DxfConverter.h"
#include "diagrams/MapDiagram.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "graph/AxisTransforms.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"
#include "graph/RedrawDispatch.h"
#include "kestrin/MapFileFormat.h"

namespace tembrel {
namespace {

namespace fs = std::filesystem;
using kestrin::MapRecord;
using kestrin::MapRecordKind;
using testing::GraphEngineFixture;
using testing::WriteFileBytes;
using Outcome = DxfConversionResult::Outcome;

constexpr float Auto = -999;

MapRecord Line(double x1, double y1, double x2, double y2, int colour = 7) {
    MapRecord r;
    r.kind = MapRecordKind::Line;
    r.colour = colour;
    r.coordinates = {x1, y1, 0, x2, y2, 0};
    return r;
}
MapRecord Arc(double x, double y, double radius, double from, double to, int colour = 7) {
    MapRecord r;
    r.kind = MapRecordKind::Arc;
    r.colour = colour;
    r.coordinates = {x, y, radius, from, to};
    return r;
}
MapRecord Circle(double x, double y, double radius, int colour = 7) {
    MapRecord r;
    r.kind = MapRecordKind::Circle;
    r.colour = colour;
    r.coordinates = {x, y, radius};
    return r;
}
MapRecord Text(double x, double y, double height, const char* text, int colour = 7) {
    MapRecord r;
    r.kind = MapRecordKind::Text;
    r.colour = colour;
    r.coordinates = {x, y};
    if (text) r.text = text;
    r.height = height;
    return r;
}
MapRecord Point(double x, double y, int colour = 7) {
    MapRecord r;
    r.kind = MapRecordKind::Point;
    r.colour = colour;
    r.coordinates = {x, y};
    return r;
}
MapRecord Corners(MapRecordKind kind, double x1, double y1, double x2, double y2, int colour = 7) {
    MapRecord r;
    r.kind = kind;
    r.colour = colour;
    r.coordinates = {x1, y1, 0, x2, y1, 0, x2, y2, 0, x1, y2, 0};
    return r;
}

std::string MapBytes(const std::vector<MapRecord>& records) {
    std::string bytes;
    for (const MapRecord& r : records) kestrin::AppendMapRecord(bytes, r);
    return bytes;
}

// Stands in for the library: counts the conversions and does what the test says.
class FakeConverter final : public DxfConverter {
public:
    DxfConversionResult Convert(const std::string& path) override {
        ++calls;
        return act ? act(path) : DxfConversionResult{Outcome::Converted, ""};
    }
    int calls = 0;
    std::function<DxfConversionResult(const std::string&)> act;
};

class MapDiagramTest : public GraphEngineFixture {
protected:
    void SetUp() override {
        GraphEngineFixture::SetUp();
        RegisterDiagramTypes();
        ResetBaseMaps();
        windows->geometry = {4500, 4500, 4500, 4500, 15, 15};
    }
    void TearDown() override {
        ResetBaseMaps();
        GraphEngineFixture::TearDown();
    }
    // A map graph whose plot area is placed by hand: x and y from 0, 20 twips a unit at the
    // scale 0.05 (x' = 1000 + x / scale, y' = 3500 - y / scale), 2000 twips both ways.
    int PlacedGraph(float scale = 0.05f) {
        const int g = OpenGraph("MAP");
        for (GraphAxis* a : {&X(g), &Y(g)}) {
            a->Origin = a->Bottom = 1000;
            a->Length = 2000;
            a->Start = 0;
            a->End = 2000 * scale;
            a->Scale = scale;
        }
        Drawing().YShift = 4500;
        return g;
    }
    // The drawing, its map file and its extents file, written in that order (the drawing oldest).
    std::string WriteBaseMap(const std::string& mapBytes, const std::string& name = "base") {
        tmp.write(name + ".dxf", "0\nEOF\n");
        tmp.write(name + ".map", mapBytes);
        tmp.write(name + ".ext", "0.000000\n100.000000\n0.000000\n100.000000\n");
        return tmp.file(name + ".dxf");
    }
    static void Age(const std::string& path, int seconds) {
        fs::last_write_time(path, fs::last_write_time(path) - std::chrono::seconds(seconds));
    }
    static GraphAxis& X(int g) { return graphTables().XAxes[static_cast<std::size_t>(g)]; }
    static GraphAxis& Y(int g) { return graphTables().YAxes[static_cast<std::size_t>(g)]; }
    static GraphState& State(int g) { return graphTables().GraphStates[static_cast<std::size_t>(g)]; }
    static std::string Dump(int g) { return Drawing().pictures.Find(g)->list().Dump(); }
    std::vector<std::string> Messages() const { return ui->texts(); }

    testing::TempFolder tmp;
    DxfConverterSlot::Scope<FakeConverter> converter{std::make_unique<FakeConverter>()};
};

// One record a row: what the base map draws of it (nothing when it is not drawn). The deciding
// point must lie inside the plot area, edges included; the rest of the element is drawn whole.
TEST_F(MapDiagramTest, EachKindOfRecord) {
    struct Case {
        const char* what;
        MapRecord record;
        const char* drawn;
        float scale = 0.05f;
    };
    const Case cases[] = {
        {"line", Line(10, 10, 20, 30, 1), "line 1200 3300 1400 2900 pen=255/15/0\n"},
        {"line leaving the plot", Line(90, 50, 150, 50, 3), "line 2800 2500 4000 2500 pen=32768/15/0\n"},
        {"line entering the plot", Line(-10, 50, 50, 50), ""},
        {"line from the corner", Line(0, 0, 10, 0), "line 1000 3500 1200 3500 pen=0/15/0\n"},
        {"line from the far corner", Line(100, 100, 90, 100), "line 3000 1500 2800 1500 pen=0/15/0\n"},
        {"line just beyond the edge", Line(100.1, 50, 90, 50), ""},
        {"far end beyond the device", Line(50, 50, 1e12, 50), ""},
        {"arc crossing 0 degrees", Arc(50, 50, 10, 300, 30, 5),
         "arc 1800 2300 2200 2700 from 300 sweep 90 pen=8388608/15/0\n"},
        {"arc", Arc(50, 50, 10, 0, 90, 5), "arc 1800 2300 2200 2700 from 0 sweep 90 pen=8388608/15/0\n"},
        {"arc outside", Arc(150, 50, 10, 0, 90), ""},
        {"circle", Circle(25, 75, 5, 2), "circle 1500 2000 100 pen=32896/15/0 fill=0/transparent\n"},
        {"circle of a huge radius", Circle(50, 50, 1e12), ""},
        // s = height x 10 / scale / 0.353: 0.004 gives 2.27 and is drawn, 0.003 gives 1.70.
        {"text", Text(50, 50, 0.004, "Well", 8), "text 2000 2500 \"Well\" colour=8421504 font=Arial/6\n"},
        {"small text", Text(50, 50, 0.003, "Well"), ""},
        {"empty text", Text(50, 50, 1, nullptr), "text 2000 2500 \"\" colour=0 font=Arial/6\n"},
        // The map's own examples: height 1 at 20 units a twip gives 1.42, at 10 gives 2.83.
        {"height 1 at scale 20", Text(20000, 20000, 1, "A"), "", 20},
        {"height 1 at scale 10", Text(10000, 10000, 1, "A"), "text 2000 2500 \"A\" colour=0 font=Arial/6\n", 10},
        {"text outside", Text(150, 50, 1, "Well"), ""},
        {"point", Point(50, 50, 6), "point 2000 2500 pen=8388736/15/0\n"},
        {"solid", Corners(MapRecordKind::Solid, 10, 10, 20, 20, 4),
         "line 1200 3300 1400 3300 pen=8421376/15/0\nline 1400 3300 1400 3100 pen=8421376/15/0\n"
         "line 1400 3100 1200 3100 pen=8421376/15/0\nline 1200 3100 1200 3300 pen=8421376/15/0\n"},
        {"face", Corners(MapRecordKind::Face, 95, 95, 105, 105, 9),
         "line 2900 1600 3100 1600 pen=255/15/0\nline 3100 1600 3100 1400 pen=255/15/0\n"
         "line 3100 1400 2900 1400 pen=255/15/0\nline 2900 1400 2900 1600 pen=255/15/0\n"},
        {"solid from outside", Corners(MapRecordKind::Solid, -10, 10, 20, 20), ""},
        {"colour 10, a colour value", Line(10, 10, 20, 10, 10), "line 1200 3300 1400 3300 pen=10/15/0\n"},
        {"colour 256, a colour value", Line(10, 10, 20, 10, 256), "line 1200 3300 1400 3300 pen=256/15/0\n"},
        {"colour 0", Line(10, 10, 20, 10, 0), "line 1200 3300 1400 3300 pen=0/15/0\n"},
    };
    for (const Case& c : cases) {
        ResetBaseMaps();
        const int g = PlacedGraph(c.scale);
        const std::string drawing = WriteBaseMap(MapBytes({c.record}), "row");
        DrawMap("SCREEN", g, drawing);
        EXPECT_EQ(Dump(g), c.drawn) << c.what;
        CloseGraphScreens();
    }
    EXPECT_EQ(converter->calls, 0) << "the files were up to date";
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(MapDiagramTest, ColourTable) {
    const std::vector<std::int32_t> colours{255, 32896, 32768, 8421376, 8388608, 8388736, 0, 8421504, 255};
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(MapColour(n), colours[static_cast<std::size_t>(n - 1)]) << n;
    for (int n : {0, 10, 256, -1, 0xFFFFFF}) EXPECT_EQ(MapColour(n), n);
}

// The page keeps its own rules: whole twips, and the open arc as on the window.
TEST_F(MapDiagramTest, OnThePage) {
    const int g = PlacedGraph();
    Drawing().page.OpenPage();
    Drawing().YShift = 4500;
    DrawMap("PREVIEW", g, WriteBaseMap(MapBytes({Arc(50, 50, 10, 300, 30, 5), Point(10.01, 10)})));
    EXPECT_EQ(Drawing().page.drawing().Dump(),
              "arc 1800 2300 2200 2700 from 300 sweep 90 pen=8388608/0.567/0\npoint 1200 3300 pen=0/0.567/0\n");
}

// Samples between x = 43.2 and 48.7 (and y 10.5 to 12): limits 43 to 49 and 10 to 13 at Auto,
// steps of a fifth; one scale on both axes, the axes within the window.
TEST_F(MapDiagramTest, AutoLimitsAndOneScale) {
    const int g = OpenGraph("MAP");
    auto& row = graphTables().PlotPoints[static_cast<std::size_t>(g)];
    row[1] = {.DataX = 43.2f, .DataY = 10.5f, .Record = 1, .Valid = -1};
    row[2] = {.DataX = 48.7f, .DataY = 12, .Record = 2, .Valid = -1};
    row[3] = {.DataX = 500, .DataY = 500, .Record = 3, .Valid = 0};
    for (GraphAxis* a : {&X(g), &Y(g)}) a->Start = a->End = a->MajorStep = Auto;
    Refresh_Map("SCREEN", g);
    EXPECT_EQ(X(g).Start, 43);
    EXPECT_EQ(X(g).End, 49);
    EXPECT_EQ(Y(g).Start, 10);
    EXPECT_EQ(Y(g).End, 13);
    EXPECT_FLOAT_EQ(X(g).MajorStep, 1.2f);
    EXPECT_FLOAT_EQ(Y(g).MajorStep, 0.6f);
    EXPECT_EQ(X(g).Scale, Y(g).Scale);
    // A map twice as wide as high in a square window: the X axis as long as the layout allows,
    // the Y axis half as long.
    EXPECT_FLOAT_EQ(X(g).Length, 0.6f * 4500);
    EXPECT_FLOAT_EQ(Y(g).Length, 0.3f * 4500);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// Without a valid sample the limits at Auto give no range: the warning, and nothing drawn.
TEST_F(MapDiagramTest, NoValidSampleIsRefused) {
    const int g = OpenGraph("MAP");
    State(g).ShowFrame = -1;
    State(g).BaseMapFile = WriteBaseMap(MapBytes({Line(10, 10, 20, 20)}));
    for (GraphAxis* a : {&X(g), &Y(g)}) a->Start = a->End = a->MajorStep = Auto;
    RefreshWindow(g);
    EXPECT_EQ(Dump(g), "");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Axes end < axes start");
    EXPECT_EQ(ui->messages[0].title, "Tembrel ERROR");
    EXPECT_EQ(converter->calls, 0);
}

// Wide, tall and square maps in wide, tall and square windows: the ratio of the map kept, one
// scale, and the plot area within the window with the layout's margins. A wide map in a square
// window comes out as the layout always gave it.
TEST_F(MapDiagramTest, TheMapStaysInsideItsWindow) {
    struct Window {
        float width, height;
    };
    const Window shapes[] = {{9000, 4500}, {4500, 9000}, {4500, 4500}};
    const double ratios[] = {3, 1.0 / 3, 1};
    for (const Window& w : shapes)
        for (double r : ratios) {
            const MapAxisLengths l = MapScreenLengths(w.width, w.height, r);
            const float s = std::min(w.width, w.height);
            EXPECT_NEAR(l.x / l.y, r, 1e-4) << w.width << "x" << w.height << " " << r;
            EXPECT_LE(s / 6 + l.x, w.width - 0.2333f * s) << w.width << "x" << w.height << " " << r;
            EXPECT_LE(s / 5 + l.y, w.height - 0.2f * s) << w.width << "x" << w.height << " " << r;
            // One axis always reaches as far as it may.
            EXPECT_TRUE(std::fabs(l.x - (w.width - 0.4f * s)) < 0.5f || std::fabs(l.y - (w.height - 0.4f * s)) < 0.5f)
                << w.width << "x" << w.height << " " << r;
        }
    const MapAxisLengths wideInSquare = MapScreenLengths(4500, 4500, 3);
    EXPECT_FLOAT_EQ(wideInSquare.x, 2700);
    EXPECT_FLOAT_EQ(wideInSquare.y, 900);
}

// Coordinates of several million metres (a national grid): the Auto limits hold them, both
// scales are one, the samples land inside the plot area, and on the page the given lengths stay.
TEST_F(MapDiagramTest, MillionsOfMetresOnTheWindowAndThePage) {
    windows->geometry = {9000, 4500, 9000, 4500, 15, 15};
    const int g = OpenGraph("MAP");
    auto& row = graphTables().PlotPoints[static_cast<std::size_t>(g)];
    row[1] = {.DataX = 4030063, .DataY = 244248, .Record = 1, .Valid = -1};
    row[2] = {.DataX = 4071520, .DataY = 262760, .Record = 2, .Valid = -1};
    row[3] = {.DataX = 4052200, .DataY = 251000, .Record = 3, .Valid = -1};
    for (GraphAxis* a : {&X(g), &Y(g)}) a->Start = a->End = a->MajorStep = Auto;
    Refresh_Map("SCREEN", g);
    EXPECT_EQ(X(g).Start, 4030000);
    EXPECT_EQ(X(g).End, 4080000);
    EXPECT_EQ(Y(g).Start, 240000);
    EXPECT_EQ(Y(g).End, 270000);
    EXPECT_EQ(X(g).Scale, Y(g).Scale);
    for (int i = 1; i <= 3; ++i) {
        const PlotPoint& p = row[static_cast<std::size_t>(i)];
        EXPECT_TRUE(InsideMap(p.DevX, p.DevY, g, "SCREEN")) << i;
    }
    EXPECT_LE(X(g).Origin + X(g).Length, 9000);

    for (GraphAxis* a : {&X(g), &Y(g)}) a->Origin = a->Bottom = 1000, a->Length = 3000;
    Drawing().page.OpenPage();
    Refresh_Map("PREVIEW", g);
    EXPECT_EQ(X(g).Length, 3000);
    EXPECT_EQ(Y(g).Length, 3000);
    EXPECT_FLOAT_EQ(X(g).Scale, 50000.0f / 3000);
    EXPECT_EQ(Y(g).Scale, X(g).Scale);
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// The frame and axes, then the legend, then the base map, then the samples on top; without the
// frame only the title stands before the base map.
TEST_F(MapDiagramTest, DrawingOrder) {
    for (int frame : {-1, 0}) {
        const int g = OpenGraph("MAP");
        GraphState& s = State(g);
        s.ShowFrame = static_cast<std::int16_t>(frame);
        s.Title.Text = "Wells";
        s.TickLabelFont = s.AxisTitleFont = s.TitleFont = s.LegendFont = {"ARIAL", 10, 0, 0};
        SymbolGroup group;
        group.Visible = 1;
        group.Symbol = 2;
        group.Size = 0.2f;
        graphTables().SymbolGroups.assign(1, group);
        Records().RecordTable.Resize(3);
        auto& row = graphTables().PlotPoints[static_cast<std::size_t>(g)];
        row[1] = {.DataX = 10, .DataY = 10, .Record = 1, .Valid = -1};
        row[2] = {.DataX = 90, .DataY = 90, .Record = 2, .Valid = -1};
        for (GraphAxis* a : {&X(g), &Y(g)}) a->Start = 0, a->End = 100, a->MajorStep = 20, a->Format = "0";
        s.BaseMapFile = WriteBaseMap(MapBytes({Line(50, 0, 50, 100, 1)}));
        RefreshWindow(g);
        const std::string dump = Dump(g);
        const std::size_t title = dump.find("\"Wells\""), map = dump.find("pen=255/15/0"), samples = dump.find("box ");
        ASSERT_NE(map, std::string::npos) << frame;
        ASSERT_NE(samples, std::string::npos) << frame;
        EXPECT_LT(title, map) << frame;
        EXPECT_LT(map, samples) << frame;
        EXPECT_EQ(dump.find("\"100\"") != std::string::npos, frame != 0) << "tick labels with the frame only";
        EXPECT_EQ(dump.rfind("\"100\"", map) != std::string::npos, frame != 0);
        CloseGraphScreens();
    }
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

// What the library is asked for and what is shown, over three redraws of the same files: each
// message once, a failed conversion not tried again while the drawing is unchanged.
TEST_F(MapDiagramTest, FileStatesAndTheLibrary) {
    const std::string lines = MapBytes({Line(10, 10, 20, 20), Line(30, 30, 40, 40)});
    const std::string damaged = lines + std::string("\x09\0\0\0\x07\0\0\0", 8);
    struct Case {
        const char* what;
        std::function<void(const std::string& drawing)> prepare;
        std::function<DxfConversionResult(const std::string&)> library;
        int conversions;
        std::vector<std::string> messages;
        int linesDrawn;
    };
    const auto converted = [](const std::string&) { return DxfConversionResult{Outcome::Converted, ""}; };
    const auto rewrite = [&](const std::string& bytes) {
        return [&, bytes](const std::string& drawing) {
            WriteFileBytes(FileSystemPath(StripExtension(drawing) + ".map"), bytes);
            WriteFileBytes(FileSystemPath(StripExtension(drawing) + ".ext"), "0\n100\n0\n100\n");
            return DxfConversionResult{Outcome::Converted, ""};
        };
    };
    const Case cases[] = {
        {"up to date", [](const std::string&) {}, converted, 0, {}, 2},
        {"map file missing",
         [](const std::string& d) { fs::remove(StripExtension(d) + ".map"); },
         rewrite(lines),
         1,
         {},
         2},
        {"extents file missing",
         [](const std::string& d) { fs::remove(StripExtension(d) + ".ext"); },
         rewrite(lines),
         1,
         {},
         2},
        {"drawing newer",
         [](const std::string& d) {
             Age(StripExtension(d) + ".map", 60);
             Age(StripExtension(d) + ".ext", 60);
         },
         rewrite(lines),
         1,
         {},
         2},
        {"conversion fails",
         [](const std::string& d) { fs::remove(StripExtension(d) + ".map"); },
         [](const std::string&) {
             return DxfConversionResult{Outcome::Failed, ""};
         },
         1,
         {"dxf file could not be converted"},
         0},
        {"library not loaded",
         [](const std::string& d) { fs::remove(StripExtension(d) + ".map"); },
         [](const std::string&) {
             return DxfConversionResult{Outcome::NotLoaded, "no libkestrin.so at /opt/t"};
         },
         1,
         {"Error in Sub DrawMap: no libkestrin.so at /opt/t", "dxf file could not be converted"},
         0},
        {"empty map",
         [](const std::string& d) { fs::remove(StripExtension(d) + ".map"); },
         rewrite(""),
         1,
         {"The base map row.dxf holds nothing the program can draw."},
         0},
        {"damaged map",
         [&](const std::string& d) { WriteFileBytes(FileSystemPath(StripExtension(d) + ".map"), damaged); },
         converted,
         0,
         {"Error in Sub DrawMap: the map file " + tmp.file("row.map") +
          " is damaged at byte 112; the records before it are drawn"},
         2},
    };
    for (const Case& c : cases) {
        ResetBaseMaps();
        ui->messages.clear();
        converter->calls = 0;
        converter->act = c.library;
        const std::string drawing = WriteBaseMap(lines, "row");
        c.prepare(drawing);
        const int g = PlacedGraph();
        for (int redraw = 0; redraw < 3; ++redraw) {
            Drawing().pictures.Find(g)->Clear();
            DrawMap("SCREEN", g, drawing);
        }
        EXPECT_EQ(converter->calls, c.conversions) << c.what;
        std::vector<std::string> shown = Messages();
        for (std::string& m : shown) m = m.substr(0, m.find('\n'));
        EXPECT_EQ(shown, c.messages) << c.what;
        std::istringstream dump(Dump(g));
        int drawn = 0;
        for (std::string line; std::getline(dump, line);) drawn += line.rfind("line ", 0) == 0;
        EXPECT_EQ(drawn, c.linesDrawn) << c.what;
        CloseGraphScreens();
    }
}

// A drawing that is gone draws no base map, even with its old map files beside it; a relative
// path is found in the database's folder first, then in the program folder.
// The library takes a map of the drawing's second as up to date; so does the map, which calls it
// only for a drawing saved in a later second than its map or extents file.
TEST_F(MapDiagramTest, ADrawingOfTheSameSecondAsItsFilesIsUpToDate) {
    struct Case {
        const char* what;
        long dxfSecond, dxfNanoseconds;
        int conversions;
    };
    const Case cases[] = {
        {"same second, earlier nanoseconds", 0, 100, 0},
        {"same second, later nanoseconds", 0, 900'000'000, 0},
        {"one second later", 1, 100, 1},
    };
    const auto setTime = [](const std::string& path, long second, long nanoseconds) {
        const timespec times[2] = {{1'700'000'000 + second, nanoseconds}, {1'700'000'000 + second, nanoseconds}};
        ASSERT_EQ(::utimensat(AT_FDCWD, FileSystemPath(path).c_str(), times, 0), 0) << path;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string drawing = WriteBaseMap(MapBytes({Line(10, 10, 20, 20)}));
        setTime(tmp.file("base.map"), 0, 500'000'000);
        setTime(tmp.file("base.ext"), 0, 500'000'000);
        setTime(drawing, c.dxfSecond, c.dxfNanoseconds);
        converter->calls = 0;
        EXPECT_EQ(UpdateBaseMapFiles(drawing).outcome, Outcome::Converted);
        EXPECT_EQ(converter->calls, c.conversions);
    }
}

TEST_F(MapDiagramTest, WhereTheDrawingIsFound) {
    WriteBaseMap(MapBytes({Line(10, 10, 20, 20)}), "gone");
    fs::remove(tmp.file("gone.dxf"));
    EXPECT_EQ(FindBaseMapDrawing(tmp.file("gone.dxf")), "");
    EXPECT_EQ(FindBaseMapDrawing(""), "");
    EXPECT_EQ(FindBaseMapDrawing("C:\\maps\\area.dxf"), "");

    fs::create_directories(tmp.path() / "db" / "maps");
    tmp.write("db/maps/area.dxf", "0\nEOF\n");
    Database().DatabasePath = tmp.file("db/wells.QX3");
    EXPECT_EQ(FindBaseMapDrawing("maps\\area.dxf"), tmp.file("db/maps/area.dxf"));
    EXPECT_EQ(FindBaseMapDrawing(tmp.file("db/maps/area.dxf")), tmp.file("db/maps/area.dxf"));
    Database().DatabasePath.clear();
}

TEST_F(MapDiagramTest, Extents) {
    struct Case {
        const char* what;
        const char* bytes;
        bool usable;
        std::array<float, 4> box;
        std::size_t messages;
    };
    const Case cases[] = {
        {"a box",
         "4030000.000000\n4080000.000000\n240000.000000\n270000.000000\n",
         true,
         {4030000, 4080000, 240000, 270000},
         0},
        {"nothing drawn",
         "99999999.000000\n-99999999.000000\n99999999.000000\n-99999999.000000\n",
         false,
         {99999999.f, -99999999.f, 99999999.f, -99999999.f},
         0},
        {"flat", "1\n1\n0\n5\n", false, {1, 1, 0, 5}, 0},
        {"beyond a Single", "0\n1e300\n0\n1\n", false, {0, INFINITY, 0, 1}, 0},
        {"garbage", "\x01\x02garbage\nxyz\n", false, {-1, -1, -1, -1}, 1},
        {"cut short", "1\n2\n3\n", false, {-1, -1, -1, -1}, 1},
    };
    for (const Case& c : cases) {
        ui->messages.clear();
        tmp.write("box.ext", c.bytes);
        std::array<float, 4> box{-1, -1, -1, -1};
        EXPECT_EQ(GetExtension(tmp.file("box.ext"), box[0], box[1], box[2], box[3]), c.usable) << c.what;
        for (std::size_t i = 0; i < 4; ++i) {
            if (std::isinf(c.box[i])) {
                EXPECT_FALSE(std::isfinite(box[i])) << c.what;
            } else {
                EXPECT_EQ(box[i], c.box[i]) << c.what << " " << i;
            }
        }
        ASSERT_EQ(ui->messages.size(), c.messages) << c.what;
        if (c.messages) {
            EXPECT_EQ(ui->messages[0].text.rfind("Error in Sub GetExtension: ", 0), 0u) << c.what;
        }
    }
    std::array<float, 4> kept{1, 2, 3, 4};
    EXPECT_FALSE(GetExtension(tmp.file("none.ext"), kept[0], kept[1], kept[2], kept[3]));
    EXPECT_EQ(kept, (std::array<float, 4>{1, 2, 3, 4}));
}

TEST(KestrinLibraryPlaces, BesideTheProgramThenInItsPrivateLibraryFolder) {
    EXPECT_EQ(KestrinLibraryCandidates("/opt/tembrel/bin"),
              (std::vector<std::string>{"/opt/tembrel/bin/libkestrin.so", "/opt/tembrel/lib/tembrel/libkestrin.so"}));
}

// The base-map fuzz target's files read as map files (beside a sound extents file): a map is
// accepted when it draws without a message, refused when reading stops with one saying where.
TEST_F(MapDiagramTest, FixtureMapsDrawOrStopWithOneMessage) {
    testing::ExpectFixtureOutcomes("fuzz_base_map", [&](const testing::FixtureInput& in) {
        ResetBaseMaps();
        ui->messages.clear();
        const int g = PlacedGraph();
        DrawMap("SCREEN", g, WriteBaseMap(in.bytes, "fixture"));
        CloseGraphScreens();
        const int messages = static_cast<int>(ui->messages.size());
        return testing::ReaderOutcome{messages == 0, messages};
    });
    EXPECT_EQ(converter->calls, 0) << "the files were up to date";
}

}  // namespace
}  // namespace tembrel
