// What the graphs read of the listed samples: the label beside a point and the values a
// histogram counts, from a small database.
#include <gtest/gtest.h>

#include "DatabaseTestSupport.h"
#include "database/DatabaseFile.h"
#include "database/RecordTable.h"
#include "graph/GraphTables.h"
#include "graph/HistogramValues.h"
#include "graph/SampleLabel.h"

namespace tembrel {
namespace {

using namespace testing::wells;

class ListedSamplesTest : public testing::DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        ResetGraphTables();
        OpenWells();
        AddRecords(12);
        graphTables().ResizeSlots(1, 10);
    }
    void TearDown() override {
        ResetGraphTables();
        DatabaseFixture::TearDown();
    }
    static void StoreNa(int record, float value) {
        ValueSlot slot{.Qualifier = 0, .Value = value};
        ASSERT_TRUE(SaveElement(record, Na, 1, slot));
    }
};

TEST_F(ListedSamplesTest, ALabelIsTheRecordNumberOrAHeaderFieldTrimmed) {
    SampleHeader header;
    ASSERT_TRUE(GetHeader(12, header));
    header.SITE = "  Well 7";
    ASSERT_TRUE(SaveHeader(12, header));
    std::string label = "old";
    graphTables().GraphStates[1].LabelField = FirstValueParameter;
    getLabel(12, label, 1);
    EXPECT_EQ(label, "12");
    graphTables().GraphStates[1].LabelField = SITE;
    getLabel(12, label, 1);
    EXPECT_EQ(label, "Well 7");
    getLabel(40, label, 1);
    EXPECT_EQ(label, "") << "a record beyond the file has no header";
}

TEST_F(ListedSamplesTest, HistogramValuesKeepEveryPresentValueOfTheListedSamples) {
    StoreNa(2, 12.5f);
    StoreNa(5, 0);
    StoreNa(7, -3);
    StoreNa(9, -999);
    // Lines 1 .. 4 show records 7, 2, 9 and 5.
    Records().ListOrder = {0, 7, 2, 9, 5};
    graphTables().XAxes[1].Parameter = "Na";
    graphTables().GraphStates[1].UnitCode = 1;
    FillHistogramValues(1);
    // The zero and the negative value are marked where they lie; only the missing value is -999.
    EXPECT_EQ(graphTables().HistogramValues, (std::vector<double>{0, -3, 12.5, -999, 0}));
}

}  // namespace
}  // namespace tembrel
