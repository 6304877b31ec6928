// The DXF reader over its fixture folder (pass/ and fail/): a drawing it refuses gives 0 and
// nothing else, since the library shows no message; the program says why.
#include <gtest/gtest.h>

#include "KestrinTestSupport.h"
#include "ReaderFixtures.h"
#include "TempFolder.h"

namespace kestrin {
namespace {

using tembrel::testing::ExpectFixtureOutcomes;
using tembrel::testing::FixtureInput;
using tembrel::testing::ReaderOutcome;

TEST(ReaderFixtures, DxfReader) {
    ExpectFixtureOutcomes("fuzz_dxf_reader", [](const FixtureInput& in) {
        tembrel::testing::TempFolder folder;
        folder.write("drawing.dxf", in.bytes);
        const bool accepted = testing::DxfToBin(folder.file("drawing.dxf")) != 0;
        return ReaderOutcome{accepted, accepted ? 0 : 1};
    });
}

}  // namespace
}  // namespace kestrin
