/*
 * Checks how the settings file and the tables in memory turn into each other: ReadDefaults fills
 * the tables from the file or makes a new file from defaults, and three writers put the tables
 * back whole, in part, or one diagram record at a time. The tests build or patch raw bytes at the
 * offsets of cfg, call one of these functions, then look at the bytes, the tables and the messages
 * shown. Settings, database, graph and chemistry tables are shared state reached through accessor
 * functions, so a test that reads a file back calls ResetTables first where old values could hide
 * a missed read. The last tests follow the loaded settings into the isotope and temperature
 * calculations.
 */
#include "workspace/SettingsFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "ForeignNames.h"
#include "SettingsTestSupport.h"
#include "base/ByteCodec.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/FormationTemperature.h"
#include "chemistry/ParameterCodeHooks.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/PhreeqcDatabasePath.h"
#include "database/SettingsRecords.h"
#include "database/TemplateFile.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphConversions.h"
#include "graph/GraphTables.h"
#include "workspace/SettingsFileFormat.h"

namespace tembrel {
namespace {

using testing::Padded;
using testing::SettingsFixture;
namespace cfg = testing::cfg;
namespace wells = testing::wells;

// Returns fewer than n bytes when the file ends early, and substr throws if the offset lies past
// the end, so a test checks the file's size before relying on fixed offsets.
std::string At(const std::string& bytes, std::size_t offset, std::size_t n) { return bytes.substr(offset, n); }

// The bytes are taken by value, so the caller's file stays unchanged and several damaged variants
// can be made from one good file.
std::string WithInteger(std::string bytes, std::size_t offset, std::int16_t v) {
    PutInteger(bytes, offset, v);
    return bytes;
}

// Works on its own copy like WithInteger, and accepts a NaN or an infinity as the value.
std::string WithSingle(std::string bytes, std::size_t offset, float v) {
    PutSingle(bytes, offset, v);
    return bytes;
}

// The X constant of the first geothermometer: after the count, the Integer and four fixed texts.
constexpr std::size_t FirstThermometerX = cfg::Thermometers + 2 + 2 + 12 + 28 + 20 + 7;

// Adds nothing to the fixture; it only gives the suite its own name.
class SettingsFile : public SettingsFixture {};

// Pins the file layout section by section. A field that grows or moves shifts what follows it and
// breaks these offsets, and files already written with the old layout would then be misread.
TEST_F(SettingsFile, AFreshFileHasEachSectionAtItsOffset) {
    AddRecords(3);
    const std::string f = MakeFreshFile();
    ASSERT_EQ(f.size(), cfg::FreshSize(3));
    EXPECT_TRUE(ui->messages.empty());

    // a: settings
    EXPECT_EQ(At(f, 0, 50), Padded("/data/Tembrel/PHREEQC.DAT", 50));
    EXPECT_EQ(GetInteger(f, 50), 0);
    EXPECT_EQ(At(f, 52, 8), std::string(8, '\0'));  // the old date format is never set anew
    EXPECT_EQ(GetInteger(f, 60), 0);
    EXPECT_EQ(GetInteger(f, 62), 10);
    EXPECT_EQ(GetInteger(f, 64), 0);
    // b: gradient
    EXPECT_FLOAT_EQ(GetSingle(f, cfg::Gradient), 33.3f);
    EXPECT_FLOAT_EQ(GetSingle(f, cfg::Gradient + 4), 10.0f);
    // c: isotopes
    EXPECT_EQ(At(f, cfg::Isotopes, 20), "NE Jura/Black Forest");
    EXPECT_FLOAT_EQ(GetSingle(f, cfg::Isotopes + 20), 8.2f);
    // This is the factor by which quantity 215 multiplies the O18 value in the chemistry test
    // further down.
    EXPECT_FLOAT_EQ(GetSingle(f, cfg::Isotopes + 28), -526.32f);
    // d: lists and the approximate-values switch
    for (std::size_t list = 0; list < 4; ++list)
        EXPECT_EQ(At(f, cfg::Lists + 100 * list, 100), Padded("NA, CA, MG, CL, SO4, PH", 100));
    EXPECT_EQ(GetInteger(f, cfg::UseApproximate), 0);

    // e: Durov first, with Ca, Na and the Mg the wells template lacks
    const std::size_t durov = cfg::Diagram(1);
    // In a fresh record the 15 bytes of the diagram type are zero bytes, not spaces; storing a
    // default puts the padded type name here, as the Scatter test shows.
    EXPECT_EQ(At(f, durov, 15), std::string(15, '\0'));
    EXPECT_EQ(GetInteger(f, durov + 15), -1);
    EXPECT_EQ(GetLong(f, durov + 818), wells::Ca);
    EXPECT_EQ(GetLong(f, durov + 822), wells::Na);
    EXPECT_EQ(GetLong(f, durov + 826), 0);
    EXPECT_EQ(GetInteger(f, durov + 573), 1);  // title below
    EXPECT_EQ(At(f, durov + 581, 25), Padded("ARIAL", 25));
    EXPECT_FLOAT_EQ(GetSingle(f, durov + 606), 11.0f);
    EXPECT_EQ(GetInteger(f, durov + 610), -1);
    // the Ternary record (position 5) labels its ticks
    EXPECT_EQ(GetInteger(f, cfg::Diagram(5) + 644), -1);
    EXPECT_EQ(GetInteger(f, cfg::Diagram(5) + 744), -1);
    // Scatter at position 10, Schoeller after it
    EXPECT_EQ(At(f, cfg::Diagram(10) + 688, 20), Padded("Na", 20));
    EXPECT_EQ(At(f, cfg::Diagram(10) + 788, 20), Padded("Cl", 20));
    EXPECT_EQ(At(f, cfg::Diagram(11) + 878, 100), Padded("MG, Ca, Na+K, Cl, SO4, HCO3", 100));
    EXPECT_EQ(GetInteger(f, cfg::Diagram(11) + 746), -1);

    // f: the twenty geothermometers
    EXPECT_EQ(GetInteger(f, cfg::Thermometers), 20);
    EXPECT_EQ(GetInteger(f, cfg::Thermometers + 2), -1);
    EXPECT_EQ(At(f, cfg::Thermometers + 4, 12), Padded("SiO2 Am", 12));
    // g: every calculated quantity offered
    for (std::size_t k = 0; k < 20; ++k) EXPECT_EQ(GetInteger(f, cfg::Switches + 2 * k), -1) << k;
    // h: groups 0 .. 50, only the first in use
    EXPECT_EQ(GetInteger(f, cfg::Groups), 50);
    EXPECT_EQ(At(f, cfg::Groups + 2, 20), Padded("Default", 20));
    EXPECT_EQ(GetInteger(f, cfg::Groups + 2 + 40), 1);
    EXPECT_EQ(At(f, cfg::Groups + 2 + 42, 20), Padded("Group 1", 20));
    EXPECT_EQ(GetInteger(f, cfg::Groups + 2 + 42 + 40), 0);
    // i: one pair per record, all in group 0; j: the end word
    EXPECT_EQ(GetInteger(f, cfg::Pairs), 3);
    // A pair is two Integers, the record number and then its group. For n = 2 they lie at Pairs +
    // 6 and Pairs + 8, after the two bytes of the count; three pairs take 12 bytes, so the end
    // word starts at Pairs + 14.
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(GetInteger(f, cfg::Pairs + 4 * n - 2), n);
        EXPECT_EQ(GetInteger(f, cfg::Pairs + 4 * n), 0);
    }
    EXPECT_EQ(f.substr(cfg::Pairs + 2 + 12), "quendal");
}

// With no records the file ends in a pair count of zero and the end word, so its size is the fixed
// part alone.
TEST_F(SettingsFile, AnEmptyDatabaseGetsTheSmallestFile) { EXPECT_EQ(MakeFreshFile().size(), cfg::FreshSize(0)); }

TEST_F(SettingsFile, ANewDatabaseTakesNothingFromTheDatabaseOpenedBefore) {
    // Leaves values in the shared tables that differ from the defaults, as an earlier database
    // would, before a new file is made.
    SettingsState& s = Settings();
    s.CurrentSettings.ListDatesSortable = -1;
    s.CurrentSettings.DateFormat.Set("dd.mm.yy");
    diagramDefaults()[12].GlyphSample = 77;
    Database().UseApproximate = true;
    graphTables().SymbolGroups.resize(3);
    const std::string afterAnother = MakeFreshFile();

    // The second file is made from clean tables under another name. Equal bytes mean that none of
    // the values set above reached the first one.
    ResetTables();
    Database().UseApproximate = false;
    Database().SettingsPath = tmp.file("OTHER.CFG");
    ASSERT_TRUE(ReadDefaults());
    EXPECT_EQ(afterAnother, tmp.read("OTHER.CFG"));
    EXPECT_FALSE(Database().UseApproximate);
}

// A round trip without edits. Bytes that the reader dropped or the writer spelled differently,
// such as zero bytes turned into padding, would show as a difference.
TEST_F(SettingsFile, AReadFileIsWrittenBackByteForByte) {
    AddRecords(2);
    const std::string fresh = MakeFreshFile();
    ResetTables();
    ASSERT_TRUE(ReadDefaults());
    ASSERT_TRUE(WriteDatasetDefaults());
    EXPECT_EQ(SettingsBytes(), fresh);
}

TEST_F(SettingsFile, WhatIsReadIsWhatTheProgramUses) {
    AddRecords(2);
    std::string f = MakeFreshFile();
    // Switches are stored as Integers with -1 for on and 0 for off.
    PutInteger(f, cfg::UseApproximate, -1);
    PutInteger(f, 62, 7);
    PutSingle(f, cfg::Gradient, 30.5f);
    // Group 4 starts 4 x 42 bytes after group 0, and its in-use word is 40 bytes further on. The
    // group must lie within the table, because a pair naming a group outside it is read as group
    // 0.
    PutInteger(f, cfg::Groups + 2 + 42 * 4 + 40, 1);  // group 4 in use
    PutInteger(f, cfg::Pairs + 2 + 4 + 2, 4);         // record 2 in group 4
    tmp.write("WELLS.CFG", f);
    ResetTables();
    ASSERT_TRUE(ReadDefaults());
    EXPECT_TRUE(Database().UseApproximate);
    EXPECT_EQ(Settings().CurrentSettings.SchoellerParamCount, 7);
    EXPECT_FLOAT_EQ(Settings().CurrentGradient.Gradient, 30.5f);
    EXPECT_EQ(graphTables().SymbolGroups.size(), 51u);
    EXPECT_EQ(graphTables().SymbolGroups[4].Visible, 1);
    EXPECT_EQ(Records().RecordTable[1].GroupNumber, 0);
    EXPECT_EQ(Records().RecordTable[2].GroupNumber, 4);
    EXPECT_EQ(Chemistry().Thermometers.Count(), 20);
    EXPECT_TRUE(ui->messages.empty());
}

// Follows one diagram default from the working state to the file and back. Only the record of that
// diagram may change, so the bytes before and after it are compared with the earlier file.
TEST_F(SettingsFile, AStoredDiagramDefaultSitsAtItsFilePositionAndReadsBack) {
    AddRecords(2);
    const std::string before = MakeFreshFile();
    GraphState state;
    state.DiagramType = "SCATTER";
    state.ShowGrid = 0;
    state.UnitCode = 3;
    state.Title.Text = "Wells of the valley";
    state.LabelFont = {"Times", 9, 0, -1};
    GraphAxis x, y;
    x.Parameter = "Ca";
    x.Start = 1.5f;
    y.Parameter = "SO4";
    y.IsLog = -1;
    ASSERT_TRUE(WriteGraphDefaults(state, diagram_default::Scatter, x, y, IonSet{}, ""));

    const std::string after = SettingsBytes();
    ASSERT_EQ(after.size(), before.size());
    // The file is addressed by position, 10 for Scatter, while the table in memory is indexed by
    // diagram_default::Scatter; the two numberings must keep pointing at the same diagram.
    const std::size_t at = cfg::Diagram(10);
    EXPECT_EQ(after.substr(0, at), before.substr(0, at));
    EXPECT_EQ(after.substr(at + cfg::DiagramSize), before.substr(at + cfg::DiagramSize));
    EXPECT_EQ(At(after, at, 15), Padded("SCATTER", 15));
    EXPECT_EQ(At(after, at + 688, 20), Padded("Ca", 20));

    // A copy, not a reference: ResetTables and ReadDefaults change the table entry, and a
    // reference would then compare the entry with itself.
    const StoredGraphState stored = diagramDefaults()[diagram_default::Scatter];
    ResetTables();
    ASSERT_TRUE(ReadDefaults());
    EXPECT_EQ(diagramDefaults()[diagram_default::Scatter], stored);
    GraphState back;
    GraphAxis backX;
    // Restore turns the fixed-size stored record back into the working state. The axis has its own
    // call, so a whole diagram needs both functions.
    Assign_Graphstate(back, diagramDefaults()[diagram_default::Scatter], AssignDirection::Restore);
    Assign_Axes(backX, diagramDefaults()[diagram_default::Scatter].XAxis, AssignDirection::Restore);
    EXPECT_EQ(back.Title.Text, "Wells of the valley");
    EXPECT_EQ(back.LabelFont, state.LabelFont);
    EXPECT_EQ(backX, x);
}

// The PHREEQC database path is a Windows-1252 field: the default in a data folder with a Western
// letter goes in as that code page spells it and comes back as the same path; one with letters
// the code page lacks is left out, and the user is told which path it was.
TEST_F(SettingsFile, TheDefaultPhreeqcPathIsStoredOnlyWhenTheFieldCanHoldIt) {
    {
        // The letter ü is two bytes in UTF-8 (C3 BC) but the single byte FC in the field. The
        // variable is set inside a block so that the second half of the test starts with its own
        // value.
        testing::ScopedEnvironmentVariable home("XDG_DATA_HOME", "/home/j\xC3\xBCrg");  // "jürg"
        EXPECT_EQ(At(MakeFreshFile(), 0, 50), Padded("/home/j\xFCrg/Tembrel/PHREEQC.DAT", 50));
        EXPECT_EQ(PhreeqcDatabaseFile(), "/home/j\xC3\xBCrg/Tembrel/PHREEQC.DAT");
        EXPECT_TRUE(ui->messages.empty());
    }
    // The tables are reset and the first file removed, so that the next file is made from scratch
    // and has to work out the default path again under the new folder.
    ResetTables();
    std::filesystem::remove(SettingsPath());
    const std::string home = std::string("/home/") + testing::CyrillicName;
    testing::ScopedEnvironmentVariable data("XDG_DATA_HOME", home);
    // A path that cannot be stored leaves 50 spaces, which read back as an empty path.
    EXPECT_EQ(At(MakeFreshFile(), 0, 50), std::string(50, ' '));
    EXPECT_EQ(PhreeqcDatabaseFile(), "");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].shown,
              "The path of the PHREEQC database, " + ShownPath(home + "/Tembrel/PHREEQC.DAT") +
                  ", holds characters that the settings file cannot store (it keeps paths in Western European, "
                  "Windows-1252, characters only); the settings file keeps no PHREEQC database path.");
}

