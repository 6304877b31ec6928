// The template and parameter-list readers over their fixture folders (pass/ and fail/).
#include <gtest/gtest.h>

#include "ReaderFixtures.h"
#include "database/ParameterList.h"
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

}  // namespace
}  // namespace tembrel
