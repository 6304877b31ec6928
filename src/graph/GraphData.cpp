#include "graph/GraphData.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string_view>
#include <vector>

#include "base/ByteCodec.h"
#include "base/DateText.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "database/UnitFactor.h"
#include "graph/Checked.h"
#include "graph/GraphTables.h"
#include "graph/SampleLabel.h"
#include "platform/UserInterface.h"
#include "records/Spreadsheet.h"
#include "records/SheetBlock.h"

namespace tembrel {
namespace {

enum class Form { None, Point, Triangle, Time, Schoeller, Histogram, Glyph, Stiff };

Form formOf(std::string_view type) {
    for (std::string_view t : {"SCATTER", "LL", "TERNARY", "THERMOMETER1", "THERMOMETER2", "THERMOMETER3", "MAP"})
        if (type == t) return Form::Point;
    if (type == "PIPER" || type == "DUROV") return Form::Triangle;
    if (type == "TIME") return Form::Time;
    if (type == "SCHOELLER") return Form::Schoeller;
    if (type == "HISTOGRAM") return Form::Histogram;
    if (type == "PIE" || type == "RADIAL") return Form::Glyph;
    if (type == "STIFF") return Form::Stiff;
    return Form::None;
}

int listLength() { return static_cast<int>(Records().ListOrder.size()) - 1; }

std::string unitName(int unit) {
    return unit >= 1 && static_cast<std::size_t>(unit) < UnitNames.size() ? UnitNames[static_cast<std::size_t>(unit)]
                                                                           : std::string();
}

// The short name of a template parameter; the label of any other code.
std::string shortName(int code) {
    const auto& parameters = Database().Parameters;
    if (code >= 1 && static_cast<std::size_t>(code) < parameters.size())
        return TrimBlanks(parameters[static_cast<std::size_t>(code)].Name);
    return KnownElLabel(code).value_or(std::string());
}

// Writes one graph's data; every table is read through checked indexes, so a table that does
// not fit its graph ends the filling with a message instead of reading past it.
class Filler {
public:
    Filler(int graph, SheetGrid& grid)
        : g_(graph),
          grid_(grid),
          t_(graphTables()),
          state_(At(t_.GraphStates, graph)),
          x_(At(t_.XAxes, graph)),
          y_(At(t_.YAxes, graph)) {}

    void Run() {
        const Form form = formOf(state_.DiagramType);
        const int groups = static_cast<int>(t_.SymbolGroups.size()) - 1;
        if (form == Form::Schoeller) grid_.Reshape(schoellerCount() + 10, listLength() + 10, 1, 0);
        else grid_.Reshape(3 * listLength() + 10, 4 * groups + 10, 1, 0);
        switch (form) {
        case Form::Histogram: histogram(); break;
        case Form::Glyph: glyph(); break;
        case Form::Stiff: stiff(); break;
        case Form::Schoeller: schoeller(); break;
        case Form::Point:
        case Form::Triangle:
        case Form::Time: groupBlocks(form); break;
        case Form::None: break;
        }
    }

private:
    void set(int row, int col, std::string_view text) { grid_.SetText(row, col, text); }
    void number(int row, int col, float value) { set(row, col, GraphDataNumber(value)); }

    int schoellerCount() const {
        const int width = Settings().CurrentSettings.SchoellerParamCount;
        const long long b = std::isfinite(x_.End) ? RoundHalfEven(x_.End) : 0;
        return static_cast<int>(std::clamp<long long>(b, 0, std::max(width, 0)));
    }

    void histogram() {
        set(0, 0, "class");
        set(0, 1, x_.Parameter);
        const int classes = t_.HistogramClassCount();
        if (classes <= 0) return;
        const float w = (x_.End - x_.Start) / static_cast<float>(classes);
        const auto& row = At(t_.HistogramClasses, g_);
        for (int j = 1; j <= classes; ++j) {
            number(j, 0, x_.Start + w / 2 + static_cast<float>(j - 1) * w);
            number(j, 1, At(row, j).DataY);
        }
    }

    int glyphCount() const { return std::clamp<int>(state_.GlyphParamCount, 0, GlyphListUpper); }

    void glyph() {
        set(0, 0, "Element");
        set(0, 1, unitName(state_.UnitCode));
        const auto& points = At(t_.GlyphPoints, g_);
        for (int j = 1; j <= glyphCount(); ++j) {
            set(j, 0, shortName(state_.GlyphParams[static_cast<std::size_t>(j)]));
            number(j, 1, At(points, j).DataX);
        }
    }

    void stiff() {
        set(0, 0, "Element");
        set(0, 1, "meq/l");
        const auto& points = At(t_.GlyphPoints, g_);
        const int n = glyphCount();
        for (int j = 1; j <= n; ++j) {
            set(j, 0, shortName(state_.GlyphListA[static_cast<std::size_t>(j)]));
            number(j, 1, std::fabs(At(points, j).DataX));
            set(n + j, 0, shortName(state_.GlyphListB[static_cast<std::size_t>(j)]));
            number(n + j, 1, std::fabs(At(points, n + j).DataX));
        }
    }

