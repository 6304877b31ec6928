#include "phreeqc/ResultSave.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>

#include "base/NumberText.h"
#include "chemistry/RedoxConversion.h"
#include "chemistry/WellKnownCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordBlocks.h"
#include "database/RecordTable.h"
#include "platform/UserInterface.h"
#include "records/ListLineText.h"

namespace tembrel {
namespace {

constexpr double DefaultTemperature = 25;  // PHREEQC's, when a row has none
constexpr std::size_t RunBytes = 1u << 20;

bool present(float v) { return !std::isnan(v); }

std::optional<float> storable(double v) {
    if (!(v > -998 && v <= static_cast<double>(FLT_MAX))) return std::nullopt;
    return static_cast<float>(v);
}

// Keeps the messages of the database layer while the records are written, passing everything
// else on, so that a failed write ends in one message that names the record.
class HeldMessages final : public UserInterface {
public:
    explicit HeldMessages(UserInterface& next) : next_(next) {}
    int MsgBox(const ShownText& text, int style, const std::string&) override {
        if (!held.empty()) held += ShownText("; ");
        held += text;
        return DefaultAnswer(style);
    }
    std::optional<std::string> InputBox(const std::string& p, const std::string& t, const std::string& d) override {
        return next_.InputBox(p, t, d);
    }
    std::optional<std::string> FileDialog(const FileDialogRequest& r) override { return next_.FileDialog(r); }
    std::optional<std::uint32_t> ColorDialog(std::uint32_t c) override { return next_.ColorDialog(c); }
    std::optional<FontChoice> FontDialog(const FontChoice& f, bool c) override { return next_.FontDialog(f, c); }
    bool PrinterDialog(int flags) override { return next_.PrinterDialog(flags); }
    void ProgressStage(const std::string& text) override { next_.ProgressStage(text); }
    void ProgressValue(int percent) override { next_.ProgressValue(percent); }
    void ProgressDone() override { next_.ProgressDone(); }
    void SetBusy(bool busy) override { next_.SetBusy(busy); }
    void Beep() override { next_.Beep(); }

    ShownText held;

private:
    UserInterface& next_;
};

std::string number(long long n) { return PlainNumberText(n); }

// Writes records in runs of neighbours, each run one whole-record write, through one buffer kept
// for the next save (a save of every record then faults in no fresh pages); the list lines of
// the records written are made anew from the bytes written.
class RunWriter {
public:
    RunWriter(std::size_t length, const ListLayout& layout) : length_(length), layout_(layout) {}

    // Room for record n at the end of the run, after writing the run when n does not follow it
    // or it is full; null once a write failed.
    char* Begin(int n, bool fresh) {
        std::string& run = run_;
        if (!numbers_.empty() && (n != numbers_.back() + 1 || run.size() + length_ > RunBytes) && !Flush())
            return nullptr;
        if (Failed != 0) return nullptr;
        numbers_.push_back(n);
        fresh_.push_back(fresh ? 1 : 0);
        run.resize(run.size() + length_);
        return run.data() + run.size() - length_;
    }
    // Writes the run; false, with Failed set to its first record, when it could not be written.
    bool Flush() {
        std::string& run = run_;
        if (numbers_.empty()) return Failed == 0;
        if (!SaveRecords(numbers_.front(), run)) {
            Failed = numbers_.front();
            numbers_.clear();
            return false;
        }
        RecordTable& table = Records().RecordTable;
        for (std::size_t k = 0; k < numbers_.size(); ++k) {
            const int n = numbers_[k];
            RecordEntry& entry = table[n];
            if (fresh_[k]) {
                entry.ListState = list_state::Selected;
                entry.GroupNumber = 0;
            }
            FormatListLine(layout_, n, std::string_view(run).substr(k * length_, length_), entry.GroupNumber,
                           table.ListTextToChange(n));
        }
        Written += static_cast<int>(numbers_.size());
        numbers_.clear();
        fresh_.clear();
        run.clear();
        return true;
    }

