#include "records/AsciiImport.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/ByteCodec.h"
#include "base/DateText.h"
#include "base/NumberText.h"
#include "chemistry/ParameterPickers.h"
#include "chemistry/RecordQuantities.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/DateCorrection.h"
#include "database/RecordTable.h"
#include "database/RecordView.h"
#include "database/ReplacedFiles.h"
#include "database/SampleText.h"
#include "database/UnitFactor.h"
#include "database/ValueText.h"
#include "platform/UserInterface.h"
#include "records/ListedRecords.h"
#include "records/RecordList.h"

namespace tembrel {
namespace {

constexpr const char* TimeCorrectionText =
    "is not a valid time according to the current system settings. Please enter a valid or blank time literal in "
    "the field below and press OK. Press Cancel to stop the import procedure";

bool cancelled() {
    Message("The import procedure has been cancelled by user request", mb::Exclamation);
    return false;
}

std::string number(long long n) { return SignedNumberText(static_cast<double>(n)); }

// What a column does to a record, worked out once from its code and unit.
struct ColumnRule {
    enum Kind { Ignored, DbIndex, Text, Date, Time, Value } kind = Ignored;
    TextFieldPlace text;     // Text: where the field lies in the header
    std::size_t slotAt = 0;  // Value: where the slot lies in the record
    bool ion = false;        // Value: a cation, anion or uncharged parameter
    bool convertible = true;
    float factor = 1;  // Value: from the column's unit into the storage unit
    std::string name;  // line 1's name, for the log
};

std::vector<ColumnRule> columnRules(const ImportFile& file, const ImportPlan& plan) {
    const DatabaseState& db = Database();
    std::vector<std::string_view> names;
    SplitFields(file.NameLine(), plan.ImportCodes.size(), names);
    std::vector<ColumnRule> rules(plan.ImportCodes.size());
    for (std::size_t k = 0; k < rules.size(); ++k) {
        ColumnRule& rule = rules[k];
        if (k < names.size()) rule.name = std::string(names[k]);
        const long code = plan.ImportCodes[k];
        if (code == DbIndexColumn) {
            rule.kind = plan.Overwrite ? ColumnRule::DbIndex : ColumnRule::Ignored;
            continue;
        }
        if (code <= 0 || code > 0x7fff) continue;
        const int c = static_cast<int>(code);
        const HeaderField field = HeaderFieldOf(c);
        if (field == HeaderField::DATE) {
            rule.kind = ColumnRule::Date;
        } else if (field == HeaderField::TIME) {
            rule.kind = ColumnRule::Time;
        } else if (field != HeaderField::None) {
            rule.kind = ColumnRule::Text;
            rule.text = PlaceOfTextField(field);
        } else if (db.IsValueCode(c)) {
            rule.kind = ColumnRule::Value;
            rule.slotAt = static_cast<std::size_t>(HeaderLength + (c - db.FirstValueParameter) * SlotLength);
            rule.ion = ChemPar(c, 2);
            rule.convertible = getFactor(plan.ImportUnits[k], unit::MgPerL, c, rule.factor, 0);
        }
    }
    return rules;
}

// Records applied whole and not yet written, written in runs of consecutive numbers: an import
// of thousands of lines costs a few writes, not one a line.
class PendingRecords {
public:
    explicit PendingRecords(int recordLength) : length_(static_cast<std::size_t>(recordLength)) {}

