#include "SampleDatabaseGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <vector>

#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordFile.h"
#include "database/RecordTable.h"
#include "database/SampleRecord.h"
#include "database/TemplateFile.h"

namespace tembrel::bench {
namespace {

// A value parameter and how its values are spread: log-normal around median (spread = sigma of
// the natural logarithm), or normal around median with sd spread when normal is set.
struct Kind {
    std::string label;
    std::string name;
    int group;
    float fmw;
    int charge;
    double median;
    double spread;
    bool normal = false;
};

const Kind Known[] = {
    {"Temperature", "T(WA)", 1, -999, -999, 12, 4, true},
    {"pH", "PH", 1, -999, -999, 7.2, 0.5, true},
    {"Conductivity", "COND", 1, -999, -999, 650, 0.6},
    {"Total dissolved solids", "TDS", 1, -999, -999, 450, 0.6},
    {"Density", "DENSITY", 1, -999, -999, 1.0005, 0.0004, true},
    {"Redox potential", "EH", 1, -999, -999, 150, 120, true},
    {"Depth", "DEPTH", 1, -999, -999, 60, 0.8},
    {"X coordinate", "X", 1, -999, -999, 512000, 15000, true},
    {"Y coordinate", "Y", 1, -999, -999, 4210000, 15000, true},
    {"Elevation", "Z", 1, -999, -999, 420, 150, true},
    {"Sodium", "Na", 2, 22.99f, 1, 35, 0.9},
    {"Potassium", "K", 2, 39.098f, 1, 3, 0.7},
    {"Calcium", "Ca", 2, 40.078f, 2, 75, 0.6},
    {"Magnesium", "Mg", 2, 24.305f, 2, 20, 0.7},
    {"Iron", "FE", 2, 55.845f, 2, 0.1, 1.5},
    {"Manganese", "Mn", 2, 54.938f, 2, 0.03, 1.5},
    {"Strontium", "Sr", 2, 87.62f, 2, 0.4, 0.9},
    {"Barium", "BA", 2, 137.33f, 2, 0.05, 1.0},
    {"Aluminium", "AL", 2, 26.982f, 3, 0.01, 1.2},
    {"Ammonium", "NH4", 2, 18.038f, 1, 0.05, 1.4},
    {"Lithium", "Li", 2, 6.94f, 1, 0.01, 1.0},
    {"Chloride", "Cl", 3, 35.453f, 1, 40, 1.0},
    {"Sulfate", "SO4", 3, 96.06f, 2, 60, 0.9},
    {"Bicarbonate", "HCO3", 3, 61.017f, 1, 280, 0.4},
    {"Carbonate", "CO3", 3, 60.009f, 2, 2, 1.0},
    {"Nitrate", "NO3", 3, 62.004f, 1, 8, 1.2},
    {"Fluoride", "F", 3, 18.998f, 1, 0.3, 0.8},
    {"Bromide", "BR", 3, 79.904f, 1, 0.1, 0.9},
    {"Phosphate", "PO4", 3, 94.97f, 3, 0.05, 1.0},
    {"Silica", "SIO2", 4, 60.084f, -999, 15, 0.5},
    {"Carbon dioxide", "CO2", 4, 44.009f, -999, 20, 0.8},
    {"Oxygen", "O2", 4, 31.998f, -999, 5, 0.7},
    {"Hydrogen sulfide", "H2S", 4, 34.08f, -999, 0.05, 1.5},
    {"Boron", "B", 4, 10.81f, -999, 0.05, 1.0},
    {"Oxygen-18", "18O", 5, -999, -999, -9.5, 1.2, true},
    {"Deuterium", "2H", 5, -999, -999, -65, 9, true},
    {"Tritium", "TRIT", 5, -999, -999, 6, 0.6},
    {"Sulfur-34", "34S", 5, -999, -999, 8, 5, true},
    {"Carbon-13", "13C(Csol)", 5, -999, -999, -12, 3, true},
};

std::string numbered(const char* stem, int i) {
    std::string digits = std::to_string(i);
    return stem + std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
}

// Known parameters first, then trace elements, mineral saturation indices and activities.
std::vector<Kind> valueKinds(int count) {
    std::vector<Kind> kinds;
    for (const Kind& k : Known)
        if (static_cast<int>(kinds.size()) < count) kinds.push_back(k);
    int extra = count - static_cast<int>(kinds.size());
    for (int i = 0; i < extra; ++i) {
        int group = i % 3 == 0 ? 5 : i % 3 == 1 ? 7 : 8;
        const char* stem = group == 5 ? "Tr" : group == 7 ? "#Mineral" : "#Species";
        std::string label = numbered(stem, i) + (group == 7 ? "_si" : group == 8 ? "_la" : "");
        if (group == 5) kinds.push_back({label, label, 5, 60, 2, 0.005, 1.3});
        else kinds.push_back({label, label, group, -999, -999, group == 7 ? -0.5 : -6, group == 7 ? 1.5 : 1.0, true});
    }
    std::stable_sort(kinds.begin(), kinds.end(), [](const Kind& a, const Kind& b) { return a.group < b.group; });
    return kinds;
}

void writeTemplate(const std::string& maskPath, const std::vector<Kind>& kinds) {
    DatabaseState& db = Database();
    db.MaskParameters.clear();
    const char* header[][2] = {{"Site", "SITE"},           {"Location", "Location"}, {"Sampling date", "DATE"},
                               {"Sampling time", "TIME"},  {"Geology", "GEOLOGY"},   {"Lithology", "LITHOLOGY"},
                               {"Reference", "REFERENCE"}, {"Project", "PROJECT"},   {"Sample ID", "SAMPLEID"}};
    for (auto& h : header) {
        MaskParameter p;
        p.Label = h[0];
        p.Name = h[1];
        p.Format = "Auto";
        db.MaskParameters.push_back(p);
    }
    for (const Kind& k : kinds) {
        MaskParameter p;
        p.Group = static_cast<std::int16_t>(k.group);
        p.Label = k.label;
        p.Name = k.name;
        p.FMW = k.fmw;
        p.Charge = static_cast<std::int16_t>(k.charge);
        p.Format = k.group == 1 ? "0.0##" : "0.00";
        db.MaskParameters.push_back(p);
    }
    db.RecListColumns = {{9, 12}, {1, 20}, {3, 10}};
    if (!SaveMaskFile(maskPath)) throw std::runtime_error("cannot write " + maskPath);
}

class RecordMaker {
public:
    RecordMaker(const std::vector<Kind>& kinds, unsigned seed) : kinds_(kinds), random_(seed) {}

