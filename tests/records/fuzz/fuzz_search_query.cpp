// Search queries of any text over a small database whose records have any list states: a query
// never crashes, never touches a deleted record, leaves only the states a record can have, keeps
// the list and its selection in step with them, and changes nothing when a line is bad.
//
// Input: one byte of options (bit 0 clear first, bit 1 representative only, bits 2-4 the unit
// 0-5), one byte per record for its state (the low two bits: deleted, not listed, listed,
// selected), then the query text.
#include <sys/stat.h>
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFolder.h"
#include "base/DateText.h"
#include "chemistry/WellKnownCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/TemplateFile.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"
#include "records/RecordList.h"
#include "records/SearchQuery.h"
#include "records/SearchRecords.h"

namespace {

using namespace tembrel;

constexpr int SampleCount = 6;
constexpr std::int16_t States[] = {list_state::Deleted, list_state::NotListed, list_state::Listed,
                                   list_state::Selected};

const char* const Template =
    "VERSION 3.6\r\nHEADER\r\n"
    "\"Site\"\t\"SITE\"\t-999\t-999\t-999\t-999\t-999\t-999\t\"\"\t\"Auto\"\t 0\r\n"
    "\"Sampling date\"\t\"DATE\"\t-999\t-999\t-999\t-999\t-999\t-999\t\"\"\t\"Auto\"\t 0\r\n"
    "\"Sampling time\"\t\"TIME\"\t-999\t-999\t-999\t-999\t-999\t-999\t\"\"\t\"Auto\"\t 0\r\n"
    "#END HEADER\r\nGENERAL\r\n"
    "\"Density\"\t\"DENSITY\"\t-999\t-999\t-999\t-999\t-999\t-999\t\"\"\t\"0.000\"\t 0\r\n"
    "#END GENERAL\r\nCATIONS\r\n"
    "\"Calcium\"\t\"Ca\"\t 40.08\t 2\t-999\t-999\t-999\t-999\t\"\"\t\"0.00\"\t 0\r\n"
    "#END CATIONS\r\nANIONS\r\n"
    "\"Chloride\"\t\"Cl\"\t 35.453\t 1\t-999\t-999\t-999\t-999\t\"\"\t\"0.00\"\t 0\r\n"
    "#END ANIONS\r\nUNCHARGED\r\n#END UNCHARGED\r\nVARIA\r\n#END VARIA\r\n"
    "PHREEQC DESCRIPTION\r\n#END PHREEQC DESCRIPTION\r\nPHREEQC MINERALS\r\n#END PHREEQC MINERALS\r\n"
    "PHREEQC ACTIVITIES\r\n#END PHREEQC ACTIVITIES\r\n 1 \r\n 1             12 \r\n";

// Messages are the fuzzer's noise: the silent interface without its standard-error copy.
class QuietUI final : public SilentUserInterface {
public:
    int MsgBox(const ShownText&, int style, const std::string&) override { return DefaultAnswer(style); }
};

void check(bool holds) {
    if (!holds) std::abort();
}

void writeFile(const std::string& path, std::string_view bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// The database, made once per process: six records of sites, dates, times and values.
std::string openDatabase() {
    std::string pattern = tembrel::testing::FuzzFilePattern("fuzz-search");
    char* folder = pattern.data();
    if (!mkdtemp(folder)) std::abort();
    const std::string base = std::string(folder) + "/Q";
    writeFile(base + ".MSK", Template);
    const char* sites[SampleCount] = {"Spring", "spring", "Well", "", "River\xE9", "Well"};
    std::string bytes;
    for (int i = 0; i < SampleCount; ++i) {
        SampleHeader header;
        header.SITE = sites[i];
        header.DATE = i % 3 == 0 ? MissingDate : 35000 + 100.5 * i;
        header.TIME = i % 2 == 0 ? MissingDate : 0.1 * i;
        header.Status = static_cast<std::int16_t>(i % 3 - 1);
        header.DBINDEX = static_cast<std::int16_t>(i + 1);
        std::string record = EncodeFreshRecord(header, 3);
        const SlotBytes value = EncodeSlot(ValueSlot{static_cast<std::uint8_t>(i % 3), 10.0f * static_cast<float>(i)});
        record.replace(HeaderLength + 5 * (i % 3), SlotLength, value.data(), SlotLength);
        bytes += record;
    }
    bytes.resize(bytes.size() - 7);  // the last record cut short
    writeFile(base + ".QX3", bytes);
    DatabaseState& db = Database();
    db.DatabasePath = base + ".QX3";
    db.MaskPath = base + ".MSK";
    if (ReadMaskFile() != MaskReadResult::Read || !OpenDatabaseFile(db.DatabasePath)) std::abort();
    FillElementIndexes();
    InitIndArr();
    FillRecListArr();
    return std::string(folder) + "/UNTITLED.TXT";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string scratch = [] {
        UserInterfaceSlot::Install(std::make_unique<QuietUI>());
        return openDatabase();
    }();
    if (size < 1 + SampleCount) return 0;
    RecordTable& table = Records().RecordTable;
    for (int n = 1; n <= table.Count() && n <= SampleCount; ++n) table[n].ListState = States[data[n] & 3];
    BuildRecList();
    SearchOptions options;
    options.clearFirst = (data[0] & 1) != 0;
    options.representativeOnly = (data[0] & 2) != 0;
    options.unit = (data[0] >> 2) % 6;
    const std::string criteria(reinterpret_cast<const char*>(data + 1 + SampleCount), size - 1 - SampleCount);

    std::vector<std::int16_t> before;
    for (int n = 1; n <= table.Count(); ++n) before.push_back(table[n].ListState);
    const bool ran = RunQuery(criteria, options, scratch);
    check(ran == ParseQuery(criteria, options.clearFirst).ok());
    for (int n = 1; n <= table.Count(); ++n) {
        const std::int16_t state = table[n].ListState;
        const std::int16_t was = before[static_cast<std::size_t>(n) - 1];
        check(!ran ? state == was : (state == list_state::Deleted) == (was == list_state::Deleted));
        check(state == list_state::Deleted || (state >= 0 && state <= 2));
    }
    check(ListBox().Selected.size() == Records().ListOrder.size());
    int listed = 0;
    for (int n = 1; n <= table.Count(); ++n) listed += table[n].ListState > 0;
    check(listed == LineCount());
    for (int p = 1; p <= LineCount(); ++p)
        check(LineSelected(p) == (table[RecordOfLine(p)].ListState == list_state::Selected));
    return 0;
}
