/*
 * Carries out the Selection menu's commands. Show all and the omit commands write new list states
 * into the records and then call DataChangedProc, which rebuilds the list from them. Invert works
 * the other way round: it changes the list box's marks and leaves the states alone. Saving and
 * opening ask for a file name and leave the file itself to the procedures of the selection file.
 */
#include "records/SelectionCommands.h"

#include <string>
#include <vector>

#include "database/DatabaseState.h"
#include "database/ProgramMode.h"
#include "database/RecordTable.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"
#include "records/ListBoxView.h"
#include "records/ListGraphLink.h"
#include "records/ListSelection.h"
#include "records/RecordList.h"
#include "records/SelectionFile.h"

namespace tembrel {
namespace {

const char* const SelectionFilter = "All Files (*.*)|*.*|Selection File (*.SEL)|*.SEL|";

// With no work folder set the bare name is used; a leading "/" would point to the root instead.
std::string inWorkFolder(const char* name) {
    const std::string& folder = Database().WorkPath;
    return folder.empty() ? std::string(name) : folder + "/" + name;
}

// Every line's record gets one state when its line is selected, another when not.
void stateBySelection(std::int16_t selected, std::int16_t other) {
    // All lines are done before the rebuild, because that changes which record a line stands for.
    for (int p = 1; p <= LineCount(); ++p) SetLineState(p, LineSelected(p) ? selected : other);
    DataChangedProc();
}

}  // namespace

void ShowAllRecords() {
    ListGraphLink& graphs = ListGraphs();
    if (graphs.NoOfScreens() > 0 &&
        Message("Do you want to close all graph screens before showing all records?", mb::YesNoCancel + mb::Question) ==
            vbYes)
        graphs.CloseGraphScreens();
    BusyPointer busy;
    RecordsState& records = Records();
    const std::vector<int> listed = records.ListOrder;
    RecordTable& table = records.RecordTable;
    // This pass also takes Selected down to Listed, so it must run before the next loop, which
    // selects the records that were in the list.
    for (int n = 1; n <= table.Count(); ++n)
        if (table[n].ListState != list_state::Deleted) table[n].ListState = list_state::Listed;
    for (std::size_t p = 1; p < listed.size(); ++p) {
        const int n = listed[p];
        if (table.Contains(n) && table[n].ListState != list_state::Deleted) table[n].ListState = list_state::Selected;
    }
    DataChangedProc();
}

void OmitAllRecords() { stateBySelection(list_state::NotListed, list_state::NotListed); }

void InvertSelection() {
    {
        // The inner block ends the mode before the graphs redraw their selection.
        GraphModeScope selecting("SELECTING");
        std::vector<char>& selected = ListBox().Selected;
        for (std::size_t p = 1; p < selected.size(); ++p) selected[p] = !selected[p];
        ListBoxWindow().SelectionChanged();
    }
    ListGraphs().RedrawSelection();
}

void OmitSelected() { stateBySelection(list_state::NotListed, list_state::Listed); }

void OmitNotSelected() { stateBySelection(list_state::Listed, list_state::NotListed); }

void SaveSelection() {
    // Stops before the dialog when there is no selected line to save.
    if (ZeroSelectedWarning()) return;
    std::string name = inWorkFolder("UNTITLED.SEL");
    if (!ShowFileDialog("Save Selection", 2, SelectionFilter, fd::OverwritePrompt, fd::Save, name)) return;
    SaveSelectionProc(name);
}

void OpenSelection() {
    std::string name = inWorkFolder("*.SEL");
    if (!ShowFileDialog("Open Selection", 2, SelectionFilter, fd::FileMustExist, fd::Open, name)) return;
    OpenSelectionProc(name);
    // OpenSelectionProc reports its own errors and returns nothing, so this runs after a failure
    // too.
    DataChangedProc();
}

void SelectionCommand(int index) {
    switch (index) {
    case 1: ShowAllRecords(); break;
    case 2: OmitAllRecords(); break;
    case 3: InvertSelection(); break;
    case 4: OmitSelected(); break;
    case 5: OmitNotSelected(); break;
    case 7: SaveSelection(); break;
    case 8: OpenSelection(); break;
    default: break;
    }
}

}  // namespace tembrel
