#include "workspace/CompressDatabase.h"

#include <algorithm>
#include <vector>

#include "base/AtomicFile.h"
#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "chemistry/WaterType.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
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

// The kept records, written to a temporary file beside the database; the record table as it
// will be when the file has replaced the database.
RecordTable writeCompressed(TemporaryFile& temp) {
    const RecordTable& table = Records().RecordTable;
    // The database is writable, so its file holds no more records than a database can.
    const int count = static_cast<int>(std::min<std::int64_t>(RecordCount(), MaxRecordCount));
    Progress progress("Checking database", count);
    RecordTable renumbered;
    std::string run;
    int n = 1;
    for (int i = 1; i <= count; ++i) {
        if (table.Contains(i) && table[i].ListState == list_state::Deleted) continue;
        if (!CopyCompressRecord(i, n, run))
            throw Failure{"record " + PlainNumberText(static_cast<long long>(i)) + " cannot be read"};
        renumbered.Resize(n);
        if (table.Contains(i)) renumbered[n] = table[i];
        ++n;
        if (run.size() >= WriteRun) {
            if (FileResult written = temp.Write(run); !written)
                throw Failure{"the compressed copy of " + ShownPath(Database().DatabasePath) + ": " + written.error};
            run.clear();
        }
        if (i % 5 == 0) progress.Step(i);
    }
    if (FileResult written = temp.Write(run); !written)
        throw Failure{"the compressed copy of " + ShownPath(Database().DatabasePath) + ": " + written.error};
    return renumbered;
}

}  // namespace

bool CopyCompressRecord(int i, int n, std::string& target) {
    DatabaseState& db = Database();
    const auto length = static_cast<std::size_t>(db.RecordLength());
    const std::size_t at = target.size();
    target.resize(at + length);
    std::uint64_t offset = static_cast<std::uint64_t>(i - 1) * length;
    if (db.DatabaseFile.Read(offset, target.data() + at, length) < length) {
        target.resize(at);
        return false;
    }
    SampleHeader h = DecodeHeader(target.data() + at);
    cutAtNul(h.SITE);
    cutAtNul(h.Location);
    cutAtNul(h.GEOLOGY);
    cutAtNul(h.LITHOLOGY);
    cutAtNul(h.COMMENT);
    cutAtNul(h.REFERENCE);
    cutAtNul(h.WTYPE);
    cutAtNul(h.PROJECT);
    if (isBlank(h.WTYPE.view())) h.WTYPE = WaterType(i);
    h.DBINDEX = static_cast<std::int16_t>(n);
    HeaderBytes bytes = EncodeHeader(h);
    std::copy(bytes.begin(), bytes.end(), target.begin() + static_cast<std::ptrdiff_t>(at));
    return true;
}

bool CompressDatabase() {
    if (!confirmed()) return false;
    DatabaseState& db = Database();
    BusyPointer busy;
    RecordTable renumbered;
    try {
        if (!DatabaseWritable()) throw Failure{"the database " + ShownPath(db.DatabasePath) + " cannot be written"};
        TemporaryFile temp(db.DatabasePath);
        if (!temp.ok()) throw Failure{"a file beside " + ShownPath(db.DatabasePath) + ": " + temp.error()};
        renumbered = writeCompressed(temp);
        if (FileResult replaced = temp.CommitTo(db.DatabasePath); !replaced)
            throw Failure{ShownPath(db.DatabasePath) + ": " + replaced.error};
    } catch (const Failure& failure) {
        ShowError("Sub", "CompressDatabase", failure.description + ". The database was not changed.");
        return false;
    }
    // The database file now holds the kept records; what is known of them moves to their new
    // numbers, and their symbol groups are saved under those numbers before the database is
    // loaded anew.
    Records().RecordTable = std::move(renumbered);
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
