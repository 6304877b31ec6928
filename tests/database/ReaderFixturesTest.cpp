// The template, parameter-list, database-file and old-format readers over their fixture folders
// (pass/ and fail/).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ReaderFixtures.h"
#include "ScriptedUserInterface.h"
#include "SyntheticTemplate.h"
#include "TempFolder.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/OldFormatRecords.h"
#include "database/ParameterList.h"
#include "database/RecordTable.h"
#include "database/TemplateText.h"

namespace tembrel {
namespace {

using namespace testing;

TEST(ReaderFixtures, TemplateFile) {
    ExpectFixtureOutcomes("fuzz_template_file", [](const FixtureInput& in) {
        const TemplateParse parsed = ParseTemplate(in.bytes, TemplateReading::Whole);
        return DecoderOutcome(parsed.ok, parsed.error);
    });
}

TEST(ReaderFixtures, ParameterList) {
    ExpectFixtureOutcomes("fuzz_parameter_list", [](const FixtureInput& in) {
        const ParameterListParse parsed = ParseParameterList(in.bytes);
        return DecoderOutcome(parsed.ok, parsed.error);
    });
}

// The fuzz input's first two bytes give the number of value parameters and the approximate-values
// switch; the database file follows. Accepted: opened for writing and every record and value read
// without a message.
TEST(ReaderFixtures, DatabaseFile) {
    ExpectFixtureOutcomes("fuzz_database_file", [](const FixtureInput& in) {
        if (in.bytes.size() < 2) return ReaderOutcome{};
        TempFolder folder;
        ScopedScriptedUI ui;
        ResetDatabaseState();
        ResetRecordsState();
        UseSyntheticTemplate(static_cast<unsigned char>(in.bytes[0]) % 64);
        Database().UseApproximate = in.bytes[1] & 1;
        folder.write("DB.QX3", std::string_view(in.bytes).substr(2));
        bool accepted = OpenDatabaseFile(folder.file("DB.QX3")).ok;
        if (accepted) {
            InitIndArr();
            for (int n = 1; n <= RecordCount(); ++n) {
                SampleHeader header;
                accepted = GetHeader(n, header) && accepted;
                for (int code = Database().FirstValueParameter; code <= Database().ParameterCount; ++code) {
                    ValueSlot slot;
                    getPar(n, code, slot);
                }
            }
            accepted = accepted && DatabaseWritable();
        }
        CloseDatabaseFile();
        const int messages = static_cast<int>(ui->messages.size());
        ResetDatabaseState();
        ResetRecordsState();
        return ReaderOutcome{accepted, messages};
    });
}

// The fuzz input's first byte gives the number of value slots; the old database follows. A file
// whose records do not describe themselves as the program wrote them is refused with the reason;
// every date question counts as a message.
TEST(ReaderFixtures, OldFormatDatabase) {
    ExpectFixtureOutcomes("fuzz_old_format_database", [](const FixtureInput& in) {
        if (in.bytes.empty()) return ReaderOutcome{};
        const int slots = static_cast<unsigned char>(in.bytes[0]) % 32;
        const std::string_view old = std::string_view(in.bytes).substr(1);
        if (!OldRecordsProblem(old, slots).empty()) return ReaderOutcome{false, 1};
        int asked = 0;
        auto ask = [&asked](const std::string&, const std::string&) {
            ++asked;
            return DateCorrectionAnswer{date_correction::ReplaceAll, ""};
        };
        DateReplacementList replacements;
        std::string converted;
        const bool accepted = ConvertOldRecords(old, slots, replacements, ask, converted);
        return ReaderOutcome{accepted, asked};
    });
}

}  // namespace
}  // namespace tembrel
