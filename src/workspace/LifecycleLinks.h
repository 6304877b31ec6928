#pragma once
// What opening, creating, copying and compressing a database ask of parts of the program that
// are built on their own: the windows (graph windows, the data windows, the main window's
// caption), the record list, and the tables read from the PHREEQC thermodynamic database. Each
// of those parts implements its link and installs it once at start-up; tests install their own.
// Until a link is installed its part does not exist yet, so there is nothing to close, rebuild
// or read: every call does nothing and every question has the empty answer.
#include <memory>
#include <string>
#include <vector>

namespace tembrel {

class WindowLink {
public:
    virtual ~WindowLink() = default;
    // CloseGraphScreens: closes every graph window.
    virtual void CloseGraphScreens() = 0;
    // Unloads the mixing dialog, the entry screen and the spreadsheet.
    virtual void UnloadDataWindows() = 0;
    // Unloads the symbol-group window, the preferences dialog and the floating parameter list.
    virtual void UnloadDatabaseDialogs() = 0;
    // Empties the tables of windows kept per document (graph, text and grid windows) and the
    // histogram classes, without closing the windows.
    virtual void EmptyWindowTables() = 0;
    // The main window's caption.
    virtual void SetMainCaption(const std::string& caption) = 0;
};

class RecordListLink {
public:
    virtual ~RecordListLink() = default;
    virtual void BuildRecListTitle() = 0;
    virtual void FillRecListArr() = 0;
    virtual void BuildRecList() = 0;
    // The records of the selected lines of the record list, in list order.
    virtual std::vector<int> SelectedRecords() = 0;
};

class PhreeqcLink {
public:
    virtual ~PhreeqcLink() = default;
    virtual void EmptyPhreeqcTables() = 0;
    // ReadPhreeqcDatabase: reads the thermodynamic database named in the settings.
    virtual void ReadPhreeqcDatabase() = 0;
    virtual bool TablesEmpty() const = 0;
    // The names of the solution species and of the phases, in the database's order.
    virtual std::vector<std::string> SolutionSpecies() const = 0;
    virtual std::vector<std::string> Phases() const = 0;
};

// Each returns the link installed before (nullptr when none was).
std::unique_ptr<WindowLink> InstallWindowLink(std::unique_ptr<WindowLink> link);
std::unique_ptr<RecordListLink> InstallRecordListLink(std::unique_ptr<RecordListLink> link);
std::unique_ptr<PhreeqcLink> InstallPhreeqcLink(std::unique_ptr<PhreeqcLink> link);

// The calls as the database code makes them.
void CloseGraphScreens();
void UnloadDataWindows();
void UnloadDatabaseDialogs();
void EmptyWindowTables();
void SetMainCaption(const std::string& caption);
void BuildRecListTitle();
void FillRecListArr();
void BuildRecList();
// Without a record list: the records whose list lines hold the remembered selection (list state
// 2), in list order, which is what the list's selection is after CountSelected.
std::vector<int> SelectedRecords();
void EmptyPhreeqcTables();
void ReadPhreeqcDatabase();
bool PhreeqcTablesEmpty();
std::vector<std::string> PhreeqcSolutionSpecies();
std::vector<std::string> PhreeqcPhases();

}  // namespace tembrel
