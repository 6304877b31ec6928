#pragma once
// Set Default of a diagram option dialog: the graph the dialog last applied becomes its diagram
// type's default in the settings file. The form is never read: unapplied edits are not stored.
#include <memory>

#include "diagrams/OptionDefaultsLink.h"
#include "diagrams/OptionDialogFrame.h"

namespace tembrel {

// Stores the frame's graph (state, axes, ion set) as default index 1 .. 13, leaving the record's
// Schoeller list as it is. False, writing nothing, when Set Default is not enabled.
bool SetOptionDefault(const OptionDialogFrame& frame, int defaultIndex);
// The same for the Schoeller, whose record also takes the list of the graph's applied elements.
bool SetSchoellerDefault(const OptionDialogFrame& frame);
// The same for the map, whose record takes an empty ion set and an empty list.
bool SetMapDefault(const OptionDialogFrame& frame);

// The three above, for the option dialogs.
std::unique_ptr<OptionDefaultsLink> MakeOptionDefaultsLink();

}  // namespace tembrel
