#pragma once
// What the graph engine's tests share: windows without a screen that note what is done to them,
// a print options link that counts its calls, and a fixture that starts from empty graph tables
// with a record list of a given length and no diagram procedure registered.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "GraphLinkDoubles.h"
#include "ScriptedUserInterface.h"
#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "graph/DiagramProcedures.h"
#include "graph/DrawingContext.h"
#include "graph/GraphCaption.h"
#include "graph/GraphSlots.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/PrintOptionsLink.h"

namespace tembrel::testing {

// Notes "close <id> <mode word>" and "caption <id> <text>" into the log of its factory.
class NotedWindow final : public DetachedGraphWindow {
public:
    NotedWindow(std::vector<std::string>& log, WindowGeometry geometry) : log_(log) { geometry_ = geometry; }
    void SetCaption(const std::string& caption) override {
        log_.push_back("caption " + std::to_string(GraphStateID()) + " " + caption);
        DetachedGraphWindow::SetCaption(caption);
    }
    void Close() override {
        log_.push_back("close " + std::to_string(GraphStateID()) + " " + GraphMode());
        DetachedGraphWindow::Close();
    }
    void Resize(const WindowGeometry& g) { geometry_ = g; }

private:
    std::vector<std::string>& log_;
};

class NotedWindows final : public GraphWindowFactory {
public:
    std::unique_ptr<GraphWindow> NewGraphWindow() override {
        ++made;
        return std::make_unique<NotedWindow>(log, geometry);
    }
    std::string ActiveChildTag() const override { return activeTag; }

    std::vector<std::string> log;
    int made = 0;
    WindowGeometry geometry;  // of the windows made from now on
    std::string activeTag;
};

class GraphEngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        resetAll();
        SetListLength(3);
        Settings().CurrentSettings.SchoellerParamCount = 4;
    }
    void TearDown() override { resetAll(); }

    // A record list of l lines showing records 1 .. l.
    static void SetListLength(int l) {
        Records().ListOrder.resize(static_cast<std::size_t>(l) + 1);
        std::iota(Records().ListOrder.begin(), Records().ListOrder.end(), 0);
    }
    static NotedWindow& WindowOf(int id) { return dynamic_cast<NotedWindow&>(*graphWindows().Window(id)); }
    // Opens a graph of a type, drawable, named, as an option dialog does.
    static int OpenGraph(const std::string& type) {
        const int id = NewPlotProc();
        GraphState& state = graphTables().GraphStates[static_cast<std::size_t>(id)];
        state.DiagramType = type;
        state.RedrawEnabled = -1;
        NameGraph(id);
        return id;
    }

    ScopedScriptedUI ui;
    DiagramProceduresScope procedures;
    GraphWindowFactorySlot::Scope<NotedWindows> windows{std::make_unique<NotedWindows>()};
    PrintOptionsSlot::Scope<CountedPrintOptions> printOptions{std::make_unique<CountedPrintOptions>()};

private:
    static void resetAll() {
        ResetGraphTables();
        ResetRecordsState();
        ResetSettingsState();
        ResetDrawing();
        ResetGraphMode();
        graphWindows().IdentifyMode = identify_mode::Linked;
    }
};

}  // namespace tembrel::testing
