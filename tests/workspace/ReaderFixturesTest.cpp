// The settings-file reader over its fixture folder (pass/ and fail/), for a database of three
// records.
#include <gtest/gtest.h>

#include "ReaderFixtures.h"
#include "workspace/SettingsFileFormat.h"

namespace tembrel {
namespace {

using namespace testing;

TEST(ReaderFixtures, SettingsFile) {
    ExpectFixtureOutcomes("fuzz_settings_file", [](const FixtureInput& in) {
        const SettingsFileReading reading = DecodeSettingsFile(in.bytes, 3);
        return DecoderOutcome(reading.ok(), reading.Damage);
    });
}

}  // namespace
}  // namespace tembrel