// A refused default must leave both sides as they were. Changing the table before the check would
// leave memory and file disagreeing, and the next complete write would store the refused record.
TEST_F(SettingsFile, ADiagramDefaultWithABaseMapTheFileCannotHoldIsRefused) {
    AddRecords(1);
    const std::string before = MakeFreshFile();
    const StoredGraphState kept = diagramDefaults()[diagram_default::Map];
    GraphState state;
    state.DiagramType = "MAP";
    state.BaseMapFile = std::string("/maps/") + testing::ChineseName + ".dxf";
    EXPECT_FALSE(WriteGraphDefaults(state, diagram_default::Map, {}, {}, IonSet{}, ""));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].shown,
              "The base-map path " + ShownPath(state.BaseMapFile) +
                  " holds characters that the settings file cannot store (it keeps paths in Western European, "
                  "Windows-1252, characters only), so the diagram default was not stored.");
    EXPECT_EQ(SettingsBytes(), before);
    EXPECT_EQ(diagramDefaults()[diagram_default::Map], kept);
}

// WriteNumdefaults replaces only the first NumberSectionsSize bytes: the settings, gradient,
// isotopes, lists and the approximate-values switch. The trailer shows that even bytes after the
// end word survive.
TEST_F(SettingsFile, NumberDefaultsRewriteTheHeadAndKeepEverythingAfterIt) {
    AddRecords(2);
    const std::string trailer = "left from a longer file";
    const std::string before = MakeFreshFile() + trailer;
    tmp.write("WELLS.CFG", before);
    // These three values belong to the rewritten head, so the new file must show them.
    Settings().CurrentDefaultLists.StatisticsList.Set("PH, CL");
    Settings().CurrentGradient.Gradient = 30;
    Database().UseApproximate = true;
    // Changes held in memory only: they reach the file with its next complete write.
    diagramDefaults()[diagram_default::Durov].ShowGrid = 0;
    graphTables().SymbolGroups[0].Size = 0.5f;
    Records().RecordTable[1].GroupNumber = 3;

    ASSERT_TRUE(WriteNumdefaults());
    const std::string after = SettingsBytes();
    ASSERT_EQ(after.size(), before.size());
    // Equality from here to the end covers the diagram, group and pair sections, so the grid, size
    // and group number changed in memory must be missing from the file.
    EXPECT_EQ(after.substr(NumberSectionsSize), before.substr(NumberSectionsSize));
    EXPECT_EQ(At(after, cfg::Lists, 100), Padded("PH, CL", 100));
    EXPECT_FLOAT_EQ(GetSingle(after, cfg::Gradient), 30.0f);
    EXPECT_EQ(GetInteger(after, cfg::UseApproximate), -1);
    EXPECT_EQ(At(after, cfg::Isotopes, 60), At(before, cfg::Isotopes, 60));
}

