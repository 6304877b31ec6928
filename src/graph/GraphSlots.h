#pragma once
// The graph slots: every open graph window owns a numbered slot, its graph id, and the graph
// tables hold the graph's records and point tables under that id. A slot is taken for a new
// graph (the lowest free one first), freed when its window closes (the window is kept and opens
// again when the slot is taken again), and all slots go when every graph window is closed.
//
// L, the list length, is the number of lines of the record list; N, the Schoeller row width, is
// the open database's SchoellerParamCount.

namespace tembrel {

// Takes a slot for a new graph and returns its graph id: the lowest free slot, else one past
// the last. The tables grow, keeping what they hold, when the slot count or the list length
// changed, and then the slot taken gets a new window. Then every graph in use is computed anew
// (AllDatadirty) and marked stale (AllScreensDirty), and the window gets the id and the slot is
// marked in use. The caller writes the graph's state, names it (NameGraph), computes its data
// and draws it. 0 when the tables cannot grow (after the message).
int NewPlotProc();

// Gives every graph of the tables (ids 1 .. S, all in use, as a graph file put them there) a new
// window with its id, and names it (NameGraph), which shows it.
void OpenGraphWindows();

// Sets id to the lowest free slot and marks it in use, or to 0, changing nothing, when no slot
// is free. Grows no table and makes no window.
void GetActFormNo(int& id);

// Sizes the per-graph tables, emptied, for graph ids 0 .. 1; the states and windows are left to
// NewPlotProc.
void InitGraphScreen();

// Closes the window of every slot in use, with the mode word "DELETING" meanwhile so that the
// windows do not free their slots one by one, and then discards every slot and window. The other
// tables keep their sizes until the next first graph.
// The page layout sheet ends with them (PrintOptionsLink::ClosePrintOptions).
void CloseGraphScreens();

// The number of slots in use.
int NoOfScreens();

// What a graph window does when it closes (it always closes): unless every graph is being
// closed, its slot is freed; every option dialog is closed; its lines are emptied; the preview
// goes when no slot is left in use; the print options list the graphs anew. A window without a
// graph id does nothing.
void GraphWindowClosed(int id);

// Sizes the point tables, emptied, to the slot count and a list of `lines` lines, as the record
// list does after every rebuild.
void RedimPointTables(int lines);

// Computes anew the plot data of every slot in use.
void AllDatadirty();
// Marks the device coordinates of every slot stale.
void AllScreensDirty();

}  // namespace tembrel
