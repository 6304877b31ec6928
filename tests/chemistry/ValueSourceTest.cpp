// A code resolved once gives, record by record, exactly what Fillvalue gives: every kind of code
// (header fields, the date, stored values in every unit, ppm by each record's density, the codes
// after the template, calculated quantities, expressions, unknown codes) on records with
// qualified, negative and missing values, a record cut from the file and a record beyond it.
#include "chemistry/ValueSource.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ChemistryTestSupport.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/GeoFunctions.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"

namespace tembrel {
namespace {

namespace an = testing::analyses;

class ValueSourceTest : public testing::ChemistryFixture {};

TEST_F(ValueSourceTest, GivesFillvaluesValueForEveryKindOfCodeUnitAndRecord) {
    OpenTemplate(testing::AnalysesTemplate());
    AddSample({{"Ca", {40}}, {"Na", {23, 1}}, {"Cl", {-35.5f}}, {"HCO3", {244}}, {"PH", {7.2f}}, {"DENSITY", {1.2f}},
               {"SIO2", {60}}, {"T(WA)", {25}}});
    AddSample({{"Ca", {0}}, {"SO4", {96}}, {"DENSITY", {0}}, {"PH", {-999}}});
    AddSample({});
    SampleHeader h;
    ASSERT_TRUE(GetHeader(1, h));
    h.DATE = 45000.75;
    ASSERT_TRUE(SaveHeader(1, h));
    const int records = static_cast<int>(RecordCount());
    const int count = Database().ParameterCount;
    std::vector<int> codes;
    for (int code = -1; code <= count + 4; ++code) codes.push_back(code);
    for (int code : {FirstCalculatedCode, FirstCalculatedCode + 1, 301, 10000 + 100 * an::Ca + an::Na,
                     30000 + 100 * an::Ca + an::SO4, 50000 + 100 * an::Ca, 9999})
        codes.push_back(code);
    const RecordLayout layout = RecordLayout::OfOpenDatabase();
    const RecordRead first(1, layout);
    const std::string cut(first.View().Bytes().substr(0, HeaderLength + 4));
    for (int unit = 1; unit <= 5; ++unit)
        for (int code : codes) {
            const ValueSource source(code, unit);
            for (int n = 0; n <= records + 1; ++n) {
                const RecordRead read(n, layout);
                float expected = -999;
                if (!Fillvalue(n, code, unit, expected)) expected = -999;
                const float got = source.Of(read.View());
                const std::string what = "record " + std::to_string(n) + " code " + std::to_string(code) + " unit " +
                                         std::to_string(unit);
                if (std::isnan(expected)) {
                    EXPECT_TRUE(std::isnan(got)) << what;
                } else {
                    EXPECT_EQ(got, expected) << what;
                }
            }
            // Record 1 cut after its header: no value slot is held whole.
            const float got = source.Of(RecordView(1, cut, layout));
            if (code > an::SAMPLEID && code <= count) {
                EXPECT_EQ(got, -999) << "cut record, code " << code;
            }
        }
}

}  // namespace
}  // namespace tembrel