    int Failed = 0;  // the first record of the run that could not be written
    int Written = 0;

private:
    // The records of the run not yet written.
    std::string run_;
    std::size_t length_;
    const ListLayout& layout_;
    std::vector<int> numbers_;
    std::vector<char> fresh_;
};

void patch(char* record, int firstValueParameter, const std::vector<PlannedValue>& values) {
    for (const PlannedValue& v : values) {
        const SlotBytes slot = EncodeSlot(ValueSlot{0, v.Value});
        std::copy(slot.begin(), slot.end(),
                  record + HeaderLength + static_cast<std::ptrdiff_t>(v.Code - firstValueParameter) * SlotLength);
    }
}

}  // namespace

int SavePlan::Samples() const {
    std::vector<int> records;
    for (const PlannedRow& r : Rows)
        if (r.Link.Kind == LinkKind::Record) records.push_back(r.Link.Record);
    std::sort(records.begin(), records.end());
    return static_cast<int>(std::unique(records.begin(), records.end()) - records.begin());
}

int SavePlan::NewSamples() const {
    return static_cast<int>(
        std::count_if(Rows.begin(), Rows.end(), [](const PlannedRow& r) { return r.Link.Kind == LinkKind::New; }));
}

SavePlan PlanResultSave(const SelectedOutput& file, const std::vector<RowLink>& links, const ResultColumns& columns,
                        const DatabaseState& db, const WellKnownCodeSet& known) {
    SavePlan plan;
    const int firstResult = db.ParameterGroups[group::PhreeqcDescription].First;
    for (std::size_t r = 0; r < file.Rows.size() && r < links.size(); ++r) {
        const RowLink& link = links[r];
        if (link.Kind == LinkKind::None) continue;
        PlannedRow row{r, link, {}};
        const bool fresh = link.Kind == LinkKind::New;
        for (int c = result_column::Temp; c < columns.Count() && c < file.Columns; ++c) {
            const int code = columns.Columns[static_cast<std::size_t>(c)].Code;
            const float v = file.Value(r, c);
            if (!present(v) || !db.IsValueCode(code)) continue;
            if (code >= firstResult) {
                row.Values.push_back({code, v});
                continue;
            }
            if (!fresh || code == known.EH) continue;  // Eh comes from pe below
            const float fmw = db.Parameters[static_cast<std::size_t>(code)].FMW;
            const bool mass = code != known.PE && code != known.TWA && code != known.PH && fmw > 0;
            if (std::optional<float> stored = storable(mass ? static_cast<double>(v) * 1000.0 * fmw : v))
                row.Values.push_back({code, *stored});
        }
        const float pe = file.Value(r, result_column::Pe);
        if (fresh && db.IsValueCode(known.EH) && present(pe)) {
            const float t = file.Value(r, result_column::Temp);
            if (std::optional<double> eh = PeToEh(pe, present(t) ? t : DefaultTemperature))
                if (std::optional<float> stored = storable(*eh)) row.Values.push_back({known.EH, *stored});
        }
        if (fresh || !row.Values.empty()) plan.Rows.push_back(std::move(row));
    }
    return plan;
}

SaveOutcome SaveResults(const SavePlan& plan, const NewSampleTexts* newSamples, double today) {
    SaveOutcome out;
    out.NewRecord.assign(plan.Rows.size(), 0);
    DatabaseState& db = Database();
    RecordTable& table = Records().RecordTable;
    const int inFile = table.Count();

    // Which record each row writes: the linked one, or a deleted slot, or one past the end.
    struct Target {
        int n;
        std::size_t row;
    };
    std::vector<Target> targets;
    int nextDeleted = 1, appended = 0;
    for (std::size_t i = 0; i < plan.Rows.size(); ++i) {
        const PlannedRow& row = plan.Rows[i];
        if (row.Link.Kind == LinkKind::Record) {
            targets.push_back({row.Link.Record, i});
            continue;
        }
        if (newSamples == nullptr) continue;
        while (nextDeleted <= inFile && table[nextDeleted].ListState != list_state::Deleted) ++nextDeleted;
        const int n = nextDeleted <= inFile ? nextDeleted++ : inFile + ++appended;
        out.NewRecord[i] = n;
        targets.push_back({n, i});
    }
    if (!RoomForRecords(inFile, appended)) return out;
    // Rows of one record keep their file order: the later one's values stand.
    std::stable_sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) { return a.n < b.n; });

    const ListLayout layout = CurrentListLayout();
    ShownText why;
    int failed = 0, written = 0;
    {
        UserInterfaceSlot::Scope<HeldMessages> scope(std::make_unique<HeldMessages>(ui()));
        RecordWriteBatch batch;
        RunWriter writer(static_cast<std::size_t>(db.RecordLength()), layout);
        std::size_t t = 0;
        // Record n from its stored bytes (none for a record past the end) with every row's values.
        auto take = [&](int n, std::string_view stored) {
            const PlannedRow& first = plan.Rows[targets[t].row];
            const bool fresh = first.Link.Kind == LinkKind::New;
            char* record = writer.Begin(n, fresh);
            if (record == nullptr) return false;
            if (fresh) {
                SampleHeader header;
                header.SAMPLEID = newSamples->SampleID;
                header.SITE = newSamples->Site;
                header.Location = newSamples->Location;
                header.COMMENT = newSamples->Comment;
                header.DATE = today;
                header.DBINDEX = static_cast<std::int16_t>(n);
                const std::string bytes = EncodeFreshRecord(header, db.ValueSlotCount());
                bytes.copy(record, bytes.size());
            } else {
                stored.copy(record, stored.size());
            }
            for (; t < targets.size() && targets[t].n == n; ++t)
                patch(record, db.FirstValueParameter, plan.Rows[targets[t].row].Values);
            return true;
        };
        const auto stored =
            std::find_if(targets.rbegin(), targets.rend(), [&](const Target& x) { return x.n <= inFile; });
        if (!targets.empty() && targets.front().n <= inFile)
            ForEachRecord(targets.front().n, stored->n, [&](int n, std::string_view record) {
                return t >= targets.size() || targets[t].n != n || take(n, record);
            });
        if (writer.Failed == 0 && t < targets.size() && targets[t].n <= inFile) {
            // The file no longer holds the record whole (cut short by another program).
            failed = targets[t].n;
            why = "it could not be read";
        }
        while (failed == 0 && writer.Failed == 0 && t < targets.size()) take(targets[t].n, {});
        if (failed == 0) writer.Flush();
        if (writer.Failed != 0) failed = writer.Failed;
        if (!batch.Finish("sub", "BT_Save_Click") && failed == 0) failed = -1;
        written = writer.Written;
        if (why.empty()) why = scope->held.empty() ? ShownText("it could not be written") : scope->held;
    }
    out.Written = written;
    if (failed != 0) {
        const std::string what = failed > 0 ? "record " + number(failed) : "the database";
        const std::string before = written == 0 ? std::string("Nothing was written.")
                                                : number(written) + (written == 1 ? " record" : " records") +
                                                      " before it hold their results; the others are unchanged.";
        Message("The results could not be saved into " + what + ": " + why + "\n" + before, mb::Exclamation);
        for (int& n : out.NewRecord)
            if (failed > 0 && n >= failed) n = 0;
        return out;
    }
    out.Saved = true;
    return out;
}

}  // namespace tembrel
