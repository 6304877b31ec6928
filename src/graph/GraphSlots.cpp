#include "graph/GraphSlots.h"

#include <algorithm>
#include <exception>
#include <string>

#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "database/SettingsRecords.h"
#include "graph/DiagramProcedures.h"
#include "graph/DrawingContext.h"
#include "graph/GraphCaption.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "graph/OptionDialogs.h"
#include "graph/PrintOptionsLink.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

int listLength() { return static_cast<int>(Records().ListOrder.size()) - 1; }
int schoellerCount() { return Settings().CurrentSettings.SchoellerParamCount; }

// The lowest free slot, 0 when none is free.
int lowestFreeSlot(const GraphTables& t) {
    for (int g = 1; g <= t.SlotCount(); ++g)
        if (!SlotInUse(t.GraphStates[static_cast<std::size_t>(g)])) return g;
    return 0;
}

// Whether every graph table, the windows among them, has slots 0 .. slots and the point tables
// are sized for the list.
bool tablesHold(int slots) {
    const GraphTables& t = graphTables();
    const auto rows = static_cast<std::size_t>(slots) + 1;
    for (std::size_t size :
         {t.GraphStates.size(), t.XAxes.size(), t.YAxes.size(), t.IonSets.size(), t.Curves.size(),
          t.SchoellerElements.size(), t.PlotPoints.size(), t.DateOrder.size(), t.TrianglePoints.size(),
          t.GlyphPoints.size(), t.HistogramClasses.size(), graphWindows().GraphWindows.size()})
        if (size != rows) return false;
    return t.PointListLength() == listLength();
}

void giveNewWindow(int id) {
    graphWindows().GraphWindows[static_cast<std::size_t>(id)] = GraphWindowMaker().NewGraphWindow();
    Drawing().pictures.Close(id);
    Drawing().pictures.Open(id);
    SyncGraphWindowGeometry(id);
}

// Grows every table to slots 1 .. slots, keeping what they hold; slots new to the tables start
// free, and the slot taken gets a new window.
void growTables(int slots, int taken) {
    GraphTables& t = graphTables();
    const int before = static_cast<int>(t.GraphStates.size()) - 1;
    t.ResizeSlots(slots, schoellerCount());
    for (int g = before + 1; g <= slots; ++g) t.GraphStates[static_cast<std::size_t>(g)].SlotFree = -1;
    t.SizePointTables(slots, listLength(), schoellerCount(), true);
    graphWindows().GraphWindows.resize(static_cast<std::size_t>(slots) + 1);
    giveNewWindow(taken);
}

bool initGraphScreen() {
    try {
        GraphTables& t = graphTables();
        t.XAxes.assign(2, GraphAxis{});
        t.YAxes.assign(2, GraphAxis{});
        t.IonSets.assign(2, IonSet{});
        t.Curves.assign(2, CurveSlots{});
        t.SchoellerElements.assign(2, {});
        for (auto& row : t.SchoellerElements) row.resize(static_cast<std::size_t>(std::max(schoellerCount(), 0)) + 1);
        t.SizePointTables(1, listLength(), schoellerCount(), false);
        return true;
    } catch (const std::exception& e) {
        ShowError("function", "InitGraphScreen",
                  std::string(e.what()) + "\nTry to load less samples to the recordlist");
        return false;
    }
}

}  // namespace

int NewPlotProc() {
    GraphTables& t = graphTables();
    const int slots = t.SlotCount();
    const int reused = lowestFreeSlot(t);
    const int id = reused != 0 ? reused : slots + 1;
    const int needed = reused != 0 ? slots : slots + 1;
    if (slots == 0 && !initGraphScreen()) return 0;
    if (!tablesHold(needed)) {
        try {
            growTables(needed, id);
        } catch (const std::exception& e) {
            ShowError("function", "NewPlotProc", e.what());
        }
    }
    if (t.SlotCount() < id || graphWindows().GraphWindows.size() <= static_cast<std::size_t>(id)) return 0;
    // A slot that the tables held without a window (graphs read from a file) gets one now.
    if (graphWindows().Window(id) == nullptr) giveNewWindow(id);
    GraphWindow* window = graphWindows().Window(id);
    AllDatadirty();
    AllScreensDirty();
    window->SetGraphStateID(id);
    t.GraphStates[static_cast<std::size_t>(id)].SlotFree = 0;
    return id;
}

