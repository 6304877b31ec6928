// The graph-file reader over its fixture folder (pass/ and fail/), for a database of 100 records.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ReaderFixtures.h"
#include "graph/GraphFile.h"

namespace tembrel {
namespace {

using namespace testing;

TEST(ReaderFixtures, GraphFile) {
    ExpectFixtureOutcomes("fuzz_graph_file", [](const FixtureInput& in) {
        // The Schoeller rows as empty lists: only the reading is checked here.
        const SchoellerListText lists{[](const std::vector<std::int32_t>&) { return std::string(); },
                                      [](const std::string&, int) { return std::vector<std::int32_t>(); }};
        const GraphFileContext context{100, 10, lists};
        const GraphFileReading reading = DecodeGraphFile(in.bytes, context);
        return DecoderOutcome(reading.ok(), reading.Error);
    });
}

}  // namespace
}  // namespace tembrel
