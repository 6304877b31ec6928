#pragma once
// Real databases for the tests: published analyses of ../shared/data/samples written into a
// database and its template through the program's own database calls (template editor's save,
// NewRecord, SaveHeader, SaveElement).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "CsvTable.h"
#include "TempFolder.h"
#include "database/SampleRecord.h"

namespace tembrel::testing {

// One value column of a data set: its CSV heading (none: the parameter stays empty), the
// parameter's short name, group, formula weight and charge.
struct SampleColumn {
    std::string csv;
    std::string name;
    int group = 1;
    float fmw = -999;
    int charge = -999;
};

struct SampleDataset {
    std::string csvFile;  // below samples/
    std::vector<SampleColumn> values;
    std::function<void(const CsvTable&, const std::vector<std::string>&, SampleHeader&)> header;
};

// Yang et al. 2020: wells with year and season, pH, Ca, Mg, K, Na, Cl, SO4, HCO3, Fe, F, NH4
// ("n.d." stored as "<" 0).
const SampleDataset& YangDataset();
// Liu et al. 2021: pH (short name "pH"), TDS, Ca, Mg, Na, K, an empty NH4, Cl, SO4, HCO3, NO3, F.
const SampleDataset& LiuDataset();
// The same with the wells' map coordinates after TDS, as the parameters X and Y (metres).
const SampleDataset& LiuMapDataset();

// Writes folder/<name>.MSK and folder/<name>.QX3 with the first `rows` samples; no database is
// open afterwards. Returns the database's path.
std::string BuildSampleDatabase(const TempFolder& folder, const std::string& name, const SampleDataset& dataset,
                                int rows);

// The nine header parameters every test template starts with.
inline constexpr int HeaderParameters = 9;

// The record length of a template of the nine header parameters and the data set's values.
int RecordLengthOf(const SampleDataset& dataset);

// A current database file as the old format (templates before 3.6) held the same records:
// 212-byte headers with the date as the text dateText and the narrower texts cut, the same value
// slots. templateBytes is the database's template, which gives the record length.
std::string OldFormatDatabase(std::string_view database, std::string_view templateBytes, std::string_view dateText);

// Makes the database at path the open one: the template read, the file opened, the record table
// built (what opening does before the settings).
void OpenBuiltDatabase(const std::string& path);

}  // namespace tembrel::testing
