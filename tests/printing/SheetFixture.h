#pragma once
// A sheet over graph tables the test fills by hand (no windows: graphs are listed under their
// computed captions), with the templates file in the test's folder and a composer that counts
// how often the page is composed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScopedEnvironment.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "graph/GraphTables.h"
#include "printing/SheetSession.h"

namespace tembrel::testing {

class CountingComposer final : public SheetComposer {
public:
    void RefreshSheet(SheetSession&) override { ++composed; }
    int composed = 0;
};

class SheetFixture : public ::testing::Test {
protected:
    void SetUp() override { ResetGraphTables(); }
    void TearDown() override {
        EndSheet();
        ResetGraphTables();
    }

    // A graph in use of the type; its id.
    static int AddGraph(const std::string& type) {
        GraphTables& t = graphTables();
        const int id = t.SlotCount() + 1;
        t.ResizeSlots(id, 4);
        t.GraphStates[static_cast<std::size_t>(id)].DiagramType = type;
        t.GraphStates[static_cast<std::size_t>(id)].SlotFree = 0;
        return id;
    }
    static void FreeGraph(int id) { graphTables().GraphStates[static_cast<std::size_t>(id)].SlotFree = -1; }

    // An A4 portrait sheet from a printer without a paper of the list, shown.
    SheetSession& Start(std::optional<int> printerPaper = 9, int printerOrientation = 1) {
        SheetSession& s = StartSheet(SheetStart{folder.file("TEMPLATES.TXT"), printerPaper, printerOrientation, false});
        s.SetVisible(true);
        return s;
    }
    // Every available graph onto the sheet.
    static void PlaceAll(SheetSession& s) {
        for (int i = 0; i < static_cast<int>(s.plots().availablePlots().size()); ++i)
            s.plots().SelectAvailablePlot(i, true);
        s.plots().AddSelectedPlots();
    }
    int Composed() const { return composer->composed; }

    TempFolder folder;
    ScopedEnvironmentVariable data{"XDG_DATA_HOME", folder.path().string()};
    ScopedScriptedUI ui;
    SheetComposerSlot::Scope<CountingComposer> composer{std::make_unique<CountingComposer>()};
};

}  // namespace tembrel::testing
