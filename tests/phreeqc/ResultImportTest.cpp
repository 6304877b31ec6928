// The results import without its window, on a small database whose template holds PHREEQC
// results: where each heading goes, which sample each row belongs to, and what Save writes, byte
// for byte, including a write that fails half-way; and on every published example file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ChemistryTestSupport.h"
#include "base/AtomicFile.h"
#include "base/ByteCodec.h"
#include "base/FileFaults.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/RedoxConversion.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SampleRecord.h"
#include "phreeqc/PhreeqcResultImport.h"
#include "phreeqc/PhreeqcTables.h"

namespace tembrel::testing {
namespace {

// Passed to Save as the date, and expected back in the DATE of the headers of new samples.
constexpr double Today = 46000;  // a day number

// The parameters the tests ask for are partly added by the test's own template, so it is called
// only once a template is open.
int code(std::string_view name) { return Parindex(name); }

// A parameter of 0 stands for an element without a parameter: it gets no column and its heading is
// not imported, as Na shows below.
MasterSpecies master(const char* element, const char* species, int parameter) {
    MasterSpecies m;
    m.Element = element;
    m.Species = species;
    m.Code = parameter;
    return m;
}

// The PHREEQC name tables are global, so the fixture resets them on both sides of a test;
// otherwise the master species set by one test would still be there for the next.
class ResultImportTest : public ChemistryFixture {
protected:
    // The base fixture is set up first and taken down last, so the tables are reset while its
    // environment stands.
    void SetUp() override {
        ChemistryFixture::SetUp();
        ResetPhreeqcTables();
    }
    void TearDown() override {
        ResetPhreeqcTables();
        ChemistryFixture::TearDown();
    }

    // The analyses template with Eh and the results of a few phases and species; the master
    // species Ca, Mg and S(6) tied to their parameters, Na left without one.
    void OpenResultsTemplate(bool withPe = false) {
        // Without PE in the template the pe column of the import stands for EH, so withPe decides
        // which parameter that column carries.
        std::vector<MaskParameter> t = AnalysesTemplate();
        t.push_back(Param(group::General, "EH"));
        if (withPe) t.push_back(Param(group::General, "PE"));
        // The label, not the parameter name, is what the user sees as column title and what a
        // heading's name is matched with: si_Calcite finds the label Calcite. Ionic strength is
        // the exception, found by the heading mu.
        t.push_back(Labelled(group::PhreeqcDescription, "#MU", "Ionic strength"));
        t.push_back(Labelled(group::PhreeqcMinerals, "#Calcite_si", "Calcite"));
        t.push_back(Labelled(group::PhreeqcMinerals, "#Gypsum_si", "Gypsum"));
        t.push_back(Labelled(group::PhreeqcActivities, "#Ca+2_la", "Ca+2"));
        OpenTemplate(t);
        // Filled after OpenTemplate, because the codes stored here are looked up among the
        // parameters of the open template.
        auto& masters = PhreeqcNames().MasterSpeciesTable;
        masters = {master("Ca", "Ca+2", code("Ca")), master("Na", "Na+", 0), master("Mg", "Mg+2", code("Mg")),
                   master("S(6)", "SO4-2", code("SO4"))};
    }

    // Records 1 to n, each with a few values.
    void AddSamples(int n) {
        // Ca differs from record to record (10, 20, 30), so the bytes of two records are not
        // interchangeable in a comparison.
        for (int i = 1; i <= n; ++i) AddSample({{"Ca", {10.0f * i}}, {"PH", {7}}});
    }
    // Sets the deleted status in the stored header and in the record table alike, so that file and
    // list agree. It returns void because the ASSERT macros of GoogleTest leave the function with
    // a plain return.
    static void deleteRecord(int n) {
        SampleHeader h;
        ASSERT_TRUE(GetHeader(n, h));
        h.Status = DeletedStatus;
        ASSERT_TRUE(SaveHeader(n, h));
        Records().RecordTable[n].ListState = list_state::Deleted;
    }

