#include "phreeqc/PhreeqcResultImport.h"

#include <charconv>
#include <cmath>

#include "base/AtomicFile.h"
#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "chemistry/ChemistryState.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "phreeqc/PhreeqcTables.h"
#include "platform/UserInterface.h"
#include "records/RecordList.h"

namespace tembrel {
namespace {

constexpr const char* Dash = "\x97";  // an em dash in the files' code page

std::string count(long long n, const char* one, const char* many) {
    return PlainNumberText(n) + " " + (n == 1 ? one : many);
}

std::string valueText(float v) {
    if (std::isnan(v)) return {};
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

std::string joined(const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += (out.empty() ? "" : ", ") + name;
    return out;
}

}  // namespace

PhreeqcResultImport::PhreeqcResultImport()
    : columns_(BuildResultColumns(Database(), Chemistry().WellKnownCodes, PhreeqcNames())) {}

std::optional<std::string> PhreeqcResultImport::ChooseFile(const std::string& proposed) {
    std::string path = proposed.empty() ? std::string("*.pun") : proposed;
    if (!ShowFileDialog("Open PHREEQC Output File", 1, "PUN file|*.pun|Selected output|*.sel|All files|*.*",
                        fd::FileMustExist, fd::Open, path))
        return std::nullopt;
    return path;
}

bool PhreeqcResultImport::Load(const std::string& path) {
    path_.clear();
    file_ = {};
    links_.clear();
    made_.clear();
    BusyPointer busy;
    Progress progress("Importing PHREEQC output file");
    std::string bytes, error;
    if (ReadWholeFile(path, bytes, &error)) {
        file_ = ReadSelectedOutput(bytes, columns_.Count(), [this](std::string_view heading) {
            return MapResultHeading(heading, columns_, PhreeqcNames());
        });
        error = file_.Error;
    }
    if (!error.empty()) {
        file_ = {};
        Message("Error reading PUN file. Please check the file format\n" + ShownPath(path) + ": " + error + ".",
                mb::Exclamation);
        return false;
    }
    path_ = path;
    links_ = LinkRows(file_, Records().RecordTable);
    made_.assign(file_.Rows.size(), 0);
    return true;
}

std::string PhreeqcResultImport::CellText(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0 || column >= columns_.Count()) return {};
    const auto r = static_cast<std::size_t>(row);
    const RowLink& link = links_[r];
    if (column == result_column::Solution) {
        if (link.Kind == LinkKind::None) return Dash;
        if (link.Kind == LinkKind::New) return "new";
        // The record number first: the list line holds it only when the list's columns show it.
        const std::string number = PlainNumberText(static_cast<long long>(link.Record));
        const std::string line = TrimBlanks(Records().RecordTable[link.Record].ListText());
        return line.empty() ? number : number + "  " + line;
    }
    if (column == result_column::Sim) return link.Kind == LinkKind::New || made_[r] ? "Y" : "";
    return valueText(file_.Value(r, column));
}

bool PhreeqcResultImport::ColumnFilled(int column) const {
    if (column < 0 || column >= file_.Columns) return false;
    for (std::size_t r = 0; r < file_.Rows.size(); ++r)
        if (!std::isnan(file_.Value(r, column))) return true;
    return false;
}

bool PhreeqcResultImport::CanSave() const {
    if (!file_.AnyMapped) return false;
    for (const RowLink& link : links_)
        if (link.Kind != LinkKind::None) return true;
    return false;
}

std::string PhreeqcResultImport::StatusText() const {
    if (!Loaded()) return {};
    long linked = 0, fresh = 0;
    for (const RowLink& link : links_) {
        linked += link.Kind == LinkKind::Record;
        fresh += link.Kind == LinkKind::New;
    }
    std::string text = count(RowCount(), "row", "rows") + ": " + PlainNumberText(static_cast<long long>(linked)) +
                       " of samples of the database, " + PlainNumberText(static_cast<long long>(fresh)) + " new, " +
                       PlainNumberText(static_cast<long long>(RowCount() - linked - fresh)) + " not linked.";
    if (!file_.AnyMapped)
        text +=
            " No column matches a parameter of the database, so nothing can be saved: add the results to "
            "the template (File > Preferences > Data Structure).";
    else if (!file_.HasSoln && !file_.HasStep)
        text += " The file has neither a soln nor a step column, so no row names a sample and nothing can be saved.";
    else if (linked + fresh == 0)
        text += " No row names an existing sample or a reaction step, so nothing can be saved.";
    if (!file_.NotImported.empty()) text += " Not imported: " + joined(file_.NotImported) + ".";
    std::vector<std::string> odd;
    if (file_.ShortRows > 0) odd.push_back(count(file_.ShortRows, "short row", "short rows"));
    if (file_.ExtraFields > 0) odd.push_back(count(file_.ExtraFields, "field", "fields") + " beyond the headings");
    if (file_.RefusedFields > 0)
        odd.push_back(count(file_.RefusedFields, "field", "fields") + " holding no number, left empty");
    if (!odd.empty()) text += " " + joined(odd) + ".";
    return text;
}

bool PhreeqcResultImport::Save(const AskNewSamples& askNewSamples, double today) {
    if (!CanSave()) return false;
    // A sample deleted since the file was read gets nothing.
    const RecordTable& table = Records().RecordTable;
    for (RowLink& link : links_)
        if (link.Kind == LinkKind::Record &&
            (!table.Contains(link.Record) || table[link.Record].ListState == list_state::Deleted))
            link = {};
    SavePlan plan = PlanResultSave(file_, links_, columns_, Database(), Chemistry().WellKnownCodes);
    std::optional<NewSampleTexts> texts;
    if (plan.NewSamples() > 0) {
        texts = askNewSamples ? askNewSamples() : std::nullopt;
        if (!texts) std::erase_if(plan.Rows, [](const PlannedRow& r) { return r.Link.Kind == LinkKind::New; });
    }
    const int samples = plan.Samples(), fresh = plan.NewSamples();
    if (samples + fresh == 0) {
        Message("No row of the file holds results for a sample of the database. Nothing was saved.", mb::Information);
        return false;
    }
    const std::string question = "Results go into " + count(samples, "sample", "samples") + "; " +
                                 count(fresh, "new sample is", "new samples are") + " made. Continue?";
    if (AskYesNo(question) != vbYes) return false;
    const SaveOutcome outcome = SaveResults(plan, texts ? &*texts : nullptr, today);
    for (std::size_t i = 0; i < plan.Rows.size(); ++i) {
        if (outcome.NewRecord[i] == 0) continue;
        const std::size_t r = plan.Rows[i].Row;
        links_[r] = {LinkKind::Record, outcome.NewRecord[i]};
        made_[r] = 1;
    }
    if (outcome.Written > 0) DataChangedProc();
    return outcome.Saved;
}

}  // namespace tembrel