    // The bytes of record n when it is waiting here.
    const char* Find(int n) const {
        auto at = where_.find(n);
        return at == where_.end() ? nullptr : bytes_.data() + at->second * length_;
    }
    // Takes the record; a record already waiting is replaced. False when a write failed.
    bool Add(int n, const std::string& record) {
        if (auto at = where_.find(n); at != where_.end()) {
            record.copy(bytes_.data() + at->second * length_, length_);
            return true;
        }
        where_.emplace(n, numbers_.size());
        numbers_.push_back(n);
        bytes_ += record;
        return bytes_.size() < FlushBytes || Write();
    }
    // Writes what waits; false when a write failed (the records written before stay written).
    bool Write() {
        std::vector<std::size_t> order(numbers_.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::sort(order.begin(), order.end(),
                  [this](std::size_t a, std::size_t b) { return numbers_[a] < numbers_[b]; });
        const bool inOrder = std::is_sorted(numbers_.begin(), numbers_.end());
        bool ok = true;
        for (std::size_t i = 0; ok && i < order.size();) {
            std::size_t j = i + 1;
            while (j < order.size() && numbers_[order[j]] == numbers_[order[j - 1]] + 1) ++j;
            std::string_view run;
            if (inOrder) {
                run = std::string_view(bytes_).substr(order[i] * length_, (j - i) * length_);
            } else {
                run_.clear();
                for (std::size_t r = i; r < j; ++r) run_.append(bytes_, order[r] * length_, length_);
                run = run_;
            }
            ok = SaveRecords(numbers_[order[i]], run);
            if (ok)
                for (std::size_t r = i; r < j; ++r) markWritten(numbers_[order[r]]);
            i = j;
        }
        numbers_.clear();
        where_.clear();
        bytes_.clear();
        return ok;
    }
    bool WasWritten(int n) const {
        return n >= 0 && static_cast<std::size_t>(n) < written_.size() && written_[static_cast<std::size_t>(n)];
    }
    int Written() const { return writtenCount_; }

private:
    void markWritten(int n) {
        if (static_cast<std::size_t>(n) >= written_.size()) written_.resize(static_cast<std::size_t>(n) + 1, 0);
        writtenCount_ += !written_[static_cast<std::size_t>(n)];
        written_[static_cast<std::size_t>(n)] = 1;
    }

    static constexpr std::size_t FlushBytes = 1u << 20;
    std::size_t length_;
    std::vector<int> numbers_;
    std::unordered_map<int, std::size_t> where_;
    std::string bytes_, run_;
    std::vector<char> written_;
    int writtenCount_ = 0;
};

// A run without a dialog to ask (a fuzz run, a test) stops where it would have to ask.
DateCorrectionQuestion questionOrCancel(const DateCorrectionQuestion& ask) {
    if (ask) return ask;
    return [](const std::string&, const std::string&) { return DateCorrectionAnswer{}; };
}

// A line for the log, with the line and column it concerns, so that the notes of both passes are
// written in file order, and only for lines that were imported.
struct Note {
    enum Kind { OddLine, CorrectedDate, Missing } kind;
    int line;
    int column;  // -1 for what concerns the whole line
    std::string text;
};

// The run goes over the file twice. First in file order: each line's record is settled (the
// out-of-range question), its dates and times read (the correction questions), so the user is
// asked in the order of the file. Then in record order: each record is read once, in blocks, gets
// the lines that name it in file order, and is written back in runs; a scattered import then costs
// a few large reads and writes instead of two system calls a line.
class ImportRun {
public:
    ImportRun(const ImportFile& file, const ImportPlan& plan, DateReplacementList& replacements,
              const ImportHooks& hooks)
        : file_(file),
          plan_(plan),
          replacements_(replacements),
          hooks_(hooks),
          ask_(questionOrCancel(hooks.AskDateCorrection)),
          rules_(columnRules(file, plan)),
          pending_(Database().RecordLength()),
          firstAppend_(static_cast<int>(std::min<std::int64_t>(RecordCount(), MaxRecordCount)) + 1),
          nextAppend_(firstAppend_) {
        for (std::size_t k = 0; k < rules_.size(); ++k)
            if (rules_[k].kind == ColumnRule::DbIndex || rules_[k].kind == ColumnRule::Date ||
                rules_[k].kind == ColumnRule::Time)
                settledColumns_ = k + 1;
    }

    ImportSummary Run();

private:
    enum class LineResult { Done, Stop };
    // First pass.
    LineResult settleLine(int i);
    std::optional<int> target(int i, int fieldCount);
    std::optional<int> existingRecord(std::string_view text) const;
    std::optional<int> appended();
    bool settleDate(std::string_view text, int i, std::size_t k, int n);
    bool settleTime(std::string_view text);
    // Second pass.
    void applyAll(int lines);
    bool startRecord(int n, const RecordView& view);
    void applyLine(int i, int n);
    void applyValue(const ColumnRule& rule, std::string_view text, int i, std::size_t k);
    bool applyPlainValue(const ColumnRule& rule, std::string_view line, std::size_t& position);
    void storeSlot(const ColumnRule& rule, const ValueSlot& slot);
    void setWaterType(int n);
    void finish(int lines);
    void note(Note::Kind kind, int i, int column, std::string text) {
        notes_.push_back(Note{kind, i, column, std::move(text)});
    }
    int fileLine(int i) const { return i + 1; }

