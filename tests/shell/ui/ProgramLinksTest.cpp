#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramTestSupport.h"
#include "shell/ui/ProgramLinks.h"

namespace tembrel {
namespace {

using testing::ProgramTest;

class ProgramWiring : public ProgramTest {};

// A link that the wiring forgets, or one it does not give back, shows here and not as a diagram
// without points in some later window.
TEST_F(ProgramWiring, InstallsEveryLinkOfTheProgramAndGivesBackWhatWasThere) {
    const std::vector<std::string> before = MissingProgramLinks();
    EXPECT_FALSE(before.empty());
    window = std::make_unique<frmMainMDI>();
    {
        const ProgramLinks links(*window);
        EXPECT_EQ(MissingProgramLinks(), std::vector<std::string>{});
    }
    EXPECT_EQ(MissingProgramLinks(), before);
}

}  // namespace
}  // namespace tembrel