    std::string Make(int n) {
        std::string record;
        HeaderBytes h = EncodeHeader(header(n));
        record.append(h.data(), h.size());
        for (const Kind& k : kinds_) {
            SlotBytes s = EncodeSlot(value(k));
            record.append(s.data(), s.size());
        }
        return record;
    }

private:
    double uniform() { return std::uniform_real_distribution<double>(0, 1)(random_); }
    double gauss() { return std::normal_distribution<double>(0, 1)(random_); }
    template <size_t N>
    const char* pick(const char* const (&list)[N]) {
        return list[static_cast<size_t>(uniform() * N) % N];
    }

    SampleHeader header(int n) {
        static const char* const regions[] = {"North plain", "River terrace", "Karst plateau", "Coastal aquifer",
                                              "Upper valley"};
        static const char* const geology[] = {"Quaternary", "Limestone", "Dolomite", "Granite", "Sandstone", "Marl"};
        static const char* const lithology[] = {"Gravel", "Sand", "Clay", "Fractured rock", "Karstified"};
        static const char* const projects[] = {"Monitoring", "Baseline", "Spa survey", "Nitrate study"};
        SampleHeader h;
        h.SITE = "Well J" + std::to_string(1 + n % 700);
        h.Location = pick(regions);
        h.DATE = std::floor(32874 + uniform() * 12400);  // 1990 to 2023
        h.TIME = uniform() < 0.2 ? MissingDate : std::round((0.3 + 0.4 * uniform()) * 1440) / 1440;
        h.GEOLOGY = pick(geology);
        h.LITHOLOGY = pick(lithology);
        h.REFERENCE = "Survey " + std::to_string(1990 + n % 34);
        h.PROJECT = pick(projects);
        h.SAMPLEID = numbered("S", n);
        h.WTYPE = uniform() < 0.5 ? "" : "Ca-HCO3";
        h.COMMENT = uniform() < 0.9 ? "" : "Resampled after pump repair";
        double r = uniform();
        h.Status = static_cast<std::int16_t>(r < 0.02 ? DeletedStatus : r < 0.05 ? 1 : r < 0.07 ? -1 : 0);
        h.DBINDEX = static_cast<std::int16_t>(n);
        return h;
    }

