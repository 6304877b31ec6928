#pragma once
// What the tests of opening, creating, saving under a new name and compressing share: every
// process-wide table fresh, the program folder in the test's own folder (XDG_DATA_HOME), the
// parameter codes installed, and the main window and the PHREEQC tables stood in for by links
// that note each call.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SampleDatabases.h"
#include "ScopedEnvironment.h"
#include "ScopedParameterCodes.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "graph/GraphWindow.h"
#include "workspace/MainWindowLink.h"
#include "workspace/PhreeqcLink.h"

namespace tembrel::testing {

// The stand-ins, which note their calls in the list they are given.
std::unique_ptr<MainWindowLink> NotingMainWindow(std::vector<std::string>& calls);
// Graph windows that note "close graph <id>" when they close.
std::unique_ptr<GraphWindowFactory> NotingGraphWindows(std::vector<std::string>& calls);
std::unique_ptr<PhreeqcLink> NotingPhreeqcTables(std::vector<std::string>& calls,
                                                 const std::vector<std::string>& species,
                                                 const std::vector<std::string>& phases);

class LifecycleFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The program folder of the test.
    std::string DataFolder() const { return tmp.file("data/Tembrel"); }
    // The calls the links received, in order ("close graph 1", "caption:<text>", ...).
    std::vector<std::string> calls;
    // What the stand-in for the PHREEQC tables offers once "read".
    std::vector<std::string> species, phases;
    // The calls whose text begins with prefix.
    std::vector<std::string> CallsStartingWith(const std::string& prefix) const;

    TempFolder tmp;
    ScopedScriptedUI ui;

private:
    ScopedEnvironmentVariable dataHome_{"XDG_DATA_HOME", tmp.file("data")};
    ScopedParameterCodes codes_;
    MainWindowSlot::Scope<> window_{NotingMainWindow(calls)};
    PhreeqcSlot::Scope<> phreeqc_{NotingPhreeqcTables(calls, species, phases)};
    GraphWindowFactorySlot::Scope<> graphWindows_{NotingGraphWindows(calls)};
};

}  // namespace tembrel::testing
