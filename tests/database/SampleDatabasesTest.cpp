#include "SampleDatabases.h"

#include <gtest/gtest.h>

#include "CsvTable.h"
#include "DatabaseTestSupport.h"
#include "base/NumberText.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"

namespace tembrel {
namespace {

using testing::DatabaseFixture;

class SampleDatabasesTest : public DatabaseFixture {};

// The tests' real databases must hold each published value under its own parameter, also when a
// data set lists its columns in another order than the template's groups keep them.
TEST_F(SampleDatabasesTest, EachValueIsStoredUnderItsOwnParameterWhateverTheColumnOrder) {
    testing::SampleDataset mixed = testing::YangDataset();
    mixed.values = {{"Cl", "Cl", 3, 35.453f, 1}, {"pH", "PH", 1}, {"Ca", "Ca", 2, 40.078f, 2}, {"X", "X", 1}};
    constexpr int Rows = 4;
    testing::OpenBuiltDatabase(testing::BuildSampleDatabase(tmp, "MIXED", mixed, Rows));

    const testing::CsvTable csv = testing::ReadCsv(testing::SharedData("samples/" + mixed.csvFile));
    for (int r = 0; r < Rows; ++r)
        for (const testing::SampleColumn& c : mixed.values) {
            int code = 0;
            for (std::size_t k = 1; k < Database().Parameters.size(); ++k)
                if (Database().Parameters[k].Name == c.name) code = static_cast<int>(k);
            ASSERT_GT(code, 0) << c.name;
            const std::string& text =
                csv.rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(csv.column(c.csv))];
            EXPECT_FLOAT_EQ(Element(r + 1, code), static_cast<float>(*ParseNumber(text)))
                << c.name << " of row " << r + 1;
        }
}

}  // namespace
}  // namespace tembrel
