#include "reports/StatisticsReport.h"

#include <array>
#include <cmath>
#include <vector>

#include "base/ByteCodec.h"
#include "base/NumberFormat.h"
#include "base/TextHelpers.h"
#include "base/NumberText.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/Regression.h"
#include "chemistry/Statistics.h"
#include "database/DatabaseState.h"
#include "database/UnitFactor.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"
#include "records/ListSelection.h"
#include "records/TextWindows.h"
#include "reports/NewReportRecords.h"
#include "reports/OnceEachMessage.h"
#include "reports/ParameterBox.h"
#include "reports/ReportOutput.h"
#include "reports/ReportValues.h"

namespace tembrel {
namespace {

constexpr const char* PlainPattern = "#####0.0##";

int validUnit(int unit) { return unit >= 1 && unit <= 5 ? unit : 1; }

// The window made ready for the report: a listing with its caption.
TextDocument* listingWindow(int window, const char* caption) {
    TextDocument* document = TextWindow(window);
    if (!document) return nullptr;
    document->SetDocType(doc_type::Listing);
    document->SetCaption(caption);
    return document;
}

bool enoughRecords(int n) {
    if (n > 1) return true;
    Message("Only one record active", mb::Exclamation);
    return false;
}

bool parametersOf(const std::string& text, ParameterItems& items) {
    if (SplitParameterList(text, items)) return true;
    Message("Paramters not valid", mb::Exclamation);
    return false;
}

std::string labelOf(int code, const std::string& name) {
    std::string label = name;
    GetElLabel(code, label);
    return label;
}

// The pattern of a parameter's minimum, maximum and mean: its display format, unless it is
// "AUTO" in any case, empty, or no template parameter.
std::string valuePattern(int code) {
    const DatabaseState& db = Database();
    if (code < 1 || code > db.ParameterCount) return PlainPattern;
    const std::string format = TrimBlanks(db.Parameters[static_cast<std::size_t>(code)].Format);
    if (format.empty() || UpperCase(format) == "AUTO") return PlainPattern;
    return format;
}

struct Row {
    float mean = 0, minimum = 0, maximum = 0, deviation = 0;
    int count = 0;
};

Row statisticsOf(const std::vector<double>& column, bool isPh) {
    std::vector<double> present(1, 0.0);
    for (std::size_t k = 1; k < column.size(); ++k)
        if (column[k] > MissingBound) present.push_back(isPh ? std::pow(10.0, -column[k]) : column[k]);
    Row row;
    row.count = static_cast<int>(present.size()) - 1;
    Statistics(present, row.mean, row.minimum, row.maximum, row.deviation, row.count);
    if (row.count < 2) row = Row{0, 0, 0, 0, row.count};
    if (isPh) {
        // Back from activities: the largest activity is the lowest pH. + 0 turns -0 into 0.
        row.mean = static_cast<float>(-tembrel::log10(row.mean) + 0.0);
        const float lowest = static_cast<float>(-tembrel::log10(row.maximum) + 0.0);
        row.maximum = static_cast<float>(-tembrel::log10(row.minimum) + 0.0);
        row.minimum = lowest;
        row.deviation = static_cast<float>(-tembrel::log10(row.deviation) + 0.0);
    }
    return row;
}

void writeStatRow(ReportWriter& w, const std::string& label, int code, const Row& row) {
    const std::string pattern = valuePattern(code);
    const double coefficient = row.mean != 0 ? static_cast<double>(row.deviation) / row.mean * 100 : 0.0;
    const double range = row.maximum != 0
                             ? static_cast<double>(RoundHalfEven(100 - static_cast<double>(row.minimum) / row.maximum * 100))
                             : 0.0;
    w.Text(label).Tab(15).Formatted(row.minimum, pattern).Tab(25).Formatted(row.maximum, pattern);
    w.Tab(35).Formatted(row.mean, pattern).Tab(45).Formatted(row.deviation, PlainPattern);
    w.Tab(55).Formatted(coefficient, PlainPattern).Tab(65).Formatted(range, "##0.0");
    // A count of 0 is shown as 0, not as the blank that "####" gives it.
    w.Tab(75).Formatted(row.count, "###0").EndLine();
}

void storeAverage(const ReportRecordDraft& average) {
    if (StoreReportRecords({average}) == 0) return;
    Message("The average values were not stored as a record: the database cannot take a new record.", mb::Exclamation);
}

// One cell of the correlation matrix.
struct Cell {
    double r = 0, a = 0, b = 0, n = 0;
};

Cell fit(const std::vector<double>& x, const std::vector<double>& y) {
    Cell c;
    double pairs = 0;
    if (!LinearRegression(x, y, c.a, c.b, c.r, pairs) || pairs < 2) return Cell{};
    c.n = pairs;
    return c;
}

}  // namespace

std::string FormatBySize(double value) {
    const double size = std::fabs(value);
    if (size > 1000) return FormatNumber(value, "0.0E+##");
    if (size > 0 && size < 0.1) return FormatNumber(value, "0.0E-##");
    if (size > 0.1 && size <= 1) return FormatNumber(value, "0.0##");
    return FormatNumber(value, "###0.0#");
}

void StatOutput(const StatRequest& request, int window, const std::string& scratchPath) {
    const int n = request.selectedOnly ? NoOfSelected() : LineCount();
    if (!enoughRecords(n)) return;
    if (!listingWindow(window, "Statistics...")) return;
    const BusyPointer busy;
    ParameterItems items;
    if (!parametersOf(request.parameters, items)) return;
    const int unit = validUnit(request.unit);
    const OnceEachMessage once;

    ReportWriter w;
    w.Text(PlainNumberText(static_cast<long long>(n))).Text(" samples, concentrations in ").Text(UnitNames[unit]).EndLine();
    w.Line(std::string(80, '-'));
    w.EmptyLine();
    w.Tab(15).Text("Min").Tab(25).Text("Max").Tab(35).Text("Average").Tab(45).Text("St. Dev.");
    w.Tab(55).Text("Dev. Coeff").Tab(65).Text("Var%").Tab(75).Text("Sample No").EndLine();

    const ReportValues values(items.codes, unit, request.selectedOnly);
    ReportRecordDraft average;
    average.header.Location = "# Stat";
    average.unit = unit;
    const int ph = Chemistry().WellKnownCodes.PH;
    for (int i = 1; i <= items.Count(); ++i) {
        const int code = items.codes[static_cast<std::size_t>(i)];
        const Row row = statisticsOf(values.Column(i), code == ph && ph > 0);
        // A parameter without two values has no mean to store.
        if (row.count >= 2) average.values.emplace_back(code, row.mean);
        writeStatRow(w, labelOf(code, items.names[static_cast<std::size_t>(i)]), code, row);
    }
    ShowReport(w, scratchPath, HandOver::Replace, report_procedure::Statistics);
    if (request.saveAverage) storeAverage(average);
}

void CorrelationOutput(const StatRequest& request, int window, const std::string& scratchPath) {
    if (!listingWindow(window, "Correlation...")) return;
    const BusyPointer busy;
    ParameterItems items;
    if (!parametersOf(request.parameters, items)) return;
    int n = LineCount();
    if (request.selectedOnly) CountSelected(n, 0);
    if (!enoughRecords(n)) return;
    const int unit = validUnit(request.unit);
    const OnceEachMessage once;

    const ReportValues values(items.codes, unit, request.selectedOnly);
    const int m = items.Count();
    std::vector<std::vector<Cell>> cells(static_cast<std::size_t>(m) + 1, std::vector<Cell>(static_cast<std::size_t>(m) + 1));
    for (int i = 1; i <= m; ++i) {
        cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(i)] = Cell{1, 0, 1, static_cast<double>(n)};
        for (int j = i + 1; j <= m; ++j)
            cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = fit(values.Column(i), values.Column(j));
    }

    ReportWriter w;
    w.Text("Concentrations in ").Text(UnitNames[unit]).EndLine();
    const std::array<std::pair<const char*, double Cell::*>, 4> tables{{
        {"Correlation coefficient:", &Cell::r},
        {"y axis intersection:", &Cell::a},
        {"Slope of regression line:", &Cell::b},
        {"Number of datapoints for regression:", &Cell::n},
    }};
    const auto name = [&](int i) -> const std::string& { return items.names[static_cast<std::size_t>(i)]; };
    for (const auto& [title, field] : tables) {
        w.EmptyLine();
        w.Line(title);
        for (int j = 1; j <= m; ++j) w.Tab(8 * j).Text(name(j));
        w.EndLine();
        for (int i = 1; i <= m; ++i) {
            w.Text(name(i));
            for (int j = i; j <= m; ++j)
                w.Tab(8 * j).Text(FormatBySize(cells[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)].*field));
            w.EndLine();
        }
    }
    ShowReport(w, scratchPath, HandOver::Replace, report_procedure::Correlation);
}

}  // namespace tembrel
