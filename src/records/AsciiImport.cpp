#include "records/AsciiImport.h"

#include <algorithm>
#include <cmath>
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
#include "database/SampleText.h"
#include "database/UnitFactor.h"
#include "database/ValueText.h"
#include "platform/UserInterface.h"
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

// Records parsed whole and not yet written, written in runs of consecutive numbers: an import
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
        std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) { return numbers_[a] < numbers_[b]; });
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
            if (ok) written_ += static_cast<int>(j - i);
            i = j;
        }
        numbers_.clear();
        where_.clear();
        bytes_.clear();
        return ok;
    }
    int Written() const { return written_; }

private:
    static constexpr std::size_t FlushBytes = 1u << 20;
    std::size_t length_;
    std::vector<int> numbers_;
    std::unordered_map<int, std::size_t> where_;
    std::string bytes_, run_;
    int written_ = 0;
};

// A run without a dialog to ask (a fuzz run, a test) stops where it would have to ask.
DateCorrectionQuestion questionOrCancel(const DateCorrectionQuestion& ask) {
    if (ask) return ask;
    return [](const std::string&, const std::string&) { return DateCorrectionAnswer{}; };
}

class ImportRun {
public:
    ImportRun(const ImportFile& file, const ImportPlan& plan, DateReplacementList& replacements,
              const ImportHooks& hooks)
        : file_(file), plan_(plan), replacements_(replacements), hooks_(hooks),
          ask_(questionOrCancel(hooks.AskDateCorrection)), rules_(columnRules(file, plan)),
          pending_(Database().RecordLength()), nextAppend_(static_cast<int>(std::min<std::int64_t>(RecordCount(), MaxRecordCount)) + 1) {}

    ImportSummary Run();

private:
    enum class LineResult { Done, Stop };
    LineResult importLine(int i);
    // The record line i writes, its bytes in record_; nothing when the import stops.
    std::optional<int> target(int i, const std::vector<std::string_view>& fields, int fieldCount);
    std::optional<int> existingRecord(std::string_view text) const;
    std::optional<int> appended();
    bool applyDate(std::string_view text, int n);
    bool applyTime(std::string_view text);
    void applyValue(const ColumnRule& rule, std::string_view text, int i, std::size_t k);
    void setWaterType(int n);
    void note(std::string text) { lineLog_.push_back(std::move(text)); }
    int fileLine(int i) const { return i + 1; }

    const ImportFile& file_;
    const ImportPlan& plan_;
    DateReplacementList& replacements_;
    const ImportHooks& hooks_;
    DateCorrectionQuestion ask_;
    std::vector<ColumnRule> rules_;
    PendingRecords pending_;
    QuantityCalculator calculator_;
    int nextAppend_;
    std::string record_;
    std::vector<std::string_view> fields_;
    std::vector<std::string> lineLog_;
    int lineMissing_ = 0;
    bool lineCorrected_ = false;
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
    const int n = nextAppend_++;
    SampleHeader header;
    header.DBINDEX = static_cast<std::int16_t>(n);
    record_ = EncodeFreshRecord(header, Database().ValueSlotCount());
    return n;
}

std::optional<int> ImportRun::target(int i, const std::vector<std::string_view>& fields, int fieldCount) {
    if (!plan_.Overwrite) return appended();
    const int at = plan_.DbIndexAt();
    const std::string_view text = at < fieldCount ? fields[static_cast<std::size_t>(at)] : std::string_view();
    if (std::optional<int> n = existingRecord(text)) {
        if (const char* waiting = pending_.Find(*n)) {
            record_.assign(waiting, static_cast<std::size_t>(Database().RecordLength()));
            return n;
        }
        RecordRead read(*n, calculator_.Layout());
        if (read.View().Bytes().size() == static_cast<std::size_t>(Database().RecordLength())) {
            record_.assign(read.View().Bytes());
            return n;
        }
    }
    if (Message("DBIndex of row" + number(i) + " out of range. Record will be appended", mb::OKCancel + mb::Exclamation) !=
        vbOK) {
        Message("Error found in row " + number(i), mb::Exclamation);
        return std::nullopt;
    }
    return appended();
}

bool ImportRun::applyDate(std::string_view text, int n) {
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
            std::optional<DateCorrectionAnswer> answer =
                AskDateCorrection(DateCorrectionMessage(found), "Date", ask_);
            if (!answer) return cancelled();
            date = CorrectedDateValue(answer->validString);
            if (answer->Exitmode == date_correction::ReplaceAll)
                replacements_.AddDateReplacement(found, answer->validString);
        }
        note("Date format error in sample " + number(n));
        lineCorrected_ = true;
    }
    PutDouble(record_, header_offset::DATE, date);
    return true;
}