    void schoeller() {
        set(0, 0, "Element");
        const int b = schoellerCount();
        const int width = Settings().CurrentSettings.SchoellerParamCount;
        const auto& codes = At(t_.SchoellerElements, g_);
        for (int j = 1; j <= b; ++j) set(j, 0, KnownElLabel(At(codes, j)).value_or(std::string()));
        const auto& points = At(t_.GlyphPoints, g_);
        // The value axis holds log10 of the values when it is logarithmic, the values otherwise.
        const bool log = y_.IsLog != 0;
        for (int k = 1; k <= listLength(); ++k) {
            const int record = Records().ListOrder[static_cast<std::size_t>(k)];
            SampleHeader header;
            if (GetHeader(record, header))
                set(0, k, TrimBlanks(header.SITE.view()) + SignedNumberText(static_cast<double>(header.DBINDEX)));
            for (int j = 1; j <= b; ++j) {
                const PlotPoint& p = At(points, j + (k - 1) * width);
                if (p.Valid == 0) continue;
                const double value = log ? std::pow(10.0, static_cast<double>(p.DataY)) : p.DataY;
                set(j, k, FormatNumber(value, "#.###E+00"));
            }
        }
    }

    // The columns of one visible group's block.
    struct Block {
        int first = 0;  // its first column
        int label = -1, prop = -1;
        int group = 0;
    };

    std::vector<Block> blocks() const {
        const bool label = state_.LabelField > 0;
        const bool prop = state_.SymbolMode == 1 || state_.SymbolMode == 2;
        const int s = 2 + (label ? 1 : 0) + (prop ? 1 : 0);
        std::vector<Block> out;
        for (std::size_t i = 0; i < t_.SymbolGroups.size(); ++i) {
            if (t_.SymbolGroups[i].Visible != 1) continue;
            Block b;
            b.first = s * static_cast<int>(out.size());
            b.group = static_cast<int>(i);
            if (label) b.label = b.first + 2;
            if (prop) b.prop = b.first + (label ? 3 : 2);
            out.push_back(b);
        }
        return out;
    }

    std::string labelHeading() const {
        if (state_.LabelField == Database().FirstValueParameter) return "DBINDEX";
        return KnownElLabel(state_.LabelField).value_or(std::string());
    }

    void headings(const Block& b, Form form) {
        const std::string& legend = t_.SymbolGroups[static_cast<std::size_t>(b.group)].Legend;
        set(0, b.first, legend);
        set(0, b.first + 1, form == Form::Time ? TrimBlanks(y_.Parameter) : legend);
        if (b.label >= 0) set(0, b.label, labelHeading());
        if (b.prop >= 0) set(0, b.prop, state_.PropParameter);
    }

    // One row of a point: X and Y (X a date on a time graph), the label, the proportional value.
    void pointRow(int row, const Block& b, const PlotPoint& p, int record, Form form) {
        if (form == Form::Time) set(row, b.first, GeneralDateText(p.DataX));
        else number(row, b.first, p.DataX);
        number(row, b.first + 1, p.DataY);
        if (b.label >= 0) {
            std::string label;
            getLabel(record, label, g_);
            set(row, b.label, label);
        }
        if (b.prop >= 0 && form != Form::Time && p.PropValue > -998) number(row, b.prop, p.PropValue);
    }

    bool inGroup(int record, int group) const {
        const RecordTable& table = Records().RecordTable;
        return table.Contains(record) && table[record].GroupNumber == group;
    }

    void groupBlocks(Form form) {
        const std::vector<int>& order = Records().ListOrder;
        const int l = listLength();
        for (const Block& b : blocks()) {
            headings(b, form);
            int row = 1;
            for (int k = 1; k <= l; ++k) {
                if (form == Form::Point) {
                    const PlotPoint& p = At(At(t_.PlotPoints, g_), k);
                    const int record = order[static_cast<std::size_t>(k)];
                    if (p.Valid != 0 && inGroup(record, b.group)) pointRow(row++, b, p, record, form);
                } else if (form == Form::Triangle) {
                    const auto& points = At(t_.TrianglePoints, g_);
                    const int d = 3 * (k - 1) + 1;
                    const int record = order[static_cast<std::size_t>(k)];
                    if (At(points, d).Valid == 0 || !inGroup(record, b.group)) continue;
                    for (int e = d; e < d + 3; ++e) pointRow(row++, b, At(points, e), record, form);
                } else {
                    const int d = At(At(t_.DateOrder, g_), k);
                    if (d < 1 || d > l) continue;
                    const PlotPoint& p = At(At(t_.PlotPoints, g_), d);
                    const int record = order[static_cast<std::size_t>(d)];
                    if (p.Valid != 0 && inGroup(record, b.group)) pointRow(row++, b, p, record, form);
                }
            }
        }
    }

    int g_;
    SheetGrid& grid_;
    const GraphTables& t_;
    const GraphState& state_;
    const GraphAxis& x_;
    const GraphAxis& y_;
};

}  // namespace

std::string GraphDataNumber(float value) { return UserNumberText(value, '.'); }

void ShowGraphData(int graph, SheetGrid& grid) {
    try {
        Filler(graph, grid).Run();
    } catch (const std::exception& e) {
        ui().MsgBox(e.what(), mb::Exclamation, "ERROR");
    }
}

std::string CopiedBlock(const GridCells& grid, int row, int col, int rowSel, int colSel) {
    const SheetBlock block = NormalBlock(row, col, rowSel, colSel, grid.Rows() - 1);
    std::string text;
    for (int r = block.top; r <= block.bottom && !block.Empty(); ++r) {
        for (int c = block.left; c <= block.right; ++c) {
            if (c > block.left) text += '\t';
            text += grid.Text(r, c);
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace tembrel
