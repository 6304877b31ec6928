#include "workspace/CompressDatabase.h"

#include <algorithm>
#include <vector>

#include "base/AtomicFile.h"
#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "chemistry/RecordQuantities.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordBlocks.h"
#include "database/RecordView.h"
#include "database/RecordTable.h"
#include "platform/UserInterface.h"
#include "records/RecordList.h"
#include "workspace/LoadDatabase.h"
#include "workspace/SettingsFile.h"

namespace tembrel {
namespace {

// Bytes gathered before they go to the temporary file.
constexpr std::size_t WriteRun = 1u << 20;

bool confirmed() {
    std::string question = std::string("This will physically remove deleted records and reorganize the database.") +
                           "\n" + "Plot configuration files (*.grf) that have been saved with the former database" +
                           "\n" + "might become unusuable" + "\n" + "Do you want to continue ?";
    return Message(question, mb::YesNo + mb::Exclamation) == vbYes;
}

template <class Field>
void cutAtNul(Field& field) {
    std::string_view text = field.view();
    if (text.find('\0') != std::string_view::npos) field = CutAtNul(text);
}

bool isBlank(std::string_view text) { return TrimBlanks(text).empty(); }

struct Failure {
    ShownText description;
};

ShownText writeFailure(const FileResult& written) {
    return "the compressed copy of " + ShownPath(Database().DatabasePath) + ": " + written.error;
}

// Record i's bytes cleaned and renumbered n, appended to target.
void appendCleaned(const RecordView& record, int n, QuantityCalculator& calculator, std::string& target) {
    const std::size_t at = target.size();
    target.append(record.Bytes());
    SampleHeader h = DecodeHeader(target.data() + at);
    cutAtNul(h.SITE);
    cutAtNul(h.Location);
    cutAtNul(h.GEOLOGY);
    cutAtNul(h.LITHOLOGY);
    cutAtNul(h.COMMENT);
    cutAtNul(h.REFERENCE);
    cutAtNul(h.WTYPE);
    cutAtNul(h.PROJECT);
    if (isBlank(h.WTYPE.view())) h.WTYPE = calculator.WaterTypeOf(record);
    h.DBINDEX = static_cast<std::int16_t>(n);
    HeaderBytes bytes = EncodeHeader(h);
    std::copy(bytes.begin(), bytes.end(), target.begin() + static_cast<std::ptrdiff_t>(at));
}

// The kept records, written to a temporary file beside the database; returns the old number of
// each kept record, from new number 1 (entry 0 unused). The records are read in blocks and
// written in runs of about the same size.
std::vector<int> writeCompressed(TemporaryFile& temp) {
    const RecordTable& table = Records().RecordTable;
    // The database is writable, so its file holds no more records than a database can.
    const int count = static_cast<int>(std::min<std::int64_t>(RecordCount(), MaxRecordCount));
    Progress progress("Checking database", count);
    QuantityCalculator calculator;
    std::vector<int> kept(1, 0);
    kept.reserve(static_cast<std::size_t>(count) + 1);
    std::string run;
    run.reserve(WriteRun + static_cast<std::size_t>(Database().RecordLength()));
    int next = 1;
    std::string error;
    auto keep = [&](int i, std::string_view bytes) {
        next = i + 1;
        if (!table.Contains(i) || table[i].ListState != list_state::Deleted) {
            appendCleaned(RecordView(i, bytes, calculator.Layout()), static_cast<int>(kept.size()), calculator, run);
            kept.push_back(i);
            if (run.size() >= WriteRun) {
                if (FileResult written = temp.Write(run); !written) throw Failure{writeFailure(written)};
                run.clear();
            }
        }
        if (i % 5 == 0) progress.Step(i);
        return true;
    };
    if (!ForEachRecord(1, count, keep, &error)) throw Failure{ShownPath(Database().DatabasePath) + ": " + error};
    // A live record that the file holds only in part cannot be kept.
    for (; next <= count; ++next)
        if (!table.Contains(next) || table[next].ListState != list_state::Deleted)
            throw Failure{"record " + PlainNumberText(static_cast<long long>(next)) + " cannot be read"};
    if (FileResult written = temp.Write(run); !written) throw Failure{writeFailure(written)};
    return kept;
}

// Each kept record's entry (list state, list line, symbol group, list position) moves to its new
// number; a new number is never above the old one, so the moves run upwards in place.
void renumberRecordTable(const std::vector<int>& kept) {
    RecordTable& table = Records().RecordTable;
    const int count = static_cast<int>(kept.size()) - 1;
    for (int n = 1; n <= count; ++n) {
        const int old = kept[static_cast<std::size_t>(n)];
        if (old == n) continue;
        table[n] = table.Contains(old) ? std::move(table[old]) : RecordEntry{};
    }
    table.Resize(count);
}

}  // namespace

bool CopyCompressRecord(int i, int n, std::string& target) {
    QuantityCalculator calculator;
    RecordRead read(i, calculator.Layout());
    const RecordView& record = read.View();
    if (record.Bytes().size() < static_cast<std::size_t>(Database().RecordLength())) return false;
    appendCleaned(record, n, calculator, target);
    return true;
}

bool CompressDatabase() {
    if (!confirmed()) return false;
    DatabaseState& db = Database();
    BusyPointer busy;
    std::vector<int> kept;
    try {
        if (!DatabaseWritable()) throw Failure{"the database " + ShownPath(db.DatabasePath) + " cannot be written"};
        TemporaryFile temp(db.DatabasePath);
        if (!temp.ok()) throw Failure{"a file beside " + ShownPath(db.DatabasePath) + ": " + temp.error()};
        kept = writeCompressed(temp);
        if (FileResult replaced = temp.CommitTo(db.DatabasePath); !replaced)
            throw Failure{ShownPath(db.DatabasePath) + ": " + replaced.error};
    } catch (const Failure& failure) {
        ShowError("Sub", "CompressDatabase", failure.description + ". The database was not changed.");
        return false;
    }
    // The database file now holds the kept records; what is known of them moves to their new
    // numbers, and their symbol groups are saved under those numbers before the database is
    // loaded anew.
    renumberRecordTable(kept);
    CloseDatabaseFile();
    if (!WriteDatasetDefaults()) {
        // Memory holds the groups under their new numbers; the settings file still has the old
        // ones, so reading it again would mix them up. They are written when the database closes.
        OpenDatabaseFile(db.DatabasePath);
        InitIndArr();
        FillRecListArr();
        BuildRecList();
        return true;
    }
    LoadDatabase();
    return true;
}

}  // namespace tembrel
