#pragma once
// The record list's selection: counting it, remembering it in the list states, the warnings of
// the commands that need a selection, and what the user does to it in the window (selecting
// lines, moving the focus, a click, the letter jump, opening a line's record).
namespace tembrel {

// CountSelected: count = the number of selected lines; each selected line's record gets list
// state 2 (the others keep theirs). With stopAtFirst 1 it stops after the first selected line.
void CountSelected(int& count, int stopAtFirst);
// The number of selected lines; changes nothing.
int NoOfSelected();
// Selected lines' records get state 2, the other lines' records 1.
void UpdateSelection();
// True, after the warning "No records selected", when no line is selected.
bool ZeroSelectedWarning();
// Counts the selection with CountSelected; true, after a warning, when more than 10 lines are
// selected.
bool TooManySelectedWarning();

// The user selected (on) or deselected lines first .. last.
void SelectLines(int first, int last, bool on);
// The user moved the focus to line p (0: no line).
void SetFocusLine(int p);
// A click changed the selection: the linked graphs are redrawn, unless an operation that
// changes the selection by program is under way (GraphMode not empty).
void Reclist_Click();
// The letter jump: the focus line is deselected, and the next line (cycling past the last)
// whose text begins with the letter, case aside, is selected and gets the focus; with none, the
// focus line is selected again. Like a click, it redraws the linked graphs.
void JumpToLetter(char letter);
// The double-click on line p (restoreEntryScreen) and Enter on the focus line: the line's
// record becomes the current record and is loaded into the entry screen.
void OpenLineRecord(int p, bool restoreEntryScreen);

}  // namespace tembrel
