#pragma once
// The entry screen's commands as its menus, buttons and the toolbar run them: the Record
// commands (one entry point with the item index), the Unit menu and the Calculate menu. The
// changed flag decides which commands save first and which ask; it is cleared only when a record
// has been loaded or saved, so nothing typed is lost without a question or a save.
namespace tembrel {

// Indexes of mnu_Record_Click: the menu items, and the two buttons that have no item.
namespace record_command {
inline constexpr int New = 1, Duplicate = 2, Save = 3, Delete = 4, Next = 6, Previous = 7, Print = 9, Quit = 11,
                     Last = 20, First = 21;
}

void mnu_Record_Click(int index);
// Unit menu item u (1 .. 5).
void mnu_unit_Click(int u);
// Calculate > Find missing > item 1 .. 6: Na, Ca, Mg, Cl, SO4, HCO3.
void mnu_missing_Click(int item);
// Calculate > TDS.
void CalculateTDS();
// Whether Find missing and TDS can run with this template.
bool FindMissingAvailable();
bool TdsAvailable();
// Whether Record > Print can run (the reports are there to write it).
bool PrintAvailable();

// The window became active (GraphMode "EDIT"), stopped being active, or closes: on closing, the
// current record's line is selected in the record list.
void EntryScreenActivated();
void EntryScreenDeactivated();
void EntryScreenClosed();

}  // namespace tembrel
