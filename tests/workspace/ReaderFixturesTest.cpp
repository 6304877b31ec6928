// The settings-file reader over its fixture folder (pass/ and fail/), for a database of three
// records, and the opening of a database with its template over theirs.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "LifecycleTestSupport.h"
#include "ReaderFixtures.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "workspace/LoadDatabase.h"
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

using DatabaseOpeningFixtures = LifecycleFixture;

// The opening fuzz target's files: two bytes of the template's length, the template, the database
// file. Accepted: the database opens for writing without a message; refused: one message, and it
// is not open for writing. Every question is answered so that nothing is written; the template and
// the database file stay as they were.
TEST_F(DatabaseOpeningFixtures, DatabasesOpenOrAreRefusedWithOneMessage) {
    ExpectFixtureOutcomes("fuzz_database_opening", [&](const FixtureInput& in) {
        if (in.bytes.size() < 2) return ReaderOutcome{};
        const std::string_view rest = std::string_view(in.bytes).substr(2);
        const std::size_t length = static_cast<unsigned char>(in.bytes[0]) |
                                   static_cast<std::size_t>(static_cast<unsigned char>(in.bytes[1])) << 8;
        const std::string mask(rest.substr(0, std::min(length, rest.size()))), records(rest.substr(mask.size()));
        for (const auto& entry : std::filesystem::directory_iterator(tmp.path()))
            if (entry.path().filename().string().rfind("FUZZ.", 0) == 0) std::filesystem::remove(entry.path());
        tmp.write("FUZZ.MSK", mask);
        tmp.write("FUZZ.QX3", records);
        ui->messages.clear();
        ui->answers.assign(20, vbNo);
        Database().DatabasePath = tmp.file("FUZZ.QX3");
        const bool accepted = LoadDatabase() == LoadResult::Loaded && DatabaseWritable();
        CloseDatabaseFile();
        EXPECT_EQ(tmp.read("FUZZ.MSK"), mask);
        EXPECT_EQ(tmp.read("FUZZ.QX3"), records);
        return ReaderOutcome{accepted, static_cast<int>(ui->messages.size())};
    });
}

}  // namespace
}  // namespace tembrel
