#pragma once
// Synthetic sample databases for benchmarks: a template of the nine header fields and any number
// of value parameters (the usual general parameters, major ions and gases, isotopes, trace
// elements and PHREEQC results), and records with realistic headers and values (log-normal
// concentrations around typical groundwater medians, some missing, some below a detection limit,
// a few deleted or representative records). Written through the program's own template writer
// and record encoder, so a benchmark opens exactly what the program would have written.
#include <filesystem>
#include <string>

namespace tembrel::bench {

struct GeneratedDatabase {
    std::string databasePath;  // <folder>/BENCH.QX3
    std::string maskPath;      // <folder>/BENCH.MSK
    int records = 0;
    int valueParameters = 0;
};

// Writes the template and the database into folder. The same arguments give the same bytes.
GeneratedDatabase GenerateSampleDatabase(const std::string& folder, int records, int valueParameters,
                                         unsigned seed = 20240601);

// Makes it the open database: the template read, the file opened, the record table built.
bool OpenGeneratedDatabase(const GeneratedDatabase& database);

// A fresh folder under the system's temporary folder, removed with its contents on destruction.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

// The sizes every database benchmark is run at: a small database, where fixed costs show, and
// the largest the format allows.
inline constexpr int SmallDatabaseRecords = 1000;
inline constexpr int LargestDatabaseRecords = 32767;
inline constexpr int BenchValueParameters = 150;

// A database of records records of 150 value parameters in a scratch folder of its own, made
// once per size and run.
struct BenchDatabase {
    explicit BenchDatabase(int records);
    ScratchFolder folder;
    GeneratedDatabase database;
    int recordLength() const;
};
BenchDatabase& DatabaseOfSize(int records);

// The largest bench database as a fresh process finds it in the folder its parent made it in.
GeneratedDatabase LargestDatabaseIn(const std::string& folder);

}  // namespace tembrel::bench
