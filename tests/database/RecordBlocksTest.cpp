#include "database/RecordBlocks.h"

#include <gtest/gtest.h>

#include <limits>

#include "DatabaseTestSupport.h"
#include "base/ByteCodec.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordView.h"

namespace tembrel {
namespace {

using testing::DatabaseFixture;
namespace wells = testing::wells;

// Records 1 .. count of the wells layout, each with its number as DBINDEX and as the value of Na.
std::string NumberedRecords(int count) {
    std::string bytes;
    for (int n = 1; n <= count; ++n) {
        SampleHeader h;
        h.DBINDEX = static_cast<std::int16_t>(n);
        std::string record = EncodeFreshRecord(h, wells::ParameterCount - wells::FirstValueParameter + 1);
        PutSingle(record, HeaderLength + (wells::Na - wells::FirstValueParameter) * SlotLength + 1, static_cast<float>(n));
        bytes += record;
    }
    return bytes;
}

class RecordBlocksTest : public DatabaseFixture {};

// More records than one block holds (a block is 1 MiB, 3,276 records of 320 bytes), so passes
// cross block boundaries.
constexpr int ManyRecords = 7000;

TEST_F(RecordBlocksTest, APassGivesEveryRecordInOrderWithItsBytes) {
    OpenWells(NumberedRecords(ManyRecords));
    struct Case {
        int first, last, expectedFirst, expectedLast;
    } cases[] = {{1, ManyRecords, 1, ManyRecords},
                 {3270, 3290, 3270, 3290},
                 {0, 2, 1, 2},                                  // record numbers start at 1
                 {ManyRecords - 1, ManyRecords + 5, ManyRecords - 1, ManyRecords},  // none past the file
                 {10, 9, 0, -1}};
    const RecordLayout layout = RecordLayout::OfOpenDatabase();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + ".." + std::to_string(c.last));
        int expected = c.expectedFirst, passed = 0;
        bool ok = ForEachRecord(c.first, c.last, [&](int n, std::string_view record) {
            EXPECT_EQ(n, expected++);
            EXPECT_EQ(record.size(), static_cast<size_t>(wells::RecordLength));
            EXPECT_EQ(GetInteger(record, header_offset::DBINDEX), n);
            EXPECT_EQ(RecordView(n, record, layout).Element(wells::Na), static_cast<float>(n));
            ++passed;
            return true;
        });
        EXPECT_TRUE(ok);
        EXPECT_EQ(passed, c.expectedLast - c.expectedFirst + 1);
    }
}

TEST_F(RecordBlocksTest, APassStopsWhenAskedAndAPassInsideAPassKeepsItsOwnRecords) {
    OpenWells(NumberedRecords(ManyRecords));
    int outer = 0, inner = 0;
    ForEachRecord(1, ManyRecords, [&](int n, std::string_view record) {
        ++outer;
        // A pass started while another holds the shared buffer reads into its own.
        ForEachRecord(5000, 5001, [&](int m, std::string_view r) {
            EXPECT_EQ(GetInteger(r, header_offset::DBINDEX), m);
            ++inner;
            return true;
        });
        EXPECT_EQ(GetInteger(record, header_offset::DBINDEX), n);
        return n < 4000;
    });
    EXPECT_EQ(outer, 4000);
    EXPECT_EQ(inner, 8000);
}

TEST_F(RecordBlocksTest, AFileCutInsideARecordPassesOnlyTheWholeRecords) {
    std::string bytes = NumberedRecords(3);
    OpenWells(bytes.substr(0, bytes.size() - 1));
    int last = 0;
    EXPECT_TRUE(ForEachRecord(1, 3, [&](int n, std::string_view) { return last = n, true; }));
    EXPECT_EQ(last, 2);
}

// A record's values read from its bytes are the values Element reads from the file, for every
// kind of slot, with and without the approximate-values switch.
TEST_F(RecordBlocksTest, AViewReadsEveryValueAsElementReadsIt) {
    std::string bytes = NumberedRecords(2);
    auto slot = [&](int n, int code) {
        return static_cast<size_t>((n - 1) * wells::RecordLength + HeaderLength +
                                   (code - wells::FirstValueParameter) * SlotLength);
    };
    bytes[slot(1, wells::Ca)] = 1;  // "<" 0 ... a qualified value
    PutSingle(bytes, slot(1, wells::Ca) + 1, 0.5f);
    bytes[slot(1, wells::Cl)] = 2;  // ">" with no value
    PutSingle(bytes, slot(1, wells::SO4) + 1, std::numeric_limits<float>::quiet_NaN());
    PutSingle(bytes, slot(1, wells::SIO2) + 1, -998.5f);
    // Record 2 ends inside the slot of SIO2.
    bytes.resize(slot(2, wells::SIO2) + 3);
    for (bool approximate : {false, true}) {
        OpenWells(bytes);
        Database().UseApproximate = approximate;
        const RecordLayout layout = RecordLayout::OfOpenDatabase();
        ForEachRecord(1, 1, [&](int n, std::string_view record) {
            RecordView view(n, record, layout);
            for (int code = -1; code <= wells::ParameterCount + 2; ++code) {
                SCOPED_TRACE(std::to_string(code) + (approximate ? " approximate" : ""));
                EXPECT_EQ(view.Element(code), Element(n, code));
            }
            return true;
        });
        std::string partial = bytes.substr(wells::RecordLength);
        RecordView cut(2, partial, layout);
        for (int code = wells::FirstValueParameter; code <= wells::ParameterCount; ++code) {
            SCOPED_TRACE(code);
            EXPECT_EQ(cut.Element(code), Element(2, code));
        }
    }
}

}  // namespace
}  // namespace tembrel
