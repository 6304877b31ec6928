#pragma once
// What the tests of the option forms without a window share: the wells database with its
// settings file, empty graph tables, the redraws and the point computation recorded by name, and
// the two round trips of a graph (a graph file, Set Default read back).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "SettingsTestSupport.h"
#include "database/ProgramMode.h"
#include "diagrams/OptionDialogFrame.h"
#include "graph/DiagramDefaults.h"
#include "graph/DiagramProcedures.h"
#include "graph/GraphFile.h"
#include "graph/GraphTables.h"
#include "workspace/OptionDialogDefaults.h"
#include "workspace/SettingsFile.h"

namespace tembrel::testing {

class OptionFormFixture : public SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        AddRecords(3);
        MakeFreshFile();
        ResetGraphTables();
        ResetGraphMode();
        Diagrams().FillXYData = [this](int id) { calls.push_back("fill " + std::to_string(id)); };
    }
    void TearDown() override {
        ResetGraphTables();
        ResetGraphMode();
        SettingsFixture::TearDown();
    }
    // Each redraw named notes its name and graph id in calls.
    void RecordRedraws(std::initializer_list<const char*> names) {
        for (const char* name : names)
            Diagrams().Refresh[name] = [this, name](std::string_view, int id) {
                calls.push_back(std::string(name) + " " + std::to_string(id));
            };
    }
    static std::size_t Slot(int id) { return static_cast<std::size_t>(id); }
    static GraphState& State(int id) { return graphTables().GraphStates[Slot(id)]; }
    static GraphAxis& X(int id) { return graphTables().XAxes[Slot(id)]; }
    static GraphAxis& Y(int id) { return graphTables().YAxes[Slot(id)]; }
    static IonSet& Ions(int id) { return graphTables().IonSets[Slot(id)]; }
    static CurveSlots& Lines(int id) { return graphTables().Curves[Slot(id)]; }

    // Saved in a graph file and read back: the tables as they were read.
    GraphTables ThroughAGraphFile() {
        const std::string path = tmp.file("WELLS.GRF");
        EXPECT_TRUE(SaveGraphFile(path, "WELLS", graphTables(), {}, {}));
        GraphFileContext context;
        context.RecordCount = 3;
        std::optional<GraphFileContents> read = OpenGraphFile(path, context);
        EXPECT_TRUE(read.has_value());
        return read ? read->Tables : GraphTables{};
    }
    // Set Default of the frame's graph, then the record read back from the file.
    const StoredGraphState& ThroughTheDefaults(const OptionDialogFrame& frame, int index) {
        EXPECT_TRUE(SetOptionDefault(frame, index));
        ResetTables();
        EXPECT_TRUE(ReadDefaults());
        return diagramDefaults()[static_cast<std::size_t>(index)];
    }

    std::vector<std::string> calls;
    OptionDialogFrame frame = OptionDialogFrame::ForNewGraph();
    DiagramProceduresScope procedures;
};

}  // namespace tembrel::testing