// Five bytes are too few to patch a head into, and a head alone would lack the later sections and
// the end word. The complete file for one record is written in place of it.
TEST_F(SettingsFile, NumberDefaultsWriteAFileTooShortForThemWhole) {
    AddRecords(1);
    MakeFreshFile();
    tmp.write("WELLS.CFG", "short");
    ASSERT_TRUE(WriteNumdefaults());
    const std::string after = SettingsBytes();
    ASSERT_EQ(after.size(), cfg::FreshSize(1));
    EXPECT_EQ(after.substr(after.size() - 7), "quendal");
}

// The damage cases: each file is set aside under a name of its own and made anew from the
// defaults, and the user is told once where the old one went.
TEST_F(SettingsFile, ADamagedFileIsKeptAndMadeAnew) {
    AddRecords(2);
    const std::string fresh = MakeFreshFile();
    // The end word "quendal" is seven bytes long and closes the file.
    const std::size_t endWord = fresh.size() - 7;
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // Each case spoils the same good file in one place, and its reason is a fragment that the
    // message must contain. The first cut, for example, leaves ten whole groups and five bytes of
    // the eleventh.
    const Case cases[] = {
        {"end word off by one letter", fresh.substr(0, endWord) + "quendaL", "end word"},
        {"cut inside the symbol groups", fresh.substr(0, cfg::Groups + 2 + 10 * 42 + 5), "symbol groups"},
        {"cut inside a diagram default", fresh.substr(0, cfg::Diagram(4) + 100), "diagram defaults"},
        {"more geothermometers than codes", WithInteger(fresh, cfg::Thermometers, 101), "101 geothermometers"},
        {"a negative last group", WithInteger(fresh, cfg::Groups, -1), "-1 as its last symbol group"},
        {"too many groups", WithInteger(fresh, cfg::Groups, 1001), "1001 as its last symbol group"},
        {"a negative record count", WithInteger(fresh, cfg::Pairs, -1), "-1 records"},
        {"an empty file", "", "first settings records"},
        // One flipped byte of a Single makes it a NaN or an infinity, which no conversion to a
        // whole number may ever see.
        {"a gradient that is no number", WithSingle(fresh, cfg::Gradient, std::nanf("")), "not finite"},
        {"an infinite isotope line", WithSingle(fresh, cfg::Isotopes + 20 + 4, INFINITY), "not finite"},
        {"a geothermometer constant that is no number", WithSingle(fresh, FirstThermometerX, std::nanf("")),
         "geothermometer holds a constant that is not finite"},
    };
    int copy = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        tmp.write("WELLS.CFG", c.bytes);
        ui->messages.clear();
        // A value other than the default of 10, so that the check below fails if ReadDefaults
        // keeps old settings when it gives up on the file.
        Settings().CurrentSettings.SchoellerParamCount = 3;  // what the damaged file must not leave behind
        // Damage still counts as success, because a usable new file could be made; ReadDefaults
        // returns false where that file cannot be written either.
        EXPECT_TRUE(ReadDefaults());
        // Earlier copies stay in the folder during the loop, so the names count up: ".damaged",
        // then ".damaged2", ".damaged3" and so on. No earlier copy may be overwritten.
        const std::string kept = SettingsPath() + ".damaged" + (++copy > 1 ? std::to_string(copy) : "");
        EXPECT_EQ(testing::ReadFileBytes(kept), c.bytes);
        // The new file equals the fresh one, pairs included, since the record table still holds
        // the same two records in group 0.
        EXPECT_EQ(SettingsBytes(), fresh);
        EXPECT_EQ(Settings().CurrentSettings.SchoellerParamCount, 10);
        ASSERT_EQ(ui->messages.size(), 1u);
        const std::string& text = ui->messages[0].text;
        EXPECT_NE(text.find(SettingsPath() + " was damaged"), std::string::npos) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_NE(text.find("kept as " + kept), std::string::npos) << text;
    }
}

