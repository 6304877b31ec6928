#include "reports/SampleMixing.h"

#include <cmath>
#include <limits>
#include <vector>

#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/Statistics.h"
#include "database/DatabaseFile.h"
#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "platform/UserInterface.h"
#include "records/ListLineText.h"
#include "reports/NewReportRecords.h"
#include "reports/ReportOutput.h"

namespace tembrel {
namespace {

constexpr const char* TablePattern = "#####0.0##";
constexpr const char* OptimizedPattern = "#####.###";
constexpr int SearchSteps = 50;  // f = k / 50

// One parameter of both samples, as mixed: the pH as hydrogen-ion activity.
struct Pair {
    int code = 0;
    std::string name;
    bool ph = false;
    double c1 = MissingValue, c2 = MissingValue;  // stored (pH as pH)
    bool BothPresent() const { return c1 > MissingBound && c2 > MissingBound; }
    double Mixed(double f) const {
        if (!ph) return f * c1 + (1 - f) * c2;
        const double activity = f * std::pow(10.0, -c1) + (1 - f) * std::pow(10.0, -c2);
        return activity > 0 ? -std::log10(activity) : MissingValue;
    }
};

std::vector<Pair> pairsOf(const MixRequest& request) {
    const int ph = Chemistry().WellKnownCodes.PH;
    std::vector<Pair> pairs;
    for (int i = 1; i <= request.items.Count(); ++i) {
        Pair p;
        p.code = request.items.codes[static_cast<std::size_t>(i)];
        p.name = request.items.names[static_cast<std::size_t>(i)];
        p.ph = ph > 0 && p.code == ph;
        p.c1 = Element(request.sample1, p.code);
        p.c2 = Element(request.sample2, p.code);
        pairs.push_back(p);
    }
    return pairs;
}

std::string listText(int record) {
    std::string text = Records().RecordTable.Count() >= record && record > 0 ? Records().RecordTable[record].ListText() : "";
    if (text.empty()) BuildRecListString(record, text);
    return text;
}

ReportRecordDraft mixtureRecord(const MixRequest& request, double f, const char* location) {
    ReportRecordDraft draft;
    draft.header.SITE = FormatNumber(f, "0 %") + SignedNumberText(static_cast<double>(request.sample1));
    draft.header.Location = location;
    draft.header.REFERENCE = SignedNumberText(static_cast<double>(request.sample1)) + "/" +
                             SignedNumberText(static_cast<double>(request.sample2));
    draft.unit = 1;
    return draft;
}

void simpleMixing(const MixRequest& request, ReportWriter& w, std::vector<ReportRecordDraft>& drafts) {
    const int steps = request.steps;
    w.Text("Solution 1: ").Text(listText(request.sample1)).EndLine();
    w.Text("Solution 2: ").Text(listText(request.sample2)).EndLine();
    w.EmptyLine();
    w.EmptyLine();
    w.Line("Percentage of solution 1 in target solution:");
    w.EmptyLine();
    const int last = 12 * steps + 24;
    w.Text("Sol 1").Tab(12).Text("1.0");
    for (int j = 1; j <= steps; ++j) w.Tab(12 * j + 12).Formatted(StepFraction(request, j), "0.00");
    w.Tab(last).Text("0.0").EndLine();
    w.Text("Sol 2").Tab(12).Text("0.0");
    for (int j = 1; j <= steps; ++j) w.Tab(12 * j + 12).Formatted(1 - StepFraction(request, j), "0.00");
    w.Tab(last).Text("1.0").EndLine();
    w.EmptyLine();
    if (request.save)
        for (int j = 1; j <= steps; ++j) drafts.push_back(mixtureRecord(request, StepFraction(request, j), "Mixed"));
    for (const Pair& p : pairsOf(request)) {
        if (!p.BothPresent()) continue;
        w.Text(p.name).Tab(12).Formatted(p.c1, TablePattern);
        for (int j = 1; j <= steps; ++j) {
            const double mixed = p.Mixed(StepFraction(request, j));
            w.Tab(12 * j + 12);
            if (mixed > MissingBound) w.Formatted(mixed, TablePattern);
            if (request.save) drafts[static_cast<std::size_t>(j - 1)].values.emplace_back(p.code, static_cast<float>(mixed));
        }
        w.Tab(last).Formatted(p.c2, TablePattern).EndLine();
    }
}

// The search: f = k / 50 for k = 1, 2, ... while the mean square difference from the observed
// values falls; 0 when no parameter can be compared at any fraction.
double bestFraction(const std::vector<Pair>& pairs, const std::vector<double>& observed) {
    double best = 1e24, found = 0;
    for (int k = 1; k <= SearchSteps; ++k) {
        const double f = static_cast<double>(k) / SearchSteps;
        double sum = 0;
        int count = 0;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            if (!pairs[i].BothPresent()) continue;
            // The search compares the pH as pH.
            const double x = f * pairs[i].c1 + (1 - f) * pairs[i].c2;
            if (observed[i] <= 0 || x <= 0) continue;
            sum += (observed[i] - x) * (observed[i] - x);
            ++count;
        }
        const double error = count > 0 ? sum / count : std::numeric_limits<double>::infinity();
        if (!(error < best)) break;
        best = error;
        found = f;
    }
    return found;
}

bool optimizedMixing(const MixRequest& request, ReportWriter& w, std::vector<ReportRecordDraft>& drafts) {
    const std::vector<Pair> pairs = pairsOf(request);
    std::vector<double> observed;
    for (const Pair& p : pairs) observed.push_back(Element(request.observed, p.code));
    const double f = bestFraction(pairs, observed);
    if (f <= 0) {
        Message("No parameter of the list can be compared with the observed sample, so no mixing proportion was found.",
                mb::Exclamation);
        return false;
    }
    w.Text("Sample 1                 :").Text(listText(request.sample1)).EndLine();
    w.Text("Sample 2                 :").Text(listText(request.sample2)).EndLine();
    w.Text("Optimized sample         :").Text(listText(request.observed)).EndLine();
    w.Text("Contribution of sample 1 : ").Formatted(f, "0 %").EndLine();
    w.EmptyLine();
    w.Text("mg/l").Tab(10).Text("Sample 1").Tab(20).Text("Sample 2").Tab(30).Text("Sample 3").Tab(40).Text("Optimized").EndLine();
    if (request.save) drafts.push_back(mixtureRecord(request, f, "Optimized"));
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const Pair& p = pairs[i];
        if (p.c1 <= 0 || p.c2 <= 0) continue;
        const double mixed = p.Mixed(f);
        w.Text(p.name).Tab(10).Formatted(p.c1, OptimizedPattern).Tab(20).Formatted(p.c2, OptimizedPattern);
        w.Tab(30).Formatted(observed[i], OptimizedPattern).Tab(40).Formatted(mixed, OptimizedPattern).EndLine();
        if (request.save) drafts.back().values.emplace_back(p.code, static_cast<float>(mixed));
    }
    return true;
}

}  // namespace

double StepFraction(const MixRequest& request, int j) {
    const double increment = request.steps > 1 ? (request.end - request.start) / (request.steps - 1) : 0.0;
    return request.start + (j - 1) * increment;
}

void MixSamples(const MixRequest& request, const std::string& scratchPath) {
    ReportWriter w;
    std::vector<ReportRecordDraft> drafts;
    {
        const GraphModeScope selecting("SELECTING");
        if (request.observed > 0) {
            if (!optimizedMixing(request, w, drafts)) return;
        } else {
            simpleMixing(request, w, drafts);
        }
        if (const int failed = StoreReportRecords(drafts); failed > 0)
            Message(PlainNumberText(static_cast<long long>(failed)) + " of " +
                        PlainNumberText(static_cast<long long>(drafts.size())) +
                        " mixtures were not stored as records: the database cannot take new records.",
                    mb::Exclamation);
    }
    ShowReport(w, scratchPath, HandOver::Replace, report_procedure::Mixing);
}

}  // namespace tembrel