void OpenGraphWindows() {
    const int slots = graphTables().SlotCount();
    graphWindows().GraphWindows.resize(static_cast<std::size_t>(slots) + 1);
    for (int id = 1; id <= slots; ++id) {
        giveNewWindow(id);
        graphWindows().Window(id)->SetGraphStateID(id);
        NameGraph(id);
    }
}

void GetActFormNo(int& id) {
    GraphTables& t = graphTables();
    const int free = lowestFreeSlot(t);
    if (free != 0) t.GraphStates[static_cast<std::size_t>(free)].SlotFree = 0;
    id = free;
}

void InitGraphScreen() { initGraphScreen(); }

void CloseGraphScreens() {
    GraphTables& t = graphTables();
    GraphWindowsState& w = graphWindows();
    try {
        GraphMode() = "DELETING";
        for (int g = 1; g <= t.SlotCount(); ++g) {
            GraphWindow* window = w.Window(g);
            if (window && SlotInUse(t.GraphStates[static_cast<std::size_t>(g)])) window->Close();
        }
        GraphMode() = "";
        t.GraphStates.resize(1);
        w.GraphWindows.resize(1);
        Drawing().pictures.Clear();
        // The graph it named is gone with every other.
        w.LastGraphID = 0;
        // The windows closed while their slots were being deleted, so none of them saw the last
        // graph go: the page of those graphs goes now.
        PrintOptions().ClosePreview();
    } catch (const std::exception& e) {
        GraphMode() = "";
        ShowError("function", "CloseGraphScreens", e.what());
    }
    // The sheet's plots name graph ids that are gone now, or that new graphs will take.
    PrintOptions().ClosePrintOptions();
}

int NoOfScreens() { return graphTables().SlotsInUse(); }

void GraphWindowClosed(int id) {
    GraphTables& t = graphTables();
    if (id < 1 || id > t.SlotCount()) return;
    if (GraphMode() != "DELETING") t.GraphStates[static_cast<std::size_t>(id)].SlotFree = -1;
    OptionDialogs().CloseAll();
    if (static_cast<std::size_t>(id) < t.Curves.size())
        for (int k = 1; k <= CurveSlotUpper; ++k)
            t.Curves[static_cast<std::size_t>(id)][static_cast<std::size_t>(k)].Kind = 0;
    if (t.SlotsInUse() == 0) PrintOptions().ClosePreview();
    PrintOptions().FillAvailablePlots();
}

void RedimPointTables(int lines) {
    try {
        GraphTables& t = graphTables();
        t.SizePointTables(t.SlotCount(), lines, schoellerCount(), false);
    } catch (const std::exception& e) {
        ShowError("sub", "DataChangedProc", e.what());
    }
}

void AllDatadirty() {
    GraphTables& t = graphTables();
    const FillXYDataProcedure& fill = Diagrams().FillXYData;
    for (int g = 1; g <= t.SlotCount(); ++g) {
        if (!SlotInUse(t.GraphStates[static_cast<std::size_t>(g)]) || !fill) continue;
        try {
            fill(g);
        } catch (const std::exception& e) {
            ShowError("Sub", "AllDatadirty", e.what());
        }
    }
}

void AllScreensDirty() {
    GraphTables& t = graphTables();
    for (int g = 1; g <= t.SlotCount(); ++g) t.GraphStates[static_cast<std::size_t>(g)].CoordsStale = -1;
}

}  // namespace tembrel