    // A failed Load is reported with EXPECT, since ASSERT cannot be used in a function that
    // returns a value. A second call in the same test overwrites run.pun.
    std::string load(PhreeqcResultImport& import, const std::string& text) {
        tmp.write("run.pun", text);
        EXPECT_TRUE(import.Load(tmp.file("run.pun")));
        return tmp.file("run.pun");
    }

    // The whole file as it is on disk, so a comparison also covers headers and records that should
    // not have been touched.
    std::string databaseBytes() const { return tmp.read("SAMPLES.QX3"); }

    // The record's bytes from a copy of the database file.
    static std::string recordOf(const std::string& bytes, int n) {
        // Records have one fixed length and count from 1 with nothing before the first: record 3
        // starts at twice the length.
        const auto length = static_cast<std::size_t>(Database().RecordLength());
        return bytes.substr(static_cast<std::size_t>(n - 1) * length, length);
    }
    // The value slots follow the record's header in parameter order, the first value parameter
    // directly behind it, so the offset is the header plus one slot length for each parameter in
    // between.
    static float slotValue(const std::string& record, int c) {
        return DecodeSlot(record.data() + HeaderLength + (c - Database().FirstValueParameter) * SlotLength).Value;
    }
    // Replaces the slot as a whole, with 0 in its other member, so a byte comparison checks that
    // part of what Save wrote too.
    static void setSlot(std::string& record, int c, float v) {
        const SlotBytes slot = EncodeSlot(ValueSlot{0, v});
        std::memcpy(record.data() + HeaderLength + (c - Database().FirstValueParameter) * SlotLength, slot.data(),
                    slot.size());
    }
};

TEST_F(ResultImportTest, HeadingsFindTheirColumnsWithoutRegardToCase) {
    OpenResultsTemplate();
    PhreeqcResultImport import;
    // The columns come from the template and the name tables, so they can be asked for before any
    // file is loaded.
    const ResultColumns& columns = import.Columns();
    std::vector<std::string> titles;
    for (const ResultColumn& c : columns.Columns) titles.push_back(c.Title);
    // The fixed columns come first, then the master species in table order without Na, then ionic
    // strength, the phases and the species.
    EXPECT_EQ(titles, (std::vector<std::string>{"solution", "sim", "temp", "ph", "pe", "Ca", "Mg", "S(6)",
                                                "Ionic strength", "Calcite", "Gypsum", "Ca+2"}));
    EXPECT_EQ(columns.Columns[result_column::Pe].Code, code("EH")) << "no PE: the pe column is Eh's";

    struct Case {
        const char* heading;
        const char* title;  // "" when the heading is not imported
    };
    // Case is ignored, and so is the plus sign of a valence: s(+6) finds S(6). A phase needs its
    // si_ prefix, so Calcite alone and d_Calcite find nothing, and neither does a prefix with no
    // name behind it.
    for (const Case& c : std::vector<Case>{{"pH", "ph"},
                                           {"TEMP", "temp"},
                                           {"pe", "pe"},
                                           {"ca", "Ca"},
                                           {"s(+6)", "S(6)"},
                                           {"S(6)", "S(6)"},
                                           {"Na", ""},  // a master species without a parameter
                                           {"si_Calcite", "Calcite"},
                                           {"SI_GYPSUM", "Gypsum"},
                                           {"la_Ca+2", "Ca+2"},
                                           {"mu", "Ionic strength"},
                                           {"d_Calcite", ""},
                                           {"Calcite", ""},
                                           {"si_", ""},
                                           {"Alk", ""}}) {
        const ColumnTarget target = MapResultHeading(c.heading, columns, PhreeqcNames());
        // The column index counts only for the Value role; for other roles it is not used to index
        // the columns.
        const std::string got = target.Role == ColumnRole::Value ? columns.Columns[target.Column].Title : "";
        EXPECT_EQ(got, c.title) << c.heading;
    }
}

TEST_F(ResultImportTest, RowsLinkToExistingSamplesOrBecomeNewOnesOrNeither) {
    OpenResultsTemplate();
    AddSamples(4);
    // Deleted before the file is loaded, so the row for solution 3 is already unlinked when the
    // rows are first shown.
    deleteRecord(3);
    PhreeqcResultImport import;
    // An initial solution links by its soln number, which must be a whole number of an existing,
    // undeleted record. A reaction row makes a new sample from step 1 on; at step 0 it is neither
    // linked nor new, although record 2 exists.
    load(import,
         "sim\tstate\tsoln\tstep\tpH\tsi_Calcite\n"
         "1\ti_soln\t1\t-99\t7.5\t0.1\n"     // record 1
         "1\ti_soln\t3\t-99\t7.5\t0.1\n"     // deleted
         "1\ti_soln\t9\t-99\t7.5\t0.1\n"     // beyond the database
         "1\ti_soln\t2.5\t-99\t7.5\t0.1\n"   // no record number
         "1\ti_soln\t0\t-99\t7.5\t0.1\n"     //
         "1\ti_soln\t-1\t-99\t7.5\t0.1\n"    //
         "1\treact\t2\t0\t7.5\t0.1\n"        // not an initial solution
         "1\treact\t2\t1\t7.5\t0.1\n"        // a step: new
         "1\ti_soln\tnone\t-99\t7.5\t0.1\n"  //
         "1\ti_soln\t4\t-99\t7.5\t0.1\n");   // record 4
    ASSERT_EQ(import.RowCount(), 10);
    std::vector<std::string> shown;
    for (int r = 0; r < import.RowCount(); ++r) shown.push_back(import.CellText(r, 0));
    // The byte 0x97 is the long dash of Windows-1252, shown for a row that is not linked.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"1", "\x97", "\x97", "\x97", "\x97", "\x97", "\x97", "new", "\x97", "4"}))
        << "records without a list line show their number";
    // Rows count from 0, so row 7 is the reaction step, the one row shown as new.
    EXPECT_EQ(import.CellText(7, result_column::Sim), "Y");
    EXPECT_EQ(import.CellText(0, import.Columns().ColumnOf(code("#Calcite_si"))), "0.1");
    EXPECT_TRUE(import.CanSave());
    // Rows 0 and 9 are linked and row 7 is new; rows 1 to 6 and row 8 make the seven that are
    // left.
    EXPECT_NE(import.StatusText().find("10 rows: 2 of samples of the database, 1 new, 7 not linked."),
              std::string::npos)
        << import.StatusText();
}

TEST_F(ResultImportTest, WithoutSolnAndStepColumnsOrMappedColumnsNothingCanBeSaved) {
    OpenResultsTemplate();
    AddSamples(2);
    struct Case {
        const char* file;
        const char* why;
    };
    // The first file has a usable pH but nothing to tell which sample a row belongs to; the second
    // has soln but no heading that maps to a value column.
    for (const Case& c : {Case{"dist_x\tpH\n1\t7\n", "neither a soln nor a step column"},
                          Case{"soln\tdist_x\td_Calcite\n1\t0.5\t0\n", "No column matches a parameter"}}) {
        PhreeqcResultImport import;
        load(import, c.file);
        EXPECT_FALSE(import.CanSave());
        EXPECT_NE(import.StatusText().find(c.why), std::string::npos) << import.StatusText();
        EXPECT_FALSE(import.Save([] { return NewSampleTexts{}; }, Today));
    }
    // Save declines without asking anything; the reason stands in the status text alone.
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ResultImportTest, LinkedRowsChangeOnlyTheirResultValues) {
    OpenResultsTemplate();
    AddSamples(3);
    const std::string before = databaseBytes();
    PhreeqcResultImport import;
    load(import,
         "state\tsoln\tstep\tpH\tCa\ttemp\tpe\tsi_Calcite\tsi_Gypsum\tla_Ca+2\tmu\n"
         "i_soln\t1\t-99\t8.1\t0.002\t12\t4\t-0.25\t-999.999\t-3.1\t0.01\n"
         "i_soln\t3\t-99\t6.9\t0.003\t13\t5\t0.75\t-1.5\t-2.9\tnan\n");
    // Answers are queued before Save, which takes one when it puts its question.
    ui->answers.push_back(vbYes);
    ASSERT_TRUE(import.Save([] { return std::optional<NewSampleTexts>(); }, Today));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Results go into 2 samples; 0 new samples are made. Continue?");

    std::string expected = before;
    // Works on the expected copy of the file. The patched record keeps its length, so the places
    // of the other records do not move.
    auto patch = [&](int n, std::vector<std::pair<const char*, float>> values) {
        std::string record = recordOf(expected, n);
        for (auto [name, v] : values) setSlot(record, code(name), v);
        expected.replace(static_cast<std::size_t>(n - 1) * record.size(), record.size(), record);
    };
    // pH, Ca, temperature and pe belong to the sample as measured: only groups 6 to 8 change;
    // PHREEQC's none (-999.999) and "nan" leave the stored values.
    patch(1, {{"#Calcite_si", -0.25f}, {"#Ca+2_la", -3.1f}, {"#MU", 0.01f}});
    // Record 3 gets no #MU because its cell is nan, just as record 1 gets no Gypsum for -999.999.
    patch(3, {{"#Calcite_si", 0.75f}, {"#Gypsum_si", -1.5f}, {"#Ca+2_la", -2.9f}});
    // Equality of the whole file also shows that record 2, the headers and the measured pH and Ca
    // are unchanged.
    EXPECT_EQ(databaseBytes(), expected);
}

TEST_F(ResultImportTest, ASampleDeletedAfterTheFileWasReadGetsNothing) {
    OpenResultsTemplate();
    AddSamples(2);
    PhreeqcResultImport import;
    // With no state and no step column, the soln number alone links a row.
    load(import, "soln\tsi_Calcite\n1\t0.5\n2\t0.75\n");
    // Both rows were linked when the file was read, so Save has to look at the record's state
    // again; the count in its question is already 1.
    deleteRecord(2);
    const std::string deleted = recordOf(databaseBytes(), 2);
    ui->answers.push_back(vbYes);
    // Nothing is given to ask for texts, which is enough here because no row makes a new sample.
    ASSERT_TRUE(import.Save({}, Today));
    EXPECT_EQ(ui->messages.back().text, "Results go into 1 sample; 0 new samples are made. Continue?");
    EXPECT_FLOAT_EQ(Element(1, code("#Calcite_si")), 0.5f);
    EXPECT_EQ(recordOf(databaseBytes(), 2), deleted);
}

TEST_F(ResultImportTest, StepRowsBecomeNewSamplesWithConvertedValuesAndEh) {
    OpenResultsTemplate();
    AddSamples(3);
    // Leaves a free record in the middle of the database for the first new sample to take.
    deleteRecord(2);
    PhreeqcResultImport import;
    // The second row has an empty temp cell, which must not be read as 0 degrees.
    load(import,
         "state\tsoln\tstep\tpH\tCa\ttemp\tpe\tsi_Calcite\n"
         "react\t1\t1\t7.25\t0.001\t10\t4\t-0.5\n"
         "react\t1\t2\t7.5\t0.002\t\t8\t0.5\n");
    ui->answers.push_back(vbYes);
    int asked = 0;
    // The sample ID is cut to its first 20 characters, which end in the t of "than".
    const NewSampleTexts texts{"A sample ID longer than its twenty characters", "Site", "Loc", "Comment"};
    ASSERT_TRUE(import.Save(
        [&] {
            ++asked;
            return std::optional<NewSampleTexts>(texts);
        },
        Today));
    // The texts are asked for once and shared by both new samples.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(ui->messages.back().text, "Results go into 0 samples; 2 new samples are made. Continue?");

    // The deleted slot first, then one past the end.
    const RecordTable& table = Records().RecordTable;
    // Two samples were added to three records, yet the count is 4, since one of them reuses record
    // 2.
    ASSERT_EQ(table.Count(), 4);
    for (const int n : {2, 4}) {
        SampleHeader h;
        ASSERT_TRUE(GetHeader(n, h));
        EXPECT_EQ(h.SAMPLEID.str(), "A sample ID longer t");
        // The fifth character is a blank: the text is padded to the width of its field.
        EXPECT_EQ(h.SITE.str().substr(0, 5), "Site ");
        EXPECT_EQ(h.DATE, Today);
        EXPECT_EQ(h.Status, 0);
        EXPECT_EQ(h.DBINDEX, n);
        EXPECT_EQ(table[n].ListState, list_state::Selected);
        EXPECT_FALSE(table[n].ListText().empty());
    }
    // Results in mol become mg by the factor 1000 and the molar mass: 0.001 gives 40.078.
    EXPECT_FLOAT_EQ(Element(2, code("Ca")), 0.001f * 1000 * 40.078f);
    EXPECT_FLOAT_EQ(Element(2, code("PH")), 7.25f);
    EXPECT_FLOAT_EQ(Element(2, code("T(WA)")), 10);
    EXPECT_FLOAT_EQ(Element(2, code("#Calcite_si")), -0.5f);
    // The template has no PE, so the pe of 4 is stored as Eh only, converted at the row's own 10
    // degrees.
    EXPECT_FLOAT_EQ(Element(2, code("EH")), static_cast<float>(*PeToEh(4, 10)));
    EXPECT_FLOAT_EQ(Element(4, code("EH")), static_cast<float>(*PeToEh(8, 25))) << "no temperature: 25";
    // The 25 degrees serve the conversion alone; the sample's temperature stays missing, as does
    // Mg, for which the file has no column.
    EXPECT_FLOAT_EQ(Element(4, code("T(WA)")), MissingValue);
    EXPECT_FLOAT_EQ(Element(4, code("Mg")), MissingValue);
    // After Save the row no longer reads "new": it shows the record number and the list line of
    // the sample it became.
    EXPECT_EQ(import.CellText(0, result_column::Solution), "2  " + TrimBlanks(table[2].ListText()));
    EXPECT_NE(table[2].ListText().find("0002"), std::string::npos) << table[2].ListText();
    EXPECT_EQ(import.CellText(1, result_column::Sim), "Y");
}

TEST_F(ResultImportTest, WithPeInTheTemplateNewSamplesGetPeAndEh) {
    OpenResultsTemplate(true);
    PhreeqcResultImport import;
    EXPECT_EQ(import.Columns().Columns[result_column::Pe].Code, code("PE"));
    // A step column without soln is enough for new samples. The database is empty, so the row
    // becomes record 1.
    load(import, "step\tpe\ttemp\n1\t4.5\t20\n");
    ui->answers.push_back(vbYes);
    ASSERT_TRUE(import.Save([] { return std::optional<NewSampleTexts>(NewSampleTexts{}); }, Today));
    EXPECT_FLOAT_EQ(Element(1, code("PE")), 4.5f);
    EXPECT_FLOAT_EQ(Element(1, code("EH")), static_cast<float>(*PeToEh(4.5, 20)));
}

TEST_F(ResultImportTest, CancelOrNoMakesNoSampleAndClosingLeavesTheFileAsItWas) {
    OpenResultsTemplate();
    AddSamples(2);
    const std::string before = databaseBytes();
    // One linked row and one step row, so that refusing the question and cancelling the texts can
    // be told apart.
    const std::string file = "state\tsoln\tstep\tsi_Calcite\ni_soln\t1\t-99\t0.25\nreact\t1\t1\t0.5\n";
    {
        // The inner scope destroys the import before the file is compared, so a write on closing
        // would show.
        PhreeqcResultImport closedWithoutSave;
        load(closedWithoutSave, file);
    }
    EXPECT_EQ(databaseBytes(), before);

    PhreeqcResultImport import;
    load(import, file);
    ui->answers.push_back(vbNo);
    // No at the question stops everything, the linked row included, although the texts were
    // supplied.
    EXPECT_FALSE(import.Save([] { return std::optional<NewSampleTexts>(NewSampleTexts{}); }, Today));
    EXPECT_EQ(databaseBytes(), before);

    // Cancel in the dialog: the step row makes no sample, the linked row is still saved.
    ui->answers.push_back(vbYes);
    EXPECT_TRUE(import.Save([] { return std::optional<NewSampleTexts>(); }, Today));
    // The question already counts 0 new samples, so the texts are asked for before it is put.
    EXPECT_EQ(ui->messages.back().text, "Results go into 1 sample; 0 new samples are made. Continue?");
    EXPECT_EQ(Records().RecordTable.Count(), 2);
    EXPECT_EQ(databaseBytes().size(), before.size());
    EXPECT_FLOAT_EQ(Element(1, code("#Calcite_si")), 0.25f);
}

TEST_F(ResultImportTest, AWriteThatFailsHalfWayStopsWithOneMessageAndHalfWritesNothing) {
    OpenResultsTemplate();
    AddSamples(5);
    const std::string before = databaseBytes();
    PhreeqcResultImport import;
    load(import,
         "soln\tsi_Calcite\n"
         "1\t1.5\n"
         "3\t2.5\n"
         "5\t3.5\n");
    int writes = 0;
    const FileFaultHook previous =
        SetFileFaultHook([&](FileStep step, const std::string&) -> std::optional<std::string> {
            // Other file steps are not counted, because the step is tested before the counter is
            // raised. The second write is that of record 3; a returned text makes the step fail
            // with that message, nullopt lets it go on.
            if (step == FileStep::Write && ++writes == 2) return "No space left on device";
            return std::nullopt;
        });
    ui->answers.push_back(vbYes);
    // The result is kept and checked later: an ASSERT here could leave the test with the hook
    // still installed, and the hook refers to the local counter.
    const bool saved = import.Save([] { return std::optional<NewSampleTexts>(); }, Today);
    SetFileFaultHook(previous);
    EXPECT_FALSE(saved);
    ASSERT_EQ(ui->messages.size(), 2u);  // the question, then the failure
    EXPECT_NE(ui->messages[1].text.find("record 3"), std::string::npos) << ui->messages[1].text;
    EXPECT_NE(ui->messages[1].text.find("No space left on device"), std::string::npos) << ui->messages[1].text;

    const std::string after = databaseBytes();
    ASSERT_EQ(after.size(), before.size());
    // What was written before the failure stays; there is no roll-back of record 1.
    EXPECT_FLOAT_EQ(slotValue(recordOf(after, 1), code("#Calcite_si")), 1.5f);
    // Record 3 keeps its old bytes in full, and record 5 shows that Save does not go on after the
    // failure.
    for (const int n : {2, 3, 4, 5}) EXPECT_EQ(recordOf(after, n), recordOf(before, n)) << n;
}

// Every published example: it reads without a message, its recognised columns are those the
// template holds, and Save ends in success or in the status's reason why nothing can be saved.
struct Example {
    const char* file;
    // The headings as the file spells them, in file order and without leading blanks.
    std::vector<std::string> recognised;
};

// Takes the template helpers and the table resets from the fixture and runs once for each example
// file.
class PublishedExamples : public ResultImportTest, public ::testing::WithParamInterface<Example> {};

TEST_P(PublishedExamples, ReadAndSaveWithoutAFailure) {
    std::vector<MaskParameter> t = AnalysesTemplate();
    t.push_back(Param(group::General, "EH"));
    t.push_back(Param(group::Cations, "FE3", 55.845f, 3));
    // The spelling of the labels need not be that of the files: gypsum here is found by si_gypsum
    // in one example and by si_Gypsum in another.
    for (const char* phase : {"anhydrite", "gypsum", "Gibbsite", "K-feldspar", "CO2(g)", "goethite"})
        t.push_back(Labelled(group::PhreeqcMinerals, std::string("#") + phase + "_si", phase));
    for (const char* species : {"K+", "H4SiO4"})
        t.push_back(Labelled(group::PhreeqcActivities, std::string("#") + species + "_la", species));
    OpenTemplate(t);
    // The valences carry a plus sign here while the ex9 file writes Fe(2) and Fe(3), so both
    // spellings have to meet.
    PhreeqcNames().MasterSpeciesTable = {master("Ca", "Ca+2", code("Ca")),     master("Na", "Na+", code("Na")),
                                         master("K", "K+", code("K")),         master("Cl", "Cl-", code("Cl")),
                                         master("Fe(+2)", "Fe+2", code("FE")), master("Fe(+3)", "Fe+3", code("FE3"))};
    AddSamples(2);
    const Example& example = GetParam();
    PhreeqcResultImport import;
    ASSERT_TRUE(import.Load(std::string(TEMBREL_SHARED_DATA_DIR) + "/phreeqc/selected-output/" + example.file));

    std::string bytes;
    // The headings are taken from the raw file once more, independently of the reader under test.
    ASSERT_TRUE(ReadWholeFile(import.Path(), bytes));
    const std::string headings = bytes.substr(0, bytes.find('\n'));
    std::vector<std::string> recognised;
    // Splits the heading line at its tabs; the last field has none behind it and ends with the
    // line.
    for (std::size_t at = 0; at < headings.size();) {
        std::size_t tab = headings.find('\t', at);
        if (tab == std::string::npos) tab = headings.size();
        std::string h = headings.substr(at, tab - at);
        // Headings may be padded on the left. A field of blanks alone is erased whole and then
        // skipped as empty.
        h.erase(0, h.find_first_not_of(' '));
        // Columns such as soln, state and step have roles of their own and do not count as
        // recognised values.
        if (!h.empty() && MapResultHeading(h, import.Columns(), PhreeqcNames()).Role == ColumnRole::Value)
            recognised.push_back(h);
        at = tab + 1;
    }
    EXPECT_EQ(recognised, example.recognised);

    ui->answers.push_back(vbYes);
    const bool saved = import.Save(
        [] {
            return std::optional<NewSampleTexts>(NewSampleTexts{"run", "", "", ""});
        },
        Today);
    // A refusal is accepted only if the import itself says that it cannot save; a failure while
    // writing would leave CanSave true and fail here.
    if (!saved) {
        EXPECT_FALSE(import.CanSave());
        EXPECT_NE(import.StatusText().find("nothing can be saved"), std::string::npos) << import.StatusText();
    }
    // Save's question may appear among the messages; only the icon bits of the style are compared,
    // so the buttons do not matter.
    for (const RecordedMessage& m : ui->messages) EXPECT_NE(m.style & mb::IconMask, mb::Exclamation) << m.text;
}

// An empty list means that no heading of the file has a counterpart in this template; such a file
// must still load without a warning.
INSTANTIATE_TEST_SUITE_P(
    SelectedOutput, PublishedExamples,
    ::testing::Values(Example{"ex2.sel", {"pH", "pe", "temp", "si_anhydrite", "si_gypsum"}},
                      Example{"ex5.sel", {"pH", "pe", "Cl", "si_Gypsum"}},
                      Example{"ex6A-B.sel", {"pH", "pe", "la_K+", "la_H4SiO4", "si_Gibbsite", "si_K-feldspar"}},
                      Example{"ex6C.sel", {}}, Example{"ex7.sel", {"si_CO2(g)"}},
                      Example{"ex8.sel", {"pH", "pe", "temp"}},
                      Example{"ex9.sel", {"Fe(2)", "Fe(3)", "pH", "si_goethite"}}, Example{"ex10.sel", {}},
                      Example{"ex11adv.sel", {"Na", "Cl", "K", "Ca"}}, Example{"ex11trn.sel", {"Na", "Cl", "K", "Ca"}},
                      Example{"ex12.sel", {"temp"}}, Example{"ex12a.sel", {"temp"}}, Example{"ex13a.sel", {}},
                      Example{"ex13b.sel", {}}, Example{"ex13c.sel", {}}, Example{"ex14.sel", {"pH"}},
                      Example{"ex15.sel", {"pH", "pe"}}),
    [](const ::testing::TestParamInfo<Example>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, and they must be
        // unique: ex6A-B.sel becomes ex6AB.
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        std::erase(name, '-');
        return name;
    });

}  // namespace
}  // namespace tembrel::testing
