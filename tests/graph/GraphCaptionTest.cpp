// The caption of every diagram type, and NameGraph putting it on the window.
#include "graph/GraphCaption.h"

#include <gtest/gtest.h>

#include "GraphEngineFixture.h"
#include "database/DatabaseState.h"

namespace tembrel {
namespace {

using testing::GraphEngineFixture;

class GraphCaptionTest : public GraphEngineFixture {
protected:
    void SetUp() override {
        GraphEngineFixture::SetUp();
        // Template parameters 1 .. 3 for the corners of a ternary diagram.
        DatabaseState& db = Database();
        db.Parameters.resize(4);
        db.Parameters[1].Name = "Ca";
        db.Parameters[2].Name = "Mg";
        db.Parameters[3].Name = "Na+K";
        db.ParameterCount = 3;
    }
    void TearDown() override {
        ResetDatabaseState();
        GraphEngineFixture::TearDown();
    }
};

TEST_F(GraphCaptionTest, EveryTypeHasItsCaption) {
    struct Case {
        const char* type;
        const char* caption;  // nullptr: the caption stays
    };
    const Case cases[] = {
        {"SCATTER", "Na -Cl / 3"},  // the X parameter as it stands, the Y parameter trimmed
        {"RADIAL", "Radial / 3"},
        {"LL", "Ludwig-Langelier"},
        {"THERMOMETER1", "Thermometer / 3"},
        {"THERMOMETER2", "Thermometer / 3"},
        {"THERMOMETER3", "Thermometer / 3"},
        {"TERNARY", "Ca-Mg-Na+K / 3"},
        {"PIPER", "Piper / 3"},
        {"DUROV", "Durov / 3"},
        {"SCHOELLER", "Schoeller / 3"},
        {"HISTOGRAM", "Na / 3"},
        {"TIME", "Time-Cl / 3"},
        {"MAP", "Map ( Ca ) / 3"},  // trailing blanks only are trimmed
        {"PIE", "Pie chart  / 3"},
        {"STIFF", "Stiff  / 3"},
        {" PIPER ", "Piper / 3"},
        {"piper", nullptr},
        {"", nullptr},
    };
    GraphState state;
    state.PropParameter = " Ca  ";
    GraphAxis x, y;
    x.Parameter = "Na ";
    y.Parameter = "Cl  ";
    IonSet ions;
    ions.ParamsA = {0, 1, 2, 3};
    for (const Case& c : cases) {
        state.DiagramType = c.type;
        auto caption = GraphCaption(state, x, y, ions, 3);
        if (c.caption) EXPECT_EQ(caption, std::optional<std::string>(c.caption)) << c.type;
        else EXPECT_EQ(caption, std::nullopt) << c.type;
    }
}

TEST_F(GraphCaptionTest, NameGraphCaptionsTheWindowAndRefillsThePrintOptions) {
    const int id = OpenGraph("LL");
    EXPECT_EQ(WindowOf(id).Caption(), "Ludwig-Langelier");
    const int fills = printOptions->fills;
    graphTables().GraphStates[1].DiagramType = "UNKNOWN";
    NameGraph(id);
    EXPECT_EQ(WindowOf(id).Caption(), "Ludwig-Langelier") << "an unknown type keeps the caption";
    EXPECT_EQ(printOptions->fills, fills + 1);

    NameGraph(7);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Error in function NameGraph: Subscript out of range");
}

}  // namespace
}  // namespace tembrel
