// A window's command registry: plugs that a batch groups tell the main window once.
#include <gtest/gtest.h>

#include "window/MenuCommands.h"

namespace tembrel {
namespace {

TEST(MenuCommands, PlugsInABatchTellTheirChangeOnceWhenTheOutermostBatchEnds) {
    MenuCommands commands;
    int told = 0;
    commands.Changed = [&told] { ++told; };

    commands.Plug("File", 1, [](int) {});
    EXPECT_EQ(told, 1);
    {
        const MenuCommands::Batch outer(commands);
        MenuCommands::PlugId id = commands.Plug("File", 2, [](int) {});
        {
            const MenuCommands::Batch inner(commands);
            commands.Plug("Edit", 0, [](int) {});
            commands.Unplug("File", 2, id);
        }
        EXPECT_EQ(told, 1);
        EXPECT_TRUE(commands.Has("Edit", 0));
    }
    EXPECT_EQ(told, 2);

    { const MenuCommands::Batch nothingChanged(commands); }
    EXPECT_EQ(told, 2);
    commands.Plug("Help", 1, [](int) {});
    EXPECT_EQ(told, 3);
}

}  // namespace
}  // namespace tembrel
