#pragma once
// What the report tests share: the demo database opened as the program opens it, with text
// windows that need no screen, and the reports' texts and cells read back for comparison.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScopedParameterCodes.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "TextWindowTestSupport.h"
#include "platform/CellTable.h"
#include "reports/GeneralQuantities.h"

namespace tembrel::testing {

class DemoReportTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The demo record whose SAMPLEID is id.
    static int RecordOf(std::string_view id);
    static int Code(const char* name);
    // The general report of record n in mode 0 or 2, as the text window gets it.
    std::string Report(int n, int mode = 0);
    // The quantities the report of record n writes from.
    static GeneralQuantities Quantities(int n);
    // The calculated-values grid of record n.
    static CellTable Grid(int n);
    // The value of a calculated code for record n; -999 when none.
    static double CodeValue(int n, int code);
    // Stores a value in mg/l.
    static void Store(int n, const char* name, float mgPerL);

    std::string ScratchPath() const { return tmp.file("UNTITLED.TXT"); }

    TempFolder tmp;
    ScopedScriptedUI ui;
    ScopedParameterCodes codes;
    ScopedTextScreens screens;
};

// The lines of a report text.
std::vector<std::string> LinesOf(const std::string& text);
// The line that begins with label; "" when none does.
std::string LineStarting(const std::string& text, std::string_view label);
// The number written at a column (1-based) of a line, read as written.
double NumberAt(const std::string& line, int column);

}  // namespace tembrel::testing
