#include "workspace/CompressDatabase.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "base/AtomicFile.h"
#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "chemistry/RecordQuantities.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordBlocks.h"
#include "database/RecordTable.h"
#include "database/RecordView.h"
#include "database/ReplacedFiles.h"
#include "database/SampleRecord.h"
#include "platform/UserInterface.h"
#include "records/ListLineText.h"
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

// What the kept records become: the old number of each, from new number 1 (entry 0 unused), and
// what the opening of the compressed database would make of them (their list lines, one after
// another, and the first that does not describe itself as the program writes records).
struct KeptRecords {
    std::vector<int> old = std::vector<int>(1, 0);
    std::string lines;
    std::vector<std::size_t> lineEnds = std::vector<std::size_t>(1, 0);
    std::string problem;

    int Count() const { return static_cast<int>(old.size()) - 1; }
    std::string_view Line(int n) const {
        const auto k = static_cast<std::size_t>(n);
        return std::string_view(lines).substr(lineEnds[k - 1], lineEnds[k] - lineEnds[k - 1]);
    }
};

// The kept records, written to a temporary file beside the database. The records are read in
// blocks and written in runs of about the same size.
KeptRecords writeCompressed(TemporaryFile& temp) {
    const RecordTable& table = Records().RecordTable;
    // The database is writable, so its file holds no more records than a database can.
    const int count = static_cast<int>(std::min<std::int64_t>(RecordCount(), MaxRecordCount));
    Progress progress("Checking database", count);
    QuantityCalculator calculator;
    const ListLayout layout = CurrentListLayout();
    KeptRecords kept;
    kept.old.reserve(static_cast<std::size_t>(count) + 1);
    kept.lineEnds.reserve(static_cast<std::size_t>(count) + 1);
    std::string line;
    std::string run;
    run.reserve(WriteRun + static_cast<std::size_t>(Database().RecordLength()));
    int next = 1;
    std::string error;
    auto keep = [&](int i, std::string_view bytes) {
        next = i + 1;
        if (!table.Contains(i) || table[i].ListState != list_state::Deleted) {
            const int n = kept.Count() + 1;
            const std::size_t at = run.size();
            appendCleaned(RecordView(i, bytes, calculator.Layout()), n, calculator, run);
            const std::string_view cleaned = std::string_view(run).substr(at);
            FormatListLine(layout, n, cleaned, table.Contains(i) ? table[i].GroupNumber : 0, line);
            kept.lines += line;
            kept.lineEnds.push_back(kept.lines.size());
            if (kept.problem.empty())
                kept.problem =
                    SelfDescriptionProblem(n, GetInteger(cleaned, header_offset::Status), static_cast<std::int16_t>(n));
            kept.old.push_back(i);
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

// The symbol group of each kept record, by its new number from 1.
std::vector<std::int16_t> groupsOf(const KeptRecords& kept) {
    const RecordTable& table = Records().RecordTable;
    std::vector<std::int16_t> groups;
    groups.reserve(kept.old.size());
    for (int n = 1; n <= kept.Count(); ++n) {
        const int old = kept.old[static_cast<std::size_t>(n)];
        groups.push_back(table.Contains(old) ? table[old].GroupNumber : std::int16_t{0});
    }
    return groups;
}

// The record table as the opening of the compressed database makes it: each kept record's entry
// at its new number, listed, none selected, with its line. A kept record's old number is never
// below its new one, so entries move down in place.
void renumberTable(const KeptRecords& kept) {
    RecordTable& table = Records().RecordTable;
    for (int n = 1; n <= kept.Count(); ++n) {
        const int old = kept.old[static_cast<std::size_t>(n)];
        table[n].GroupNumber = table.Contains(old) ? table[old].GroupNumber : std::int16_t{0};
        table[n].ListState = list_state::Listed;
        table.ListTextToChange(n).assign(kept.Line(n));
    }
    table.Resize(kept.Count());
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
    if (DatabaseReplaced() || !confirmed()) return false;
    DatabaseState& db = Database();
    BusyPointer busy;
    KeptRecords kept;
    try {
        if (!DatabaseWritable()) throw Failure{"the database " + ShownPath(db.DatabasePath) + " cannot be written"};
        TemporaryFile temp(db.DatabasePath);
        if (!temp.ok()) throw Failure{"a file beside " + ShownPath(db.DatabasePath) + ": " + temp.error()};
        kept = writeCompressed(temp);
        // The symbol groups of the kept records, under their new numbers, replace the settings
        // file together with the database: both files reach the disk before either name changes,
        // and a failure at any step leaves the two as they were, so they always agree.
        // The copy of the settings made at opening reaches the disk with them.
        std::optional<TemporaryFile> settings;
        std::vector<EarlierFile> earlier;
        if (FileResult prepared = PrepareSettingsWithGroups(groupsOf(kept), settings, earlier); !prepared)
            throw Failure{prepared.error};
        std::vector<Replacement> files;
        if (settings) files.push_back({&*settings, db.SettingsPath});
        files.push_back({&temp, db.DatabasePath});
        const FileResult replaced = CommitTogether(files, earlier);
        if (FileResult copy = OpeningCopyFlushed(earlier); !copy) throw Failure{copy.error};
        if (!replaced) throw Failure{replaced.error};
    } catch (const Failure& failure) {
        ShowError("Sub", "CompressDatabase", failure.description + ". The database was not changed.");
        return false;
    }
    // The new files hold what memory holds but the record numbers: the table takes the new
    // numbers in place instead of the database being loaded again.
    renumberTable(kept);
    if (!TakeBackCompressedDatabase(kept.problem)) {
        CloseDatabaseFile();
        LoadDatabase();
    }
    return true;
}

}  // namespace tembrel