    ValueSlot value(const Kind& k) {
        double r = uniform();
        if (r < 0.08) return {};  // not measured
        double v = k.normal ? k.median + k.spread * gauss() : k.median * std::exp(k.spread * gauss());
        if (!k.normal && r < 0.11) return {1, static_cast<float>(k.median / 5)};  // below the detection limit
        return {0, static_cast<float>(v)};
    }

    const std::vector<Kind>& kinds_;
    std::mt19937 random_;
};

}  // namespace

GeneratedDatabase GenerateSampleDatabase(const std::string& folder, int records, int valueParameters, unsigned seed) {
    GeneratedDatabase out;
    out.databasePath = folder + "/BENCH.QX3";
    out.maskPath = folder + "/BENCH.MSK";
    out.records = records;
    out.valueParameters = valueParameters;
    std::vector<Kind> kinds = valueKinds(valueParameters);
    writeTemplate(out.maskPath, kinds);

    RecordFile file;
    std::remove(out.databasePath.c_str());
    if (!file.Open(out.databasePath)) throw std::runtime_error("cannot create " + out.databasePath);
    RecordMaker maker(kinds, seed);
    std::string chunk;
    std::uint64_t offset = 0;
    for (int n = 1; n <= records; ++n) {
        chunk += maker.Make(n);
        if (chunk.size() >= (1u << 20) || n == records) {
            if (!file.Write(offset, chunk.data(), chunk.size()))
                throw std::runtime_error("cannot write " + out.databasePath);
            offset += chunk.size();
            chunk.clear();
        }
    }
    file.Sync();
    return out;
}

bool OpenGeneratedDatabase(const GeneratedDatabase& database) {
    ResetDatabaseState();
    ResetRecordsState();
    DatabaseState& db = Database();
    db.DatabasePath = database.databasePath;
    db.MaskPath = database.maskPath;
    if (ReadMaskFile() != MaskReadResult::Read) return false;
    if (!OpenDatabaseFile(db.DatabasePath)) return false;
    InitIndArr();
    return true;
}

ScratchFolder::ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tembrel-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a scratch folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

BenchDatabase::BenchDatabase(int records)
    : database(GenerateSampleDatabase(folder.path(), records, BenchValueParameters)) {}

int BenchDatabase::recordLength() const { return HeaderLength + database.valueParameters * SlotLength; }

BenchDatabase& DatabaseOfSize(int records) {
    static std::map<int, std::unique_ptr<BenchDatabase>> made;
    std::unique_ptr<BenchDatabase>& d = made[records];
    if (!d) d = std::make_unique<BenchDatabase>(records);
    return *d;
}

GeneratedDatabase LargestDatabaseIn(const std::string& folder) {
    GeneratedDatabase database;
    database.databasePath = folder + "/BENCH.QX3";
    database.maskPath = folder + "/BENCH.MSK";
    database.records = LargestDatabaseRecords;
    database.valueParameters = BenchValueParameters;
    return database;
}

}  // namespace tembrel::bench
