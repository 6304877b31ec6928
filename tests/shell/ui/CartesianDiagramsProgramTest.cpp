// The x-y diagrams and the histogram in the running program on the demo database: each shows in
// its graph window, exports to PNG, SVG and PDF, and a click on a histogram bar toggles the
// samples of its class and marks them. With TEMBREL_SCREENSHOTS set the PNGs are kept there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSizeF>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>

#include "DemoGraphs.h"
#include "GraphScreenProgramTest.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "diagrams/ScatterDiagram.h"
#include "graph/DiagramDefaults.h"
#include "graph/DiagramProcedures.h"
#include "graph/DrawingContext.h"
#include "graph/GraphCaption.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/ListGraphs.h"
#include "graph/RedrawDispatch.h"
#include "graph/ui/PictureExport.h"
#include "graph/ui/QtTextMetrics.h"
#include "graph/ui/frmGraphScrType.h"
#include "records/ListBox.h"
#include "shell/ShellState.h"

namespace tembrel {
namespace {

constexpr Colour Blue = 0xFF0000;

class CartesianDiagramsInTheProgram : public testing::GraphScreenProgramTest {
protected:
    void SetUp() override {
        GraphScreenProgramTest::SetUp();
        graphTables().SetHistogramClassCount(8);
        for (int i = 1; i <= 3; ++i) ListBox().Selected[static_cast<std::size_t>(i)] = 1;
    }
    // A graph from the demo's default record of a diagram with Auto axes, changed as its option
    // dialog would change it, computed, named and shown.
    int Open(int index, const std::function<void(GraphState&, GraphAxis&, GraphAxis&)>& change = {}) {
        const int g = demo::OpenDefaultGraph(index);
        EXPECT_GT(g, 0);
        GraphTables& t = graphTables();
        const auto at = static_cast<std::size_t>(g);
        t.GraphStates[at].RedrawEnabled = -1;
        // A dialog sets the axes to Auto when the parameters change.
        for (GraphAxis* a : {&t.XAxes[at], &t.YAxes[at]}) {
            a->Start = a->End = a->MajorStep = -999;
            a->Format = "Auto";
        }
        if (change) change(t.GraphStates[at], t.XAxes[at], t.YAxes[at]);
        Diagrams().FillXYData(g);
        Show(g);
        return g;
    }
    static int Count(const std::string& dump, std::string_view what) {
        int n = 0;
        for (std::size_t at = dump.find(what); at != std::string::npos; at = dump.find(what, at + 1)) ++n;
        return n;
    }
};

TEST_F(CartesianDiagramsInTheProgram, EachDiagramShowsAndExports) {
    // Na against Cl of every demo sample, both axes logarithmic.
    const int scatter = Open(diagram_default::Scatter, [](GraphState& s, GraphAxis& x, GraphAxis& y) {
        s.Title.Text = "Sodium and chloride";
        s.Title.Alignment = 2;
        x.IsLog = y.IsLog = -1;
    });
    EXPECT_GT(Count(Dump(scatter), "pen=255/15/0 fill=255/solid"), 0) << "selected samples in red";
    Export(scatter, "cartesian-scatter");

    const int ll = Open(diagram_default::LangelierLudwig);
    Refresh_LL("SCREEN", ll);
    RefreshWindow(ll);
    const GraphAxis& llX = graphTables().XAxes[static_cast<std::size_t>(ll)];
    EXPECT_EQ(llX.Start, 0);
    EXPECT_EQ(llX.End, 50);
    for (const char* label : {"\"0\"", "\"10\"", "\"50\""}) EXPECT_EQ(Count(Dump(ll), label), 2) << label;
    Export(ll, "cartesian-langelier-ludwig");

    const auto histogram = [](std::int16_t mode) {
        return [mode](GraphState&, GraphAxis& x, GraphAxis& y) {
            y.Parameter = x.Parameter;  // as the histogram dialog writes it
            y.ValueMode = mode;
        };
    };
    const int counts = Open(diagram_default::Histogram, histogram(1));
    EXPECT_GT(Count(Dump(counts), "box "), 0);
    EXPECT_GT(Count(Dump(counts), "pen=255/30/0"), 0) << "marks of the selected samples";
    Export(counts, "cartesian-histogram");
    const int percent = Open(diagram_default::Histogram, histogram(2));
    float total = 0;
    for (const PlotPoint& c : graphTables().HistogramClasses[static_cast<std::size_t>(percent)]) total += c.DataY;
    EXPECT_GT(total, 0);
    EXPECT_LE(total, 100.01f);
    Export(percent, "cartesian-histogram-percent");

    // log SiO2 against 1000/T with the quartz and chalcedony equations as lines.
    const int silica = Open(diagram_default::Geothermometer, [](GraphState&, GraphAxis& x, GraphAxis& y) {
        x.Parameter = "0";
        y.Parameter = "SiO2 Qz";
        x.Title = "1000/T (K)";
        y.Title = "log SiO2 (mg/l)";
    });
    CurveSlots& lines = graphTables().Curves[static_cast<std::size_t>(silica)];
    lines[1] = {.Kind = 1, .Coefficients = {5.19f, -1.309f}, .Color = static_cast<std::int32_t>(Blue), .Width = 1,
                .Name = "Quartz", .XFrom = -999, .XTo = -999};
    lines[2] = {.Kind = 1, .Coefficients = {4.69f, -1.032f}, .Color = static_cast<std::int32_t>(Blue), .Width = 1,
                .Name = "Chalcedony", .XFrom = -999, .XTo = -999};
    RefreshWindow(silica);
    EXPECT_GE(Count(Dump(silica), "pen=16711680/"), 2) << "the two equation lines";
    Export(silica, "cartesian-silica");
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

TEST_F(CartesianDiagramsInTheProgram, AClickOnAHistogramBarTogglesItsSamplesAndMarksThem) {
    ListBox().Selected.assign(ListBox().Selected.size(), 0);
    const int g = Open(diagram_default::Histogram, [](GraphState&, GraphAxis& x, GraphAxis& y) {
        y.Parameter = x.Parameter;
        y.ValueMode = 1;
    });
    const GraphAxis& x = graphTables().XAxes[static_cast<std::size_t>(g)];
    const std::vector<double>& values = graphTables().HistogramValues;
    // The class of the first listed sample with a value, and its middle on the window.
    std::size_t first = 1;
    while (first < values.size() && values[first] <= -990) ++first;
    ASSERT_LT(first, values.size());
    const double width = (static_cast<double>(x.End) - x.Start) / 8;
    const int k = static_cast<int>((values[first] - x.Start) / width);
    const double from = x.Start + k * width, to = from + width;
    const double middle = x.Origin + (k + 0.5) * width / x.Scale;
    frmGraphScrType* w = Window(g);
    ASSERT_NE(w, nullptr);
    const double axisLine = Drawing().pictures.Find(g)->geometry.scaleHeight - x.Bottom;
    const QPoint at(static_cast<int>(middle / 15), static_cast<int>((axisLine - 30) / 15));
    for (Qt::MouseButton button : {Qt::LeftButton}) {
        QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, {});
        QApplication::sendEvent(w, &down);
        QMouseEvent up(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, {});
        QApplication::sendEvent(w, &up);
    }
    int inClass = 0;
    for (std::size_t i = 1; i < values.size(); ++i) {
        const bool inside = values[i] > -990 && values[i] >= from && values[i] < to;
        inClass += inside;
        EXPECT_EQ(LineSelected(static_cast<int>(i)), inside) << i << " " << values[i];
    }
    EXPECT_GT(inClass, 0);
    EXPECT_EQ(Count(Dump(g), "pen=255/30/0"), 3 * inClass) << "a red triangle of three lines each";
    EXPECT_TRUE(Messages().empty()) << Messages().front();
}

}  // namespace
}  // namespace tembrel