// A pair for a record beyond the table or below 1 is passed over; a group beyond the table of
// groups becomes 0; the file itself is sound.
TEST_F(SettingsFile, PairsForRecordsOrGroupsThatDoNotExistArePassedOver) {
    const std::string fresh = MakeFreshFile();
    ByteWriter pairs;
    // With 300 records and groups 0 to 50, records 500, 0 and -5 are passed over, groups 60 and -2
    // become 0, and only the pair {3, 7} is taken as it stands.
    const std::int16_t list[][2] = {{500, 3}, {0, 2}, {-5, 1}, {2, 60}, {3, 7}, {300, -2}};
    pairs.Integer(static_cast<std::int16_t>(std::size(list)));
    for (const auto& p : list) {
        pairs.Integer(p[0]);
        pairs.Integer(p[1]);
    }
    // The count of 6 must match the pairs that follow, because the end word is expected right
    // after them, at Pairs + 2 + 6 x 4.
    const std::string file = fresh.substr(0, cfg::Pairs) + pairs.bytes() + "quendal";
    tmp.write("WELLS.CFG", file);
    Records().RecordTable.Resize(300);
    // Starts at 9 so that the 0 expected below has to come from reading the file, not from the
    // value a resized table begins with.
    Records().RecordTable[2].GroupNumber = 9;
    ASSERT_TRUE(ReadDefaults());
    EXPECT_EQ(Records().RecordTable[2].GroupNumber, 0);
    EXPECT_EQ(Records().RecordTable[3].GroupNumber, 7);
    EXPECT_EQ(Records().RecordTable[300].GroupNumber, 0);
    // Odd pairs are no damage: the file is neither set aside nor rewritten, and nothing is shown.
    EXPECT_EQ(SettingsBytes(), file);
    EXPECT_TRUE(ui->messages.empty());
}