    const ImportFile& file_;
    const ImportPlan& plan_;
    DateReplacementList& replacements_;
    const ImportHooks& hooks_;
    DateCorrectionQuestion ask_;
    std::vector<ColumnRule> rules_;
    std::size_t settledColumns_ = 0;  // the columns the first pass reads: up to the last DBINDEX, date or time
    PendingRecords pending_;
    QuantityCalculator calculator_;
    const int firstAppend_;
    int nextAppend_;
    // Settled by the first pass: each line's record (from position 1), and the values of its date
    // and time fields in column order, from settledAt_[i - 1].
    std::vector<int> targets_{0};
    std::vector<double> settled_;
    std::vector<std::size_t> settledAt_{0};
    std::vector<Note> notes_;
    // The second pass's record and where it stands.
    std::string record_;
    int current_ = 0;
    int lastAppended_ = 0;
    bool failed_ = false;
    std::vector<std::string_view> fields_;
    ImportSummary summary_;
};

std::optional<int> ImportRun::existingRecord(std::string_view text) const {
    const std::optional<double> value = ParseNumber(text);
    if (!value || *value != std::floor(*value) || *value < 1 || *value >= nextAppend_) return std::nullopt;
    const int n = static_cast<int>(*value);
    const RecordTable& table = Records().RecordTable;
    if (table.Contains(n) && table[n].ListState == list_state::Deleted) return std::nullopt;
    return n;
}

std::optional<int> ImportRun::appended() {
    if (nextAppend_ > MaxRecordCount) {
        RoomForRecords(nextAppend_ - 1, 1);
        return std::nullopt;
    }
    return nextAppend_++;
}

std::optional<int> ImportRun::target(int i, int fieldCount) {
    if (!plan_.Overwrite) return appended();
    const int at = plan_.DbIndexAt();
    const std::string_view text = at < fieldCount ? fields_[static_cast<std::size_t>(at)] : std::string_view();
    if (std::optional<int> n = existingRecord(text)) return n;
    if (Message("DBIndex of row" + number(i) + " out of range. Record will be appended",
                mb::OKCancel + mb::Exclamation) != vbOK) {
        Message("Error found in row " + number(i), mb::Exclamation);
        return std::nullopt;
    }
    return appended();
}

bool ImportRun::settleDate(std::string_view text, int i, std::size_t k, int n) {
    std::string normalised(text);
    double date = MissingDate;
    if (text.empty()) {
        date = MissingDate;
    } else if (IsValidDate(normalised)) {
        date = ReadDateTime(normalised).value_or(MissingDate);
    } else {
        const std::string found(text);
        if (std::optional<std::string> remembered = replacements_.FindDateReplacement(found)) {
            date = CorrectedDateValue(*remembered);
        } else {
            std::optional<DateCorrectionAnswer> answer = AskDateCorrection(DateCorrectionMessage(found), "Date", ask_);
            if (!answer) return cancelled();
            date = CorrectedDateValue(answer->validString);
            if (answer->Exitmode == date_correction::ReplaceAll)
                replacements_.AddDateReplacement(found, answer->validString);
        }
        note(Note::CorrectedDate, i, static_cast<int>(k), "Date format error in sample " + number(n));
    }
    settled_.push_back(date);
    return true;
}

bool ImportRun::settleTime(std::string_view text) {
    double time = MissingDate;
    if (!text.empty()) {
        if (std::optional<double> read = ReadDateTime(text)) {
            time = *read;
        } else {
            std::optional<DateCorrectionAnswer> answer =
                AskDateCorrection(std::string(text) + " " + TimeCorrectionText, "Time", ask_);
            if (!answer) return cancelled();
            time = CorrectedDateValue(answer->validString);
        }
    }
    settled_.push_back(time);
    return true;
}

ImportRun::LineResult ImportRun::settleLine(int i) {
    const std::size_t columns = rules_.size();
    const int fieldCount = SplitFields(file_.SampleLine(i), settledColumns_, fields_);
    if (fieldCount != static_cast<int>(columns))
        note(Note::OddLine, i, -1,
             "Line " + PlainNumberText(static_cast<long long>(fileLine(i))) + " holds " +
                 PlainNumberText(static_cast<long long>(fieldCount)) + " fields where line 1 names " +
                 PlainNumberText(static_cast<long long>(columns)) + " columns");
    // A line that stops the import is not imported: what it noted is dropped with it.
    const std::optional<int> n = target(i, fieldCount);
    if (!n) return LineResult::Stop;
    for (std::size_t k = 0; k < fields_.size(); ++k) {
        const ColumnRule& rule = rules_[k];
        if (rule.kind == ColumnRule::Date && !settleDate(fields_[k], i, k, *n)) return LineResult::Stop;
        if (rule.kind == ColumnRule::Time && !settleTime(fields_[k])) return LineResult::Stop;
    }
    targets_.push_back(*n);
    settledAt_.push_back(settled_.size());
    return LineResult::Done;
}

// The record n as the lines that name it find it: as the file holds it, or fresh when it is one
// the import appends, or as an earlier line of this import left it. False when it cannot be read.
bool ImportRun::startRecord(int n, const RecordView& view) {
    const auto length = static_cast<std::size_t>(Database().RecordLength());
    if (view.Bytes().size() == length) {
        record_.assign(view.Bytes());
        return true;
    }
    if (n >= firstAppend_ && n > lastAppended_) {
        lastAppended_ = n;
        SampleHeader header;
        header.DBINDEX = static_cast<std::int16_t>(n);
        record_ = EncodeFreshRecord(header, Database().ValueSlotCount());
        return true;
    }
    if (const char* waiting = pending_.Find(n)) {
        record_.assign(waiting, length);
        return true;
    }
    // Written earlier in this import, or a block that could not be read: once more, alone, so
    // that a failing read is reported as every read of a record is.
    RecordRead read(n, calculator_.Layout());
    if (read.View().Bytes().size() != length) return false;
    record_.assign(read.View().Bytes());
    return true;
}

// The slot that a value read from the file becomes in the column, or why it becomes a missing
// value instead.
const char* columnSlot(const ColumnRule& rule, const ValueText& read, ValueSlot& slot) {
    slot = ValueSlot{};
    if (read.Kind == ValueTextKind::Missing) return nullptr;
    if (read.Kind != ValueTextKind::Number) return "is not a number";
    slot = read.Slot;
    if (slot.Qualifier == 0 && slot.Value < 0 && rule.ion) slot = ValueSlot{1, -slot.Value};
    slot.Value *= rule.factor;
    if (!rule.convertible) return "cannot be converted from the column's unit";
    if (!std::isfinite(slot.Value)) return "is too large in the storage unit";
    return nullptr;
}

void ImportRun::storeSlot(const ColumnRule& rule, const ValueSlot& slot) {
    const SlotBytes bytes = EncodeSlot(slot);
    std::memcpy(record_.data() + rule.slotAt, bytes.data(), SlotLength);
}

void ImportRun::applyValue(const ColumnRule& rule, std::string_view text, int i, std::size_t k) {
    ValueSlot slot;
    if (const char* problem = columnSlot(rule, ReadValueText(text, '.'), slot)) {
        slot = ValueSlot{};
        note(Note::Missing, i, static_cast<int>(k),
             "Line " + PlainNumberText(static_cast<long long>(fileLine(i))) + ", column " +
                 PlainNumberText(static_cast<long long>(k + 1)) + " (" + rules_[k].name + "): \"" + std::string(text) +
                 "\" " + problem + "; stored as a missing value");
    }
    storeSlot(rule, slot);
}

// A plain number field is read as it is split, the file's value fields nearly all being plain;
// false, and nothing read, for any other field and for a value the column cannot store.
bool ImportRun::applyPlainValue(const ColumnRule& rule, std::string_view line, std::size_t& position) {
    if (position >= line.size()) return false;
    const std::optional<PlainValueField> field = ReadPlainValueField(line.substr(position));
    ValueSlot slot;
    if (!field || columnSlot(rule, field->value, slot)) return false;
    storeSlot(rule, slot);
    position += field->length + 1;
    return true;
}

void ImportRun::setWaterType(int n) {
    const std::string_view stored = std::string_view(record_).substr(header_offset::WTYPE, 20);
    if (stored.find_first_not_of(' ') != std::string_view::npos) return;
    PutFixed(record_, header_offset::WTYPE, calculator_.WaterTypeOf(RecordView(n, record_, calculator_.Layout())), 20);
}

// Fields that a short line lacks leave the record as it was; a field present and empty clears it.
void ImportRun::applyLine(int i, int n) {
    const std::string_view line = file_.SampleLine(i);
    std::size_t settled = settledAt_[static_cast<std::size_t>(i - 1)];
    std::size_t position = 0;
    for (std::size_t k = 0; k < rules_.size() && position <= line.size(); ++k) {
        const ColumnRule& rule = rules_[k];
        if (rule.kind == ColumnRule::Value && applyPlainValue(rule, line, position)) continue;
        const std::string_view text = ReadValue(line, position);
        switch (rule.kind) {
        case ColumnRule::Ignored:
        case ColumnRule::DbIndex: break;
        case ColumnRule::Text:
            PutFixed(record_, static_cast<std::size_t>(rule.text.offset), text,
                     static_cast<std::size_t>(rule.text.width));
            break;
        case ColumnRule::Date: PutDouble(record_, header_offset::DATE, settled_[settled++]); break;
        case ColumnRule::Time: PutDouble(record_, header_offset::TIME, settled_[settled++]); break;
        case ColumnRule::Value: applyValue(rule, text, i, k); break;
        }
    }
    setWaterType(n);
}

void ImportRun::applyAll(int lines) {
    ListedRecords(targets_, lines).ForEach([&](int i, const RecordView& view) {
        if (failed_) return;
        const int n = targets_[static_cast<std::size_t>(i)];
        if (n != current_) {
            if (current_ != 0 && !pending_.Add(current_, record_)) {
                failed_ = true;
                return;
            }
            current_ = 0;
            if (!startRecord(n, view)) {
                failed_ = true;
                return;
            }
            current_ = n;
        }
        applyLine(i, n);
    });
    if (!failed_ && current_ != 0 && !pending_.Add(current_, record_)) failed_ = true;
    if (!pending_.Write()) failed_ = true;
}

// The counts and the log lines of the lines that were imported, in file order.
void ImportRun::finish(int lines) {
    std::stable_sort(notes_.begin(), notes_.end(), [](const Note& a, const Note& b) {
        return a.line != b.line ? a.line < b.line : a.column < b.column;
    });
    int lastCorrected = 0;
    for (const Note& note : notes_) {
        if (note.line > lines || !pending_.WasWritten(targets_[static_cast<std::size_t>(note.line)])) continue;
        switch (note.kind) {
        case Note::OddLine: ++summary_.OddLines; break;
        case Note::Missing: ++summary_.MissingFields; break;
        case Note::CorrectedDate:
            summary_.CorrectedDates += note.line != lastCorrected;
            lastCorrected = note.line;
            break;
        }
        if (hooks_.WriteLog) hooks_.WriteLog(note.text);
    }
    summary_.Imported = pending_.Written();
}

ImportSummary ImportRun::Run() {
    const int samples = file_.SampleCount();
    if (DatabaseReplaced()) {  // said so
        summary_.Refused = true;
        return summary_;
    }
    if (!DatabaseWritable()) {
        Message("Nothing was imported: the database cannot be written.", mb::Exclamation);
        summary_.Refused = true;
        return summary_;
    }
    if (!plan_.Overwrite && !RoomForRecords(nextAppend_ - 1, samples)) {
        summary_.Refused = true;
        return summary_;
    }
    if (plan_.Overwrite && plan_.DbIndexAt() < 0) {
        summary_.Refused = true;
        return summary_;
    }
    targets_.reserve(static_cast<std::size_t>(samples) + 1);
    settledAt_.reserve(static_cast<std::size_t>(samples) + 1);
    int lines = 0;
    RecordWriteBatch batch;
    {
        Progress progress("Importing record" + number(1), samples);
        for (int i = 1; i <= samples; ++i) {
            // The panel follows the gauge: a status bar repainted for every line would cost more
            // than the import.
            if (i > 1 && 100LL * i / samples != 100LL * (i - 1) / samples)
                progress.Stage("Importing record" + number(i));
            if (settleLine(i) == LineResult::Stop) {
                summary_.Stopped = true;
                break;
            }
            lines = i;
            progress.Step(i);
        }
        applyAll(lines);
    }
    if (!batch.Finish("Sub", "ImportProc")) failed_ = true;
    if (failed_) summary_.Stopped = true;
    finish(lines);
    return summary_;
}

void tellWhatWasImported(const ImportSummary& summary) {
    if (summary.Refused) return;
    const bool reported = summary.MissingFields > 0 || summary.OddLines > 0 || summary.CorrectedDates > 0;
    if (!summary.Stopped && !reported) return;
    auto count = [](int n) { return PlainNumberText(static_cast<long long>(n)); };
    std::string text = summary.Imported == 1 ? std::string("1 sample was imported.")
                                             : count(summary.Imported) + " samples were imported.";
    if (summary.MissingFields > 0)
        text += "\r" + count(summary.MissingFields) + " fields held no number and were stored as missing values.";
    if (summary.OddLines > 0)
        text += "\r" + count(summary.OddLines) + " lines held another number of fields than line 1.";
    if (summary.CorrectedDates > 0) text += "\r" + count(summary.CorrectedDates) + " dates were corrected.";
    if (reported) text += "\rThe details are in the log file.";
    Message(text, summary.Stopped ? mb::Exclamation : mb::Information);
}

}  // namespace

ImportSummary ImportProc(const ImportFile& file, const ImportPlan& plan, DateReplacementList& replacements,
                         const ImportHooks& hooks) {
    // A record deleted since the list was built must not be taken for a live one.
    if (plan.Overwrite) InitIndArr();
    ImportSummary summary = ImportRun(file, plan, replacements, hooks).Run();
    InitIndArr();
    FillRecListArr();
    DataChangedProc();
    tellWhatWasImported(summary);
    return summary;
}

}  // namespace tembrel
