// A graph configuration file as the program writes it, byte for byte against the copy in
// tests/fixtures/golden/ (GoldenFile.h says how to rewrite it on purpose).
#include <gtest/gtest.h>

#include "GoldenFile.h"
#include "GraphSamples.h"
#include "ScriptedUserInterface.h"
#include "graph/GraphFile.h"

namespace tembrel {
namespace {

using namespace testing;

// The sample graphs (a scatter graph with all 15 lines, a closed slot, a Schoeller graph, a
// Piper graph with 3 lines), an edited symbol group in use, three listed records.
TEST(GoldenFiles, AWrittenGraphFileMatchesItsGoldenCopy) {
    ScopedScriptedUI ui;
    TempFolder tmp;
    ASSERT_TRUE(SaveGraphFile(tmp.file("VALLEY.GRF"), "WELLS.QX3", SampleTables(), SampleList, LabelCodec()));
    EXPECT_TRUE(MatchesGoldenFile(tmp.read("VALLEY.GRF"), "VALLEY.GRF", tmp));
    EXPECT_TRUE(ui->messages.empty());
}

}  // namespace
}  // namespace tembrel
