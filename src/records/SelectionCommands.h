#pragma once
// The Selection menu's commands on the record list: show all, omit all, invert, omit the
// selected or the other lines, and saving and opening selection files. Each ends with the list
// rebuilt (DataChangedProc), except Invert, which only turns the list box's selection round.
namespace tembrel {

// Selection item 1: every record that is not deleted listed; those listed before stay selected
// (with graph windows open, the user is first asked whether to close them).
void ShowAllRecords();
// Item 2: nothing listed.
void OmitAllRecords();
// Item 3: every line's selection turned round; list states stay.
void InvertSelection();
// Item 4: the selected lines leave the list, the others stay, none selected.
void OmitSelected();
// Item 5: only the selected lines stay, none selected.
void OmitNotSelected();
// Item 7: the selection saved to a file the user names.
void SaveSelection();
// Item 8: the records of a selection file the user chooses listed and selected, besides those
// listed and selected before.
void OpenSelection();

// mnu_Selection_Click's commands by item index (1 to 5, 7, 8); other indexes do nothing.
void SelectionCommand(int index);

}  // namespace tembrel
