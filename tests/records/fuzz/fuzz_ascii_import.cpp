// Import files of any bytes, every column assigned by its name: the scan and the import never
// crash, and the database afterwards is still a whole number of records, each naming itself,
// never more than the record limit, the records that were there before unchanged in Append mode.
//
// Input: one byte of switches (bit 0 Overwrite, bits 1-2 the unit of every column, bit 3 Replace
// All rather than Replace at a date question, bit 4 Cancel at a question), then the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFolder.h"
#include "base/AtomicFile.h"
#include "chemistry/ParameterCodeHooks.h"
#include "database/ChemistryHooks.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/TemplateFile.h"
#include "platform/UserInterface.h"
#include "records/AsciiImport.h"
#include "records/ImportAssignment.h"
#include "records/ImportFile.h"

namespace {

using namespace tembrel;

// Runs the ASCII import end to end on fuzz input and aborts as soon as the resulting database file
// breaks a rule. Each run makes a temporary folder with this template as the mask and three
// starting records, opens that database, assigns the columns, plans the import and, when the plan
// allows it, carries it out. The file is then closed and read back as raw bytes for the checks.
// The steps share the global database and record state, so both are reset before and after.
constexpr const char* Template =
    "VERSION 3.6\r\nHEADER\r\n"
    "\"Site\"\t\"SITE\"\t-999\t-999\t-999\t-999\t-999\t-999\t\"\"\t\"Auto\"\t 0\r\n"
    "\"Date\"\t\"DATE\"\t-999\t-999\t-999\t-999\t-999\t-999\t\"\"\t\"Auto\"\t 0\r\n"
    "\"Time\"\t\"TIME\"\t-999\t-999\t-999\t-999\t-999\t-999\t\"\"\t\"Auto\"\t 0\r\n"
    "\"Sample ID\"\t\"SAMPLEID\"\t-999\t-999\t-999\t-999\t-999\t-999\t\"\"\t\"Auto\"\t 0\r\n"
    "#END HEADER\r\nGENERAL\r\n"
    "\"pH\"\t\"PH\"\t-999\t-999\t-999\t-999\t-999\t-999\t\"\"\t\"0.00\"\t 0\r\n"
    "#END GENERAL\r\nCATIONS\r\n"
    "\"Calcium\"\t\"Ca\"\t 40.08\t 2\t-999\t-999\t-999\t-999\t\"\"\t\"0.00\"\t 0\r\n"
    "\"Unknown\"\t\"X\"\t-999\t-999\t-999\t-999\t-999\t-999\t\"\"\t\"Auto\"\t 0\r\n"
    "#END CATIONS\r\nANIONS\r\n"
    "\"Chloride\"\t\"Cl\"\t 35.453\t 1\t-999\t-999\t-999\t-999\t\"\"\t\"0.00\"\t 0\r\n"
    "#END ANIONS\r\nUNCHARGED\r\n#END UNCHARGED\r\nVARIA\r\n#END VARIA\r\n"
    "PHREEQC DESCRIPTION\r\n#END PHREEQC DESCRIPTION\r\nPHREEQC MINERALS\r\n#END PHREEQC MINERALS\r\n"
    "PHREEQC ACTIVITIES\r\n#END PHREEQC ACTIVITIES\r\n 1 \r\n 1             12 \r\n";

// Every question gets its default button (or Cancel), quietly.
class QuietInterface final : public SilentUserInterface {
public:
    bool cancel = false;
    int MsgBox(const ShownText&, int style, const std::string&) override {
        // Only an OK/Cancel question is cancelled; any other style keeps its default answer even
        // with the switch set.
        if (cancel && (style & mb::ButtonMask) == mb::OKCancel) return vbCancel;
        return DefaultAnswer(style);
    }
};

void check(bool holds) {
    // abort ends the process, so the fuzzer sees a broken rule as a crash, and unlike assert it
    // also works with NDEBUG.
    if (!holds) std::abort();
}

struct Folder {
    std::string path;
    Folder() {
        std::string name = tembrel::testing::FuzzFilePattern("fuzz-import");
        // mkdtemp fills in the pattern in place, so name must be writable; on failure path stays
        // empty and the caller ends the run.
        if (mkdtemp(name.data())) path = name;
    }
    ~Folder() {
        // rmdir removes only an empty directory, so the two files have to go first.
        for (const char* file : {"/DB.QX3", "/DB.MSK"}) unlink((path + file).c_str());
        rmdir(path.c_str());
    }
};

// Three records, the second deleted.
std::string startingRecords() {
    // The slot count belongs to the template, so the mask must have been read before this is
    // called.
    const int slots = Database().ValueSlotCount();
    std::string bytes;
    for (std::int16_t n = 1; n <= 3; ++n) {
        SampleHeader header;
        header.SITE = "before";
        header.DBINDEX = n;
        header.Status = n == 2 ? DeletedStatus : 0;
        bytes += EncodeFreshRecord(header, slots);
    }
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::uint8_t switches = data[0];
    // Static, so the hooks are made once and stay for the whole process; the interface below is
    // made anew because its cancel flag changes with the input.
    static ChemistryHooksSlot::Scope<> codes(MakeParameterCodeHooks());
    auto quiet = std::make_unique<QuietInterface>();
    quiet->cancel = switches & 16;
    UserInterfaceSlot::Scope<QuietInterface> ui(std::move(quiet));

    Folder folder;
    if (folder.path.empty()) return 0;
    ResetDatabaseState();
    ResetRecordsState();
    DatabaseState& db = Database();
    db.MaskPath = folder.path + "/DB.MSK";
    db.DatabasePath = folder.path + "/DB.QX3";
    check(WriteFileAtomically(db.MaskPath, Template).ok);
    check(ReadMaskFile() == MaskReadResult::Read);
    const std::string before = startingRecords();
    check(WriteFileAtomically(db.DatabasePath, before).ok);
    check(OpenDatabaseFile(db.DatabasePath).ok);
    InitIndArr();

    // The first byte is spent on the switches, so a one-byte input gives an empty import file.
    const ImportFile file = ImportFile::FromBytes(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    std::vector<ImportRow> rows = FillImportParameters(file);
    // Bits 1-2 give an index from 0 to 3: switches 6 is binary 110, shifted to 11, so index 3.
    for (ImportRow& row : rows) row.unit = ImportUnitNames[(switches >> 1) & 3];
    const PlannedImport planned = PlanImport(rows, switches & 1);
    if (planned.outcome == PlanOutcome::Run) {
        DateReplacementList replacements;
        ImportHooks hooks;
        hooks.AskDateCorrection = [switches](const std::string&, const std::string&) {
            if (switches & 16) return DateCorrectionAnswer{};
            return DateCorrectionAnswer{switches & 8 ? date_correction::ReplaceAll : date_correction::Replace, ""};
        };
        hooks.WriteLog = [](std::string_view) {};
        const ImportSummary summary = ImportProc(file, planned.plan, replacements, hooks);
        check(summary.Imported <= file.SampleCount());
    }
    CloseDatabaseFile();

    std::string after;
    check(ReadWholeFile(db.DatabasePath, after));
    const std::size_t length = static_cast<std::size_t>(db.RecordLength());
    check(after.size() % length == 0 && after.size() / length <= MaxRecordCount);
    // A file shorter than the starting records fails here too, since compare then sees unequal
    // lengths.
    if (!(switches & 1)) check(after.compare(0, before.size(), before) == 0);
    // Records count from 1 but lie from offset 0: record 3 starts at 2 * length and must hold
    // DBINDEX 3.
    for (std::size_t n = 1; n <= after.size() / length; ++n)
        check(DecodeHeader(after.data() + (n - 1) * length).DBINDEX == static_cast<std::int16_t>(n));
    ResetDatabaseState();
    ResetRecordsState();
    return 0;
}