bool ImportRun::applyTime(std::string_view text) {
    double time = MissingDate;
    if (!text.empty()) {
        if (std::optional<double> read = ReadDateTime(text)) {
            time = *read;
        } else {
            std::optional<DateCorrectionAnswer> answer = AskDateCorrection(
                std::string(text) + " " + TimeCorrectionText, "Time", ask_);
            if (!answer) return cancelled();
            time = CorrectedDateValue(answer->validString);
        }
    }
    PutDouble(record_, header_offset::TIME, time);
    return true;
}

void ImportRun::applyValue(const ColumnRule& rule, std::string_view text, int i, std::size_t k) {
    const ValueText read = ReadValueText(text, '.');
    ValueSlot slot;
    const char* problem = nullptr;
    if (read.Kind == ValueTextKind::Number) {
        slot = read.Slot;
        if (slot.Qualifier == 0 && slot.Value < 0 && rule.ion) slot = ValueSlot{1, -slot.Value};
        slot.Value *= rule.factor;
        if (!rule.convertible) problem = "cannot be converted from the column's unit";
        else if (!std::isfinite(slot.Value)) problem = "is too large in the storage unit";
    } else if (read.Kind != ValueTextKind::Missing) {
        problem = "is not a number";
    }
    if (problem) {
        slot = ValueSlot{};
        ++lineMissing_;
        note("Line " + PlainNumberText(static_cast<long long>(fileLine(i))) + ", column " +
             PlainNumberText(static_cast<long long>(k + 1)) + " (" + rules_[k].name + "): \"" + std::string(text) +
             "\" " + problem + "; stored as a missing value");
    }
    const SlotBytes bytes = EncodeSlot(slot);
    record_.replace(rule.slotAt, SlotLength, bytes.data(), SlotLength);
}

void ImportRun::setWaterType(int n) {
    const std::string_view stored = std::string_view(record_).substr(header_offset::WTYPE, 20);
    if (stored.find_first_not_of(' ') != std::string_view::npos) return;
    PutFixed(record_, header_offset::WTYPE, calculator_.WaterTypeOf(RecordView(n, record_, calculator_.Layout())), 20);
}

ImportRun::LineResult ImportRun::importLine(int i) {
    const std::size_t columns = rules_.size();
    const int fieldCount = SplitFields(file_.SampleLine(i), columns, fields_);
    lineLog_.clear();
    lineMissing_ = 0;
    lineCorrected_ = false;
    if (fieldCount != static_cast<int>(columns))
        note("Line " + PlainNumberText(static_cast<long long>(fileLine(i))) + " holds " +
             PlainNumberText(static_cast<long long>(fieldCount)) + " fields where line 1 names " +
             PlainNumberText(static_cast<long long>(columns)) + " columns");
    const std::optional<int> n = target(i, fields_, fieldCount);
    if (!n) return LineResult::Stop;
    // Fields that a short line lacks leave the record as it was; a field present and empty
    // clears it.
    for (std::size_t k = 0; k < fields_.size(); ++k) {
        const ColumnRule& rule = rules_[k];
        const std::string_view text = fields_[k];
        switch (rule.kind) {
        case ColumnRule::Ignored:
        case ColumnRule::DbIndex: break;
        case ColumnRule::Text:
            PutFixed(record_, static_cast<std::size_t>(rule.text.offset), text, static_cast<std::size_t>(rule.text.width));
            break;
        case ColumnRule::Date:
            if (!applyDate(text, *n)) return LineResult::Stop;
            break;
        case ColumnRule::Time:
            if (!applyTime(text)) return LineResult::Stop;
            break;
        case ColumnRule::Value: applyValue(rule, text, i, k); break;
        }
    }
    setWaterType(*n);
    if (!pending_.Add(*n, record_)) return LineResult::Stop;
    summary_.MissingFields += lineMissing_;
    summary_.OddLines += fieldCount != static_cast<int>(columns);
    summary_.CorrectedDates += lineCorrected_;
    if (hooks_.WriteLog)
        for (const std::string& line : lineLog_) hooks_.WriteLog(line);
    return LineResult::Done;
}

ImportSummary ImportRun::Run() {
    const int samples = file_.SampleCount();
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
    RecordWriteBatch batch;
    {
        Progress progress("Importing record" + number(1), samples);
        for (int i = 1; i <= samples; ++i) {
            // The panel follows the gauge: a status bar repainted for every line would cost more
            // than the import.
            if (i > 1 && 100LL * i / samples != 100LL * (i - 1) / samples) progress.Stage("Importing record" + number(i));
            if (importLine(i) == LineResult::Stop) {
                summary_.Stopped = true;
                break;
            }
            progress.Step(i);
        }
        if (!pending_.Write()) summary_.Stopped = true;
    }
    if (!batch.Finish("Sub", "ImportProc")) summary_.Stopped = true;
    summary_.Imported = pending_.Written();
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