// The old file cannot be read and a new one cannot be made, yet the program needs usable tables.
// ReadDefaults reports failure but still loads the defaults, 3 going back to 10, with a single
// message for both problems.
TEST_F(SettingsFile, AFileThatCannotBeWrittenLeavesTheDefaultsInMemoryAndSaysSoOnce) {
    Database().SettingsPath = tmp.file("gone/WELLS.CFG");
    Settings().CurrentSettings.SchoellerParamCount = 3;
    EXPECT_FALSE(ReadDefaults());
    EXPECT_EQ(Settings().CurrentSettings.SchoellerParamCount, 10);
    EXPECT_EQ(graphTables().SymbolGroups.size(), 51u);
    EXPECT_EQ(Chemistry().Thermometers.Count(), 20);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("default settings are used"), std::string::npos);
}

TEST_F(SettingsFile, AFailedWriteIsReportedAndChangesNothing) {
    MakeFreshFile();
    Database().SettingsPath = tmp.file("gone/WELLS.CFG");
    EXPECT_FALSE(WriteDatasetDefaults());
    EXPECT_FALSE(WriteGraphDefaults(GraphState{}, diagram_default::Pie, {}, {}, {}, ""));
    // One message for each failed call, in call order. A result of 0 from rfind with position 0
    // means that the text begins with the given words.
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text.rfind("Error in sub WriteDatasetDefaults: " + tmp.file("gone/WELLS.CFG"), 0), 0u);
    EXPECT_EQ(ui->messages[1].text.rfind("Error in Sub WriteGraphDefaults: ", 0), 0u);
}

