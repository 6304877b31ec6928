// The data listing: one record's block (every template code with a text, the ions in mg/l and
// meq/l under their group headings) and the listing of the selected lines. A table of cases on a
// small template, then two demo analyses checked by hand.
#include <gtest/gtest.h>

#include "ChemistryTestSupport.h"
#include "ReportTestSupport.h"
#include "TextWindowTestSupport.h"
#include "base/LocaleSettings.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "records/ListBox.h"
#include "records/RecordList.h"
#include "records/TextWindows.h"
#include "reports/DataListing.h"

namespace tembrel {
namespace {

using testing::LineStarting;
using testing::Labelled;
using testing::Param;

// Header, general, two cations (one without a weight), two anions, an uncharged substance and
// a varia value.
std::vector<MaskParameter> ListingTemplate() {
    return {Labelled(group::Header, "SITE", "Site"),
            Labelled(group::Header, "SAMPLEID", "Sample ID"),
            Labelled(group::General, "PH", "pH"),
            Labelled(group::Cations, "Na", "Sodium", 22.98977f, 1),
            Labelled(group::Cations, "LA", "Lanthanum"),
            Labelled(group::Anions, "Cl", "Chloride", 35.453f, 1),
            Labelled(group::Anions, "SO4", "Sulfate", 96.0626f, 2),
            Labelled(group::Uncharged, "SIO2", "Silica", 60.0843f),
            Labelled(group::Varia, "18O", "Oxygen-18")};
}

class DataListingCases : public testing::ChemistryFixture {
protected:
    void SetUp() override {
        ChemistryFixture::SetUp();
        OpenTemplate(ListingTemplate());
    }
    std::string Block(int n) {
        ReportWriter w;
        EXPECT_TRUE(PrintRecord(w, n));
        return w.WindowText();
    }
    ScopedLocale locale{LocaleSettings{}};
};

TEST_F(DataListingCases, ATableOfRecordBlocks) {
    struct Case {
        const char* what;
        std::map<std::string, testing::Stored> values;
        const char* block;
    };
    const Case cases[] = {
        {"blank header fields and missing values give no line",
         {{"Cl", {35.453f}}},
         "\n"
         "   Anions                         (mg/l)         (meq/l)\n"
         "   Chloride                       3.545E+01      1.000E+00\n"
         "\n"
         "\n"},
        {"a pH does not open the cations, whose values are all missing",
         {{"PH", {7.25f}}, {"SO4", {48.0313f}}},
         "   pH                             7.25\n"
         "\n"
         "   Anions                         (mg/l)         (meq/l)\n"
         "   Sulfate                        4.803E+01      1.000E+00\n"
         "\n"
         "\n"},
        {"an ion without a formula weight has an empty meq/l",
         {{"Na", {12.34f}}, {"LA", {0.5f}}},
         "\n"
         "   Cations                        (mg/l)         (meq/l)\n"
         "   Sodium                         1.234E+01      5.368E-01\n"
         "   Lanthanum                      5.000E-01      \n"
         "\n"
         "\n"},
        {"uncharged under its heading, varia after an empty line",
         {{"SIO2", {21.5f}}, {"18O", {-9.87f}}},
         "\n"
         "   Uncharged                      (mg/l)\n"
         "   Silica                         21.5\n"
         "\n"
         "   Oxygen-18                      -9.87\n"
         "\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Block(AddSample(c.values)), c.block);
    }
    // Header fields are trimmed; 12.34 / 22.98977 x 1 = 0.53676 meq/l above.
    const int n = AddSample({{"Na", {1}}});
    SampleHeader h;
    ASSERT_TRUE(GetHeader(n, h));
    h.SITE = "  Well 4";
    h.SAMPLEID = "W4-2019";
    ASSERT_TRUE(SaveHeader(n, h));
    EXPECT_EQ(Block(n).substr(0, 83),
              "   Site                           Well 4\n"
              "   Sample ID                      W4-2019\n");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(DataListingCases, TheListingHoldsTheSelectedLinesInListOrder) {
    const int a = AddSample({{"Na", {1}}}), b = AddSample({{"Cl", {2}}}), c = AddSample({{"SO4", {3}}});
    Records().ListOrder = {0, c, a, b};
    ListBox().Selected = {0, 1, 0, 1};
    ReportWriter w;
    ASSERT_TRUE(WriteDataListing(w));
    const std::string dashes = "   " + std::string(60, '-') + "\n";
    ReportWriter blocks;
    blocks.Text("Database: ").Text(Database().DatabasePath).EndLine();
    blocks.EmptyLine();
    ASSERT_TRUE(PrintRecord(blocks, c));
    blocks.Line(dashes.substr(0, 63));
    ASSERT_TRUE(PrintRecord(blocks, b));
    blocks.Line(dashes.substr(0, 63));
    EXPECT_EQ(w.FileBytes(), blocks.FileBytes());

    // No selected line: the database line and an empty line.
    ListBox().Selected = {0, 0, 0, 0};
    ReportWriter none;
    ASSERT_TRUE(WriteDataListing(none));
    EXPECT_EQ(none.WindowText(), "Database: " + Database().DatabasePath + "\n\n");
}

class DemoDataListing : public testing::DemoReportTest {};

TEST_F(DemoDataListing, TwoSelectedSamplesInAListingWindow) {
    const int river = RecordOf("RIVER-WORLD-MEAN"), rain = RecordOf("RAIN-C-OKLAHOMA");
    for (int p = 1; p <= LineCount(); ++p) ListBox().Selected[static_cast<std::size_t>(p)] = RecordOfLine(p) == river || RecordOfLine(p) == rain;
    PrintAllData(ScratchPath());
    TextDocument* window = ActiveTextWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Caption(), "Print Records...");
    const std::string text = window->Text();
    // World mean river water: Ca 15 mg/l, 15 / 40.078 x 2 = 0.74854 meq/l; HCO3 58.4 / 61.0168 x 1
    // = 0.95711 meq/l; SO4 11.2 / 96.0626 x 2 = 0.23318 meq/l.
    EXPECT_NE(text.find("   Calcium                        1.500E+01      7.485E-01\n"), std::string::npos);
    EXPECT_NE(text.find("   Bicarbonate                    5.840E+01      9.571E-01\n"), std::string::npos);
    EXPECT_NE(text.find("   Sulfate                        1.120E+01      2.332E-01\n"), std::string::npos);
    // Oklahoma rain: Ca 0.384 / 40.078 x 2 = 0.019163 meq/l.
    EXPECT_NE(text.find("   Calcium                        3.840E-01      1.916E-02\n"), std::string::npos);
    EXPECT_NE(text.find("   Site                           World mean river water\n"), std::string::npos);
    EXPECT_EQ(text.find("SW-REF-S35"), std::string::npos);
    EXPECT_EQ(text.rfind("Database: ", 0), 0u);
    EXPECT_TRUE(ui->messages.empty());
}

}  // namespace
}  // namespace tembrel
