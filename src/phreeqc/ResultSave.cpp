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

// The records a save writes, in record order, each as its whole bytes.
class RecordImage {
public:
    explicit RecordImage(std::size_t length) : length_(length) {}

    void Add(int n) { numbers_.push_back(n); }
    // Sorts the numbers and makes room for every record.
    void Seal() {
        std::sort(numbers_.begin(), numbers_.end());
        numbers_.erase(std::unique(numbers_.begin(), numbers_.end()), numbers_.end());
        bytes_.assign(numbers_.size() * length_, '\0');
        have_.assign(numbers_.size(), 0);
    }
    char* At(int n) {
        const auto it = std::lower_bound(numbers_.begin(), numbers_.end(), n);
        return bytes_.data() + static_cast<std::size_t>(it - numbers_.begin()) * length_;
    }
    void Put(int n, std::string_view record) {
        record.copy(At(n), length_);
        have_[index(n)] = 1;
    }
    bool Has(int n) const { return std::binary_search(numbers_.begin(), numbers_.end(), n); }
    bool Holds(int n) const { return have_[index(n)] != 0; }
    const std::vector<int>& Numbers() const { return numbers_; }
    std::string_view Run(std::size_t first, std::size_t count) const {
        return std::string_view(bytes_).substr(first * length_, count * length_);
    }

private:
    std::size_t index(int n) const {
        return static_cast<std::size_t>(std::lower_bound(numbers_.begin(), numbers_.end(), n) - numbers_.begin());
    }
    std::size_t length_;
    std::vector<int> numbers_;
    std::string bytes_;
    std::vector<char> have_;
};

// Reads the existing records among the image's into it; the first it cannot read, or 0.
int readExisting(RecordImage& image, const std::vector<int>& existing) {
    if (existing.empty()) return 0;
    ForEachRecord(existing.front(), existing.back(), [&](int n, std::string_view record) {
        if (image.Has(n)) image.Put(n, record);
        return true;
    });
    for (const int n : existing)
        if (!image.Holds(n)) return n;
    return 0;
}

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
    const auto length = static_cast<std::size_t>(db.RecordLength());

    // Which record each row writes: the linked one, or a deleted slot, or one past the end.
    RecordImage image(length);
    std::vector<int> existing;
    int nextDeleted = 1, appended = 0;
    for (std::size_t i = 0; i < plan.Rows.size(); ++i) {
        const PlannedRow& row = plan.Rows[i];
        if (row.Link.Kind == LinkKind::Record) {
            existing.push_back(row.Link.Record);
            image.Add(row.Link.Record);
            continue;
        }
        if (newSamples == nullptr) continue;
        while (nextDeleted <= table.Count() && table[nextDeleted].ListState != list_state::Deleted) ++nextDeleted;
        const int n = nextDeleted <= table.Count() ? nextDeleted++ : table.Count() + ++appended;
        out.NewRecord[i] = n;
        image.Add(n);
    }
    if (!RoomForRecords(table.Count(), appended)) return out;
    image.Seal();
    std::sort(existing.begin(), existing.end());
    if (const int unread = readExisting(image, existing)) {
        Message("The results were not saved: record " + number(unread) + " could not be read. Nothing was written.",
                mb::Exclamation);
        return out;
    }
    for (std::size_t i = 0; i < plan.Rows.size(); ++i) {
        const PlannedRow& row = plan.Rows[i];
        const int n = row.Link.Kind == LinkKind::Record ? row.Link.Record : out.NewRecord[i];
        if (n == 0) continue;
        if (row.Link.Kind == LinkKind::New) {
            SampleHeader header;
            header.SAMPLEID = newSamples->SampleID;
            header.SITE = newSamples->Site;
            header.Location = newSamples->Location;
            header.COMMENT = newSamples->Comment;
            header.DATE = today;
            header.DBINDEX = static_cast<std::int16_t>(n);
            const std::string fresh = EncodeFreshRecord(header, db.ValueSlotCount());
            image.Put(n, fresh);
        }
        patch(image.At(n), db.FirstValueParameter, row.Values);
    }

    // Runs of neighbouring records, each one write; the list lines follow what was written.
    std::vector<char> made(static_cast<std::size_t>(table.Count() + appended) + 1, 0);
    for (const int n : out.NewRecord) made[static_cast<std::size_t>(n)] = 1;
    const std::vector<int>& numbers = image.Numbers();
    const std::size_t perRun = std::max<std::size_t>(1, RunBytes / length);
    const ListLayout layout = CurrentListLayout();
    ShownText why;
    int failed = 0;
    {
        UserInterfaceSlot::Scope<HeldMessages> scope(std::make_unique<HeldMessages>(ui()));
        RecordWriteBatch batch;
        for (std::size_t i = 0; i < numbers.size() && failed == 0;) {
            std::size_t j = i + 1;
            while (j < numbers.size() && j - i < perRun && numbers[j] == numbers[j - 1] + 1) ++j;
            if (!SaveRecords(numbers[i], image.Run(i, j - i))) {
                failed = numbers[i];
                break;
            }
            for (std::size_t k = i; k < j; ++k) {
                const int n = numbers[k];
                RecordEntry& entry = table[n];
                if (made[static_cast<std::size_t>(n)]) {
                    entry.ListState = list_state::Selected;
                    entry.GroupNumber = 0;
                }
                FormatListLine(layout, n, image.Run(k, 1), entry.GroupNumber, table.ListTextToChange(n));
                ++out.Written;
            }
            i = j;
        }
        if (!batch.Finish("sub", "BT_Save_Click") && failed == 0) failed = -1;
        why = scope->held.empty() ? ShownText("it could not be written") : scope->held;
    }
    if (failed != 0) {
        const std::string what = failed > 0 ? "record " + number(failed) : "the database";
        Message("The results could not be saved into " + what + ": " + why + "\n" + number(out.Written) +
                    " records written before hold their results; nothing else was changed.",
                mb::Exclamation);
        for (int& n : out.NewRecord)
            if (failed > 0 && n >= failed) n = 0;
        return out;
    }
    out.Saved = true;
    return out;
}

}  // namespace tembrel