// The calculated isotope quantities and the formation temperature take the open database's
// settings: the defaults of a new file first, then what the preferences change.
TEST_F(SettingsFile, TheChemistryComputesWithTheDatabasesSettings) {
    ChemistryHooksSlot::Scope<> codes(MakeParameterCodeHooks());
    // The usual template is replaced by one with isotopes and depth, and the codes are set up
    // again before records are added and values saved under them.
    tmp.write("WELLS.MSK", testing::ReadFileBytes(testing::Fixture("settings_file/wells_isotopes_depth.MSK")));
    ASSERT_EQ(ReadMaskFile(), MaskReadResult::Read);
    InitIndArr();
    AddRecords(1);
    ASSERT_TRUE(ReadDefaults());
    const WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    // A code of 0 means that the template lacks the parameter, as for Mg in the Durov record, and
    // the values below would have nowhere to go.
    ASSERT_GT(known.O18, 0);
    ASSERT_GT(known.H2Isotope, 0);
    ValueSlot o18{0, -10.0f}, h2{0, -71.2f};  // a water on the meteoric water line
    ValueSlot depth{0, 1000.0f};
    ASSERT_TRUE(SaveElement(1, known.O18, 1, o18));
    ASSERT_TRUE(SaveElement(1, known.H2Isotope, 1, h2));
    ASSERT_TRUE(SaveElement(1, known.DEPTH, 1, depth));
    // The default gradient gives 10.0 + 33.3 x 1000 / 1000 = 43.3 at a depth of 1000.
    EXPECT_FLOAT_EQ(FormationTemp(1), 43.3f);

    const struct {
        int code;
        float value;
    } expected[] = {
        {215, 737},  // -526.32 x -10 - 4526
        {216, 738},  // -64.19 x -71.2 - 3832.8
        {217, 7},    // 2.63 x -10 + 33.16
        {218, 7},    // 0.3207 x -71.2 + 29.7
    };
    // The results are rounded to whole numbers, which is why they are compared exactly: 5263.2 -
    // 4526 = 737.2 gives 737, and 4570.33 - 3832.8 = 737.53 gives 738.
    for (const auto& e : expected) {
        float value = 0;
        EXPECT_TRUE(Fillvalue(1, e.code, 1, value)) << e.code;
        EXPECT_EQ(value, e.value) << e.code;
    }
    // Changed in memory without writing or reading a file, so the calculations must look at the
    // current settings on each call and not keep constants from the load.
    Settings().CurrentIsotopeSettings.OAltb = -4000;
    Settings().CurrentGradient = {30.0f, 12.0f};
    float value = 0;
    Fillvalue(1, 215, 1, value);
    // Now 5263.2 - 4000 = 1263.2, rounded to 1263, and the temperature is 12 + 30 x 1 = 42.
    EXPECT_EQ(value, 1263);
    EXPECT_FLOAT_EQ(FormationTemp(1), 42.0f);
}

// Starts from sizes that differ from the defaults in both directions: graph slots must shrink to
// none and the two groups must grow to 51, with group 0 in use and group 50 not.
TEST_F(SettingsFile, InitDatasetGivesTheDefaultGroupsAndNoGraph) {
    graphTables().ResizeSlots(3, 10);
    graphTables().SymbolGroups.resize(2);
    InitDataset();
    EXPECT_EQ(graphTables().SlotCount(), 0);
    ASSERT_EQ(graphTables().SymbolGroups.size(), 51u);
    EXPECT_EQ(graphTables().SymbolGroups[0].Visible, 1);
    EXPECT_EQ(graphTables().SymbolGroups[50].Visible, 0);
}

}  // namespace
}  // namespace tembrel
