#include "reports/SampleComparison.h"

#include <algorithm>
#include <cmath>

#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/Regression.h"
#include "chemistry/Statistics.h"
#include "database/DatabaseFile.h"
#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"
#include "records/ListBoxView.h"
#include "records/ListedRecords.h"
#include "records/TextWindows.h"
#include "reports/OnceEachMessage.h"
#include "reports/ParameterBox.h"
#include "reports/ReportOutput.h"

namespace tembrel {
namespace {

// The main sample's values; false when the user stops at one it lacks.
bool mainValues(int record, const ParameterItems& items, std::vector<double>& values) {
    values.assign(1, 0.0);
    for (int i = 1; i <= items.Count(); ++i) {
        const int code = items.codes[static_cast<std::size_t>(i)];
        const double v = Element(record, code);
        values.push_back(v);
        if (v >= MissingBound) continue;
        std::string label = items.names[static_cast<std::size_t>(i)];
        GetElLabel(code, label);
        if (Message("Main sample contains no " + label + " value\rContinue anyways ?", mb::YesNo | mb::Exclamation) !=
            vbYes)
            return false;
    }
    return true;
}

// The record's Location as the pass read it (empty when the record could not be read).
std::string locationOf(const RecordView& view) {
    if (!view.HasHeader()) return {};
    return TrimBlanks(CutAtNul(view.Bytes().substr(header_offset::Location, 30)));
}

void writeComparison(ReportWriter& w, const std::string& parameters, const std::vector<ComparedSample>& samples) {
    w.Text("Used Parameters: ").Text(parameters).EndLine();
    w.EmptyLine();
    w.Text("Location").Tab(20).Text("Index").Tab(35).Text("Corr Coeff").Tab(50).Text("Euclidean").Tab(65).Text("Points used").EndLine();
    w.Tab(50).Text("distance").Tab(65).Text("for correlation").EndLine();
    for (const ComparedSample& s : samples) {
        w.Text(s.location).Tab(20).Formatted(s.record, "####").Tab(35).Formatted(s.r, "#0.0##");
        w.Tab(50).Formatted(s.distance, "######0.0##").Tab(65).Formatted(s.points, "0").EndLine();
    }
}

}  // namespace

std::optional<std::vector<ComparedSample>> CompareWithList(const CompareRequest& request) {
    ParameterItems items;
    if (!SplitParameterList(request.parameters, items)) return std::nullopt;
    std::vector<double> main;
    if (!mainValues(request.mainRecord, items, main)) return std::nullopt;
    const int lines = LineCount(), m = items.Count();

    // Each line's result, or none when the regression failed.
    std::vector<std::optional<ComparedSample>> byLine(static_cast<std::size_t>(lines) + 1);
    std::vector<double> values(main.size());
    ListedRecords listed(Records().ListOrder, lines);
    listed.ForEach([&](int line, const RecordView& view) {
        double squares = 0;
        for (int i = 1; i <= m; ++i) {
            values[static_cast<std::size_t>(i)] = view.Element(items.codes[static_cast<std::size_t>(i)]);
            const double d = main[static_cast<std::size_t>(i)] - values[static_cast<std::size_t>(i)];
            squares += d * d;
        }
        ComparedSample s{view.Number(), locationOf(view), 0, std::sqrt(squares / m), 0};
        double a = 0, b = 0, pairs = 0;
        if (!LinearRegression(main, values, a, b, s.r, pairs)) return;
        s.points = static_cast<int>(pairs);
        byLine[static_cast<std::size_t>(line)] = s;
    });

    std::vector<ComparedSample> samples;
    for (int p = 1; p <= lines; ++p) {
        const auto& s = byLine[static_cast<std::size_t>(p)];
        if (!s) continue;
        samples.push_back(*s);
        if (request.selectFrom && s->r >= *request.selectFrom) {
            ListBox().Selected[static_cast<std::size_t>(p)] = 1;
            SetLineState(p, list_state::Selected);
        }
    }
    std::stable_sort(samples.begin(), samples.end(), [](const ComparedSample& x, const ComparedSample& y) { return x.r > y.r; });
    return samples;
}

void CompareOutput(const CompareRequest& request, const std::string& scratchPath) {
    const GraphModeScope reporting("S");
    TextDocument* window = TextWindow(NewTextScreen());
    if (!window) return;
    window->SetCaption("Compare sample" + SignedNumberText(static_cast<double>(request.mainRecord)) + " to activ records...");
    const BusyPointer busy;
    const OnceEachMessage once;
    const std::optional<std::vector<ComparedSample>> samples = CompareWithList(request);
    if (request.selectFrom) ListBoxWindow().SelectionChanged();
    if (!samples) return;
    ReportWriter w;
    writeComparison(w, request.parameters, *samples);
    ShowReport(w, scratchPath, HandOver::Replace, report_procedure::Compare);
}

}  // namespace tembrel
