#pragma once
// The demo database opened as the program opens it, with its record list built, for the tests
// that write PHREEQC input from its samples; and the path of a published thermodynamic database.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScopedParameterCodes.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "phreeqc/SolutionBlocks.h"

namespace tembrel::testing {

std::string PublishedThermoDatabase(const std::string& name);

class DemoBuilderFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Every line of the record list with its record.
    static std::vector<RecordLine> ListedLines();

    TempFolder tmp;
    ScopedScriptedUI ui;
    ScopedParameterCodes codes;
};

}  // namespace tembrel::testing
