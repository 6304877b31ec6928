// The stored map views' reader over its fixture folder (pass/ and fail/).
#include <gtest/gtest.h>

#include "ReaderFixtures.h"
#include "shell/MapViews.h"

namespace tembrel {
namespace {

using namespace testing;

TEST(ReaderFixtures, MapViews) {
    ExpectFixtureOutcomes("fuzz_map_views", [](const FixtureInput& in) {
        const MapViewsParse parsed = ParseMapViews(in.bytes);
        return DecoderOutcome(parsed.error.empty(), parsed.error);
    });
}

}  // namespace
}  // namespace tembrel
