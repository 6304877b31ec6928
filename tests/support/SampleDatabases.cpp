#include "SampleDatabases.h"

#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/TemplateEditing.h"
#include "database/TemplateFile.h"
#include "database/TemplateText.h"
#include "database/UnitFactor.h"

namespace tembrel::testing {
namespace {

std::vector<MaskParameter> headerParameters() {
    return {Param(0, "Site", "SITE"),           Param(0, "Location", "Location"), Param(0, "Sampling date", "DATE"),
            Param(0, "Sampling time", "TIME"),  Param(0, "Geology", "GEOLOGY"),   Param(0, "Lithology", "LITHOLOGY"),
            Param(0, "Reference", "REFERENCE"), Param(0, "Project", "PROJECT"),   Param(0, "Sample ID", "SAMPLEID")};
}

double dayOf(int year, unsigned month, unsigned day) {
    return DayNumber(
        std::chrono::year_month_day{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)});
}

ValueSlot slotOf(const std::string& text) {
    if (text == "n.d.") return {1, 0.0f};
    std::optional<double> value = ParseNumber(text);
    if (!value) return {};
    return {0, static_cast<float>(*value)};
}

// The code of the open template's parameter of that short name.
int parameterNamed(std::string_view name) {
    const std::vector<ParameterDef>& parameters = Database().Parameters;
    for (std::size_t code = 1; code < parameters.size(); ++code)
        if (SameShortName(parameters[code].Name, name)) return static_cast<int>(code);
    ADD_FAILURE() << "the template has no parameter " << name;
    return -1;
}

}  // namespace

const SampleDataset& YangDataset() {
    static const SampleDataset dataset{
        "data_Yang_et_al_2020.csv",
        {{"X", "X", 1},
         {"Y", "Y", 1},
         {"pH", "PH", 1},
         {"Ca", "Ca", 2, 40.078f, 2},
         {"Mg", "Mg", 2, 24.305f, 2},
         {"K", "K", 2, 39.098f, 1},
         {"Na", "Na", 2, 22.99f, 1},
         {"Fe", "Fe", 2, 55.845f, 2},
         {"NH4", "NH4", 2, 18.038f, 1},
         {"Cl", "Cl", 3, 35.453f, 1},
         {"SO4", "SO4", 3, 96.06f, 2},
         {"HCO3", "HCO3", 3, 61.017f, 1},
         {"F", "F", 3, 18.998f, 1}},
        [](const CsvTable& t, const std::vector<std::string>& row, SampleHeader& h) {
            const std::string& well = row[static_cast<std::size_t>(t.column("Well"))];
            const std::string& season = row[static_cast<std::size_t>(t.column("Sampling season"))];
            const std::string& year = row[static_cast<std::size_t>(t.column("Sampling year"))];
            h.SITE = well;
            h.Location = "Yang et al. 2020";
            h.DATE = dayOf(static_cast<int>(Val(year)), season == "dry" ? 1u : 7u, 15);
            h.PROJECT = season;
            h.SAMPLEID = well + "-" + year + "-" + season;
        }};
    return dataset;
}

const SampleDataset& LiuDataset() {
    static const SampleDataset dataset{
        "data_Liu_et_al_2021.csv",
        {{"pH", "pH", 1},
         {"TDS", "TDS", 1},
         {"Ca", "Ca", 2, 40.078f, 2},
         {"Mg", "Mg", 2, 24.305f, 2},
         {"Na", "Na", 2, 22.99f, 1},
         {"K", "K", 2, 39.098f, 1},
         {"", "NH4", 2, 18.038f, 1},
         {"Cl", "Cl", 3, 35.453f, 1},
         {"SO4", "SO4", 3, 96.06f, 2},
         {"HCO3", "HCO3", 3, 61.017f, 1},
         {"NO3", "NO3", 3, 62.004f, 1},
         {"F", "F", 3, 18.998f, 1}},
        [](const CsvTable& t, const std::vector<std::string>& row, SampleHeader& h) {
            h.SITE = row[static_cast<std::size_t>(t.column("ShortID"))];
            h.Location = row[static_cast<std::size_t>(t.column("ID"))];
            h.DATE = dayOf(static_cast<int>(Val(row[static_cast<std::size_t>(t.column("SY"))])),
                           static_cast<unsigned>(Val(row[static_cast<std::size_t>(t.column("SM"))])), 1);
            h.REFERENCE = "Liu et al. 2021";
        }};
    return dataset;
}

