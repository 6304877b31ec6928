#pragma once
// The diagram option dialogs as the shell opens them: the gallery of Graphics > New (and of
// every graph window's Graph > New), the refusal of a second dialog, and the graph window's
// Edit > Axes. The dialogs themselves register in graph/OptionDialogs.h.

namespace tembrel {

// True when no option dialog is loaded; otherwise, after the message "A Graphics Options window
// is already open. Please close it before opening another one", false.
bool CheckOptionWindowOpen();

// Gallery item 1 .. 13: the option dialog of that diagram type for a new graph, closed first when
// it is open, after the item's checks (the pie and Schoeller element counts, the selection of
// one-sample diagrams). The mode word is "NEW" ("DUROVNEW", "PIPERNEW" for the Piper dialog).
void GalleryMenuProc(int index);

// Edit > Axes of a graph window: unless another option dialog is open, the dialog of the graph's
// type, closed first when it is open, for that graph.
void OpenGraphOptions(int id);
// Whether Edit > Axes can open anything for the graph: its type's dialog is registered.
bool GraphOptionsAvailable(int id);

// Plugs the gallery items whose dialog is registered, and unplugs the others; the registry tells
// it of every change from now on.
void PlugGalleryItems();

}  // namespace tembrel
