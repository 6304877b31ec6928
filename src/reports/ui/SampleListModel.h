#pragma once
// The sample lists of the report dialogs (main sample, solutions to mix, observed sample) show
// the record list's own lines: every such combo box takes the record list window's model, so it
// follows every rebuild of the list and no list texts are copied.
class QComboBox;

namespace tembrel {

// Shows the record list's lines in the box (nothing while the record list window is missing) in
// the record list's font, the box as wide as a list line.
void ShowRecordListLines(QComboBox& box);

}  // namespace tembrel
