#include "database/SampleText.h"

#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "base/LocaleSettings.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/UnitFactor.h"

namespace tembrel {
namespace {

namespace wells = testing::wells;
constexpr int WTYPE = wells::ParameterCount + 1, COMMENT = wells::ParameterCount + 2,
              DBINDEX = wells::ParameterCount + 3;

LocaleSettings Settings(char decimal) {
    LocaleSettings s;
    s.decimalSeparator = decimal;
    s.dateOrder = DateOrder::DMY;
    s.dateSeparator = '/';
    return s;
}

class SampleText : public testing::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        OpenWells();
        AddRecords(12);
    }
    void Store(int n, int code, ValueSlot slot, int unitCode = unit::MgPerL) {
        ASSERT_TRUE(SaveElement(n, code, unitCode, slot));
    }
    ScopedLocale locale{Settings('.')};
};

TEST_F(SampleText, HeaderFieldsByCode) {
    SampleHeader h;
    h.SITE = "Well A";
    h.SAMPLEID = std::string("W-17\0garbage", 12);
    h.COMMENT = "dry season";
    h.DATE = 36526;  // 1 January 2000
    h.TIME = 0.5;
    h.DBINDEX = 7;
    std::string text = "old";
    GetHeaderParam(wells::SITE, h, text);
    EXPECT_EQ(text, "Well A" + std::string(24, ' '));
    GetHeaderParam(wells::SAMPLEID, h, text);
    EXPECT_EQ(text, "W-17" + std::string(16, ' '));  // what follows a NUL reads as blanks
    GetHeaderParam(COMMENT, h, text);
    EXPECT_EQ(text, "dry season" + std::string(40, ' '));
    GetHeaderParam(wells::DATE, h, text);
    EXPECT_EQ(text, "01/01/2000");
    GetHeaderParam(wells::TIME, h, text);
    EXPECT_EQ(text, "12:00:00");
    for (int code : {DBINDEX, wells::Ca, 0, -1, 500}) {
        GetHeaderParam(code, h, text);
        EXPECT_EQ(text, "") << code;
    }
}

TEST_F(SampleText, AssigningHeaderFieldsCutsTextsAndRefusesImpossibleDates) {
    SampleHeader h;
    AssignHeaderParam(wells::SITE, std::string(60, 'x'), h);
    EXPECT_EQ(h.SITE.str(), std::string(30, 'x'));
    AssignHeaderParam(WTYPE, "Na-Cl", h);
    EXPECT_EQ(h.WTYPE.str(), "Na-Cl" + std::string(15, ' '));
    AssignHeaderParam(COMMENT, "note", h);
    EXPECT_EQ(h.COMMENT.str().substr(0, 5), "note ");
    struct Case {
        int code;
        const char* text;
        double value;
    } cases[] = {{wells::DATE, "7.3.2001", 36957},         {wells::DATE, "07 03 2001", 36957},
                 {wells::DATE, "31/02/2001", MissingDate}, {wells::DATE, "", MissingDate},
                 {wells::TIME, "10:30", 0.4375},           {wells::TIME, "tea time", MissingDate}};
    for (Case c : cases) {
        AssignHeaderParam(c.code, c.text, h);
        EXPECT_DOUBLE_EQ(c.code == wells::DATE ? h.DATE : h.TIME, c.value) << c.text;
    }
    SampleHeader before = h;
    for (int code : {DBINDEX, wells::Na, 0}) AssignHeaderParam(code, "ignored", h);
    EXPECT_EQ(h, before);
}

TEST_F(SampleText, CellTextsOfValuesInDisplayUnitsWithQualifiers) {
    Store(1, wells::Ca, {0, 40.08f});
    Store(1, wells::Na, {1, 0.5f});
    Store(1, wells::SO4, {0, 12.5f});  // format "Auto"
    Store(1, wells::Cl, {2, -999});
    Store(1, wells::XION, {0, 3});
    struct Case {
        int code, unitCode;
        const char* text;
    } cases[] = {
        {wells::Ca, unit::MgPerL, "40.08"},  {wells::Ca, unit::MeqPerL, "2.00"},
        {wells::Ca, unit::MmolPerL, "1.00"}, {wells::Na, unit::MgPerL, "<0.5"},
        {wells::SO4, unit::MgPerL, " 12.5"}, {wells::Cl, unit::MgPerL, ">"},
        {wells::XION, unit::MgPerL, " 3"},   {wells::XION, unit::MmolPerL, ""},  // no weight: no value, not mg/l
        {wells::SIO2, unit::MgPerL, ""},     {DBINDEX, unit::MgPerL, "1.0"},
        {COMMENT, unit::MgPerL, ""},         {250, unit::MgPerL, ""},
    };
    Database().UseApproximate = false;  // plays no part in cell texts
    SampleHeader h;
    ASSERT_TRUE(GetHeader(1, h));
    for (Case c : cases) EXPECT_EQ(GetCellString(h, 1, c.code, c.unitCode), c.text) << c.code << " unit " << c.unitCode;

    ScopedLocale comma(Settings(','));
    EXPECT_EQ(GetCellString(h, 1, wells::Ca, unit::MgPerL), "40,08");
    EXPECT_EQ(GetCellString(h, 1, wells::SO4, unit::MgPerL), " 12.5");  // signed-number text keeps "."
}

TEST_F(SampleText, CellTextsOfHeaderFieldsComeFromTheHeaderGiven) {
    SampleHeader h;
    h.Location = "Borehole 7";
    h.DATE = MissingDate;
    h.TIME = 0.25;
    EXPECT_EQ(GetCellString(h, 1, wells::Location, 1), "Borehole 7" + std::string(20, ' '));
    EXPECT_EQ(GetCellString(h, 1, wells::DATE, 1), "");
    EXPECT_EQ(GetCellString(h, 1, wells::TIME, 1), "06:00:00");
}

TEST_F(SampleText, IdentifiersAndTitlesOfASample) {
    SampleHeader h;
    ASSERT_TRUE(GetHeader(7, h));
    h.SAMPLEID = "W-17";
    ASSERT_TRUE(SaveHeader(7, h));
    EXPECT_EQ(GetSampleID(12), " 12");
    EXPECT_EQ(GetSampleCaption(12), "12");
    EXPECT_EQ(GetSampleID(7), "W-17" + std::string(16, ' '));
    EXPECT_EQ(GetSampleCaption(7), "W-17" + std::string(16, ' '));

    SampleHeader t;
    t.Location = "  Borehole 7 ";
    t.SITE = "Well A";
    t.DBINDEX = 12;
    EXPECT_EQ(DefaultSampleTitle(t), "Borehole 7 Well A  12");
    t.SAMPLEID = " W-17 ";
    EXPECT_EQ(DefaultSampleTitle(t), "W-17");
}

}  // namespace
}  // namespace tembrel
