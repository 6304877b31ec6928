#include "reports/DataListing.h"

#include <array>

#include "base/ByteCodec.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "base/TextCodec.h"
#include "database/DatabaseState.h"
#include "database/SampleText.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"
#include "records/TextWindows.h"
#include "reports/GeneralOutput.h"
#include "reports/GeneralReport.h"
#include "reports/ReportOutput.h"
#include "reports/ReportRecord.h"

namespace tembrel {
namespace {

constexpr const char* ListingPattern = "0.000E+00";

// The sum of the values above 0 that a group holds, in the storage unit.
double groupSum(const RecordView& record, const ParameterGroup& g) {
    double sum = 0;
    for (int code = std::max(g.First, 1); code <= g.Last; ++code)
        if (const float v = record.Element(code); v > 0) sum += v;
    return sum;
}

// The heading that opens group g at code, when one does.
void groupHeading(ReportWriter& w, int code, const std::array<double, 5>& sums) {
    const auto& groups = Database().ParameterGroups;
    auto opens = [&](int g) { return code == groups[static_cast<std::size_t>(g)].First; };
    if (opens(group::Cations) && sums[group::Cations] > 0) {
        w.EmptyLine();
        w.Text("   Cations").Tab(35).Text("(mg/l)").Tab(50).Text("(meq/l)").EndLine();
    } else if (opens(group::Anions) && sums[group::Anions] > 0) {
        w.EmptyLine();
        w.Text("   Anions").Tab(35).Text("(mg/l)").Tab(50).Text("(meq/l)").EndLine();
    } else if (opens(group::Uncharged) && sums[group::Uncharged] > 0) {
        w.EmptyLine();
        w.Text("   Uncharged").Tab(35).Text("(mg/l)").EndLine();
    } else if (opens(group::Varia)) {
        w.EmptyLine();
    }
}

// The code's text: a header field trimmed, or the stored value in trimmed Str form; empty for a
// blank field or a missing value.
void codeText(const RecordView& record, const SampleHeader& header, int code, std::string& text) {
    if (code < Database().FirstValueParameter) {
        GetHeaderParam(code, header, text);
        text = TrimBlanks(text);
        return;
    }
    const float value = record.Element(code);
    if (value <= -998) {
        text.clear();
        return;
    }
    text = SignedNumberText(value);
    if (!text.empty() && text[0] == ' ') text.erase(0, 1);
}

}  // namespace

void WriteRecordBlock(ReportWriter& w, const RecordView& record) {
    const DatabaseState& db = Database();
    const auto& groups = db.ParameterGroups;
    const SampleHeader header = DecodeHeader(record.Bytes().data());
    std::array<double, 5> sums{};
    for (int g : {group::Cations, group::Anions, group::Uncharged})
        sums[static_cast<std::size_t>(g)] = groupSum(record, groups[static_cast<std::size_t>(g)]);
    const int firstIon = groups[group::Cations].First, lastIon = groups[group::Anions].Last;
    std::string text;
    for (int code = 1; code <= db.ParameterCount; ++code) {
        groupHeading(w, code, sums);
        codeText(record, header, code, text);
        if (text.empty()) continue;
        const ParameterDef& p = db.Parameters[static_cast<std::size_t>(code)];
        w.Text("   ").Text(p.Label).Tab(35);
        if (code < firstIon || code > lastIon || firstIon < 1) {
            w.Text(text).EndLine();
            continue;
        }
        const double mgPerL = Val(text);
        w.Formatted(mgPerL, ListingPattern).Tab(50);
        if (p.FMW > 0 && p.Charge > 0) w.Formatted(mgPerL / p.FMW * p.Charge, ListingPattern);
        w.EndLine();
    }
    w.EmptyLine();
}

bool PrintRecord(ReportWriter& report, int record) {
    ReportRecord read;
    if (!read.Read(record, report_procedure::PrintRecord)) return false;
    WriteRecordBlock(report, read.View());
    return true;
}

bool WriteDataListing(ReportWriter& w) {
    w.Text("Database: ").Text(Utf8ToCp1252(Database().DatabasePath)).EndLine();
    w.EmptyLine();
    const std::string dashes = "   " + std::string(60, '-');
    int selected = 0;
    for (int line = 1; line <= LineCount(); ++line) selected += LineSelected(line) ? 1 : 0;
    ReportRecord read;
    for (int line = 1, done = 0; line <= LineCount(); ++line) {
        if (!LineSelected(line)) continue;
        if (!read.Read(RecordOfLine(line), report_procedure::PrintAllData)) return false;
        const std::size_t before = w.FileBytes().size();
        WriteRecordBlock(w, read.View());
        w.Line(dashes);
        // The first block tells how long the listing will be, give or take a quarter.
        if (++done == 1) w.Reserve(w.FileBytes().size() + (w.FileBytes().size() - before) * 5 / 4 * (selected - 1));
    }
    return true;
}

void PrintAllData(const std::string& scratchPath) {
    ReportWriter w;
    if (!WriteDataListing(w)) return;
    if (!WriteReportFile(w, scratchPath, report_procedure::PrintAllData)) return;
    if (!NewPrintForm(scratchPath)) Message("Unsufficient memory, try to select fewer samples", mb::Exclamation);
}

void PrintRecordWithCalculatedValues(int record, const std::string& scratchPath) {
    ReportWriter w;
    if (!PrintRecord(w, record)) return;
    // A listing window on a file that could not be written would show an older report.
    if (!WriteReportFile(w, scratchPath, report_procedure::PrintRecord)) return;
    NewPrintForm(scratchPath);
    General_Output(record, general_mode::Appended, scratchPath);
}

}  // namespace tembrel