const SampleDataset& LiuMapDataset() {
    static const SampleDataset dataset = [] {
        // Beside the other parameters of group 1, where the template keeps them.
        SampleDataset d = LiuDataset();
        d.values.insert(d.values.begin() + 2, {{"X", "X", 1}, {"Y", "Y", 1}});
        return d;
    }();
    return dataset;
}

std::string BuildSampleDatabase(const TempFolder& folder, const std::string& name, const SampleDataset& dataset,
                                int rows) {
    ResetDatabaseState();
    ResetRecordsState();
    DatabaseState& db = Database();
    db.MaskParameters = headerParameters();
    for (const SampleColumn& c : dataset.values)
        db.MaskParameters.push_back(Param(c.group, c.name, c.name, c.fmw, static_cast<std::int16_t>(c.charge)));
    db.RecListColumns = DatabaseState::DefaultRecListColumns();
    db.DatabasePath = folder.file(name + ".QX3");
    db.MaskPath = folder.file(name + ".MSK");
    EXPECT_TRUE(SaveMaskFile(db.MaskPath));
    EXPECT_EQ(ReadMaskFile(), MaskReadResult::Read);
    EXPECT_TRUE(OpenDatabaseFile(db.DatabasePath));
    InitIndArr();

    // The template keeps its parameters in group order, whatever the data set's order: each
    // column's values go to the parameter of its short name.
    std::vector<int> parameterOf;
    for (const SampleColumn& c : dataset.values) parameterOf.push_back(parameterNamed(c.name));

    CsvTable table = ReadCsv(SharedData("samples/" + dataset.csvFile));
    RecordWriteBatch batch;  // one flush for the whole database
    for (int r = 0; r < rows && r < static_cast<int>(table.rows.size()); ++r) {
        const std::vector<std::string>& row = table.rows[static_cast<std::size_t>(r)];
        SampleHeader header;
        int n = 0;
        EXPECT_TRUE(NewRecord(header, n));
        dataset.header(table, row, header);
        EXPECT_TRUE(SaveHeader(n, header));
        for (std::size_t k = 0; k < dataset.values.size(); ++k) {
            if (dataset.values[k].csv.empty()) continue;
            ValueSlot slot = slotOf(row[static_cast<std::size_t>(table.column(dataset.values[k].csv))]);
            EXPECT_TRUE(SaveElement(n, parameterOf[k], unit::MgPerL, slot));
        }
    }
    EXPECT_TRUE(batch.Finish("sub", "BuildSampleDatabase"));
    CloseDatabaseFile();
    std::string path = db.DatabasePath;
    ResetDatabaseState();
    ResetRecordsState();
    return path;
}

int RecordLengthOf(const SampleDataset& dataset) {
    return HeaderLength + static_cast<int>(dataset.values.size()) * SlotLength;
}

void OpenBuiltDatabase(const std::string& path) {
    DatabaseState& db = Database();
    db.DatabasePath = path;
    db.MaskPath = path.substr(0, path.size() - 4) + ".MSK";
    ASSERT_EQ(ReadMaskFile(), MaskReadResult::Read);
    ASSERT_TRUE(OpenDatabaseFile(db.DatabasePath));
    InitIndArr();
}

std::string OldFormatDatabase(std::string_view database, std::string_view templateBytes, std::string_view dateText) {
    const TemplateParse parsed = ParseTemplate(templateBytes, TemplateReading::Whole);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    std::size_t length = HeaderLength;
    for (const MaskParameter& p : parsed.contents.Parameters)
        if (p.Group != group::Header) length += SlotLength;
    std::string old;
    for (std::size_t at = 0; at + length <= database.size(); at += length) {
        const std::string_view rec = database.substr(at, length);
        ByteWriter w;
        w.Raw(rec.substr(0, 60));
        w.Fixed(dateText, 8);
        w.Fixed(rec.substr(76, 10), 10);
        w.Raw(rec.substr(96, 20));
        w.Fixed(rec.substr(116, 30), 30);
        w.Fixed(rec.substr(156, 10), 10);
        w.Fixed(rec.substr(176, 10), 10);
        w.Raw(rec.substr(196, 20));
        w.Fixed(rec.substr(216, 40), 40);
        w.Raw(rec.substr(266));
        old += w.take();
    }
    return old;
}

}  // namespace tembrel::testing
