// The record subsystem's readers over their fixture folders (pass/ and fail/): spreadsheet
// settings, text files and selection files.
#include <gtest/gtest.h>

#include <string_view>

#include "ReaderFixtures.h"
#include "ScriptedUserInterface.h"
#include "database/RecordTable.h"
#include "records/SelectionFile.h"
#include "records/SheetSettingsFile.h"
#include "records/TextFile.h"

namespace tembrel {
namespace {

using namespace testing;

TEST(ReaderFixtures, SheetSettingsFile) {
    ExpectFixtureOutcomes("fuzz_sheet_settings_file", [](const FixtureInput& in) {
        std::string why;
        const bool accepted = ParseSheetSettings(in.bytes, &why).has_value();
        return DecoderOutcome(accepted, why);
    });
}

// The fuzz input's first byte says whether the file is the user's; the file follows.
TEST(ReaderFixtures, TextFile) {
    ExpectFixtureOutcomes("fuzz_text_file", [](const FixtureInput& in) {
        if (in.bytes.empty()) return ReaderOutcome{};
        const bool userFile = (in.bytes[0] & 1) != 0;
        const bool accepted = DecodeTextFile(std::string_view(in.bytes).substr(1), userFile).has_value();
        return ReaderOutcome{accepted, accepted ? 0 : 1};
    });
}

// The fuzz input starts with the number of records and a state byte per record; the selection
// file follows. The reader passes over what names no record, so it refuses nothing.
TEST(ReaderFixtures, SelectionFile) {
    ExpectFixtureOutcomes("fuzz_selection_file", [](const FixtureInput& in) {
        const std::string_view bytes(in.bytes);
        const std::size_t records = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]);
        if (bytes.size() < 1 + records) return ReaderOutcome{};
        ScopedScriptedUI ui;
        ResetRecordsState();
        Records().RecordTable.Resize(static_cast<int>(records));
        SelectRecordsOfFile(bytes.substr(1 + records));
        const int messages = static_cast<int>(ui->messages.size());
        ResetRecordsState();
        return ReaderOutcome{true, messages};
    });
}

}  // namespace
}  // namespace tembrel
