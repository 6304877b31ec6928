#pragma once
// Stand-ins around the record list for tests: the graph engine, the menus and the window, each
// noting what it was asked; a fixture that opens a small database of the "wells" template with
// its list built as opening builds it; and, for the tests of the parts that read the list
// (diagrams, reports, PHREEQC), a list of records made without any database file.
#include <memory>
#include <string>
#include <vector>

#include "DatabaseTestSupport.h"
#include "database/SampleRecord.h"
#include "records/ListBoxView.h"
#include "records/ListGraphLink.h"
#include "records/ListMenuLink.h"

namespace tembrel::testing {

// Notes each call ("CloseGraphScreens", "ResizePointTables 12", ...) and reports `screens` open
// graph windows.
class NotingGraphs final : public ListGraphLink {
public:
    int NoOfScreens() override { return screens; }
    void CloseOneSampleGraphs() override { calls.push_back("CloseOneSampleGraphs"); }
    void ResizePointTables(int lines) override { calls.push_back("ResizePointTables " + std::to_string(lines)); }
    void AllDatadirty() override { calls.push_back("AllDatadirty"); }
    void AllScreensDirty() override { calls.push_back("AllScreensDirty"); }
    void RefreshAllWindows() override { calls.push_back("RefreshAllWindows"); }
    void CloseGraphScreens() override {
        calls.push_back("CloseGraphScreens");
        screens = 0;
    }
    void RedrawAfterListClick() override { calls.push_back("RedrawAfterListClick"); }
    void RedrawSelection() override { calls.push_back("RedrawSelection"); }

    int screens = 0;
    std::vector<std::string> calls;
};

// What the program does once a database is open: the database menus shown, the record list built
// with its title.
void ShowOpenDatabase();

// The menu states the list last set.
class NotingMenus final : public ListMenuLink {
public:
    void EnableListEmpty(bool entries, bool geothermometer) override {
        hasEntries = entries;
        geothermometerDefined = geothermometer;
        ++calls;
    }
    bool hasEntries = false;
    bool geothermometerDefined = false;
    int calls = 0;
};

// A database of the wells template (tests/fixtures/database_file) whose records have the given
// headers, opened as the program opens one: record table, list texts, title and list built.
// The graph engine and the menus are stood in for.
class RecordListFixture : public DatabaseFixture {
protected:
    // Writes the records (fresh value slots) and opens them.
    void OpenRecords(const std::vector<SampleHeader>& headers);
    // A header with SITE and a status; DBINDEX the record number to come.
    static SampleHeader Site(std::string site, std::int16_t status = 0);
    // The list texts of the lines, top to bottom.
    std::vector<std::string> Lines() const;
    // The records of the lines, and of the selected lines.
    std::vector<int> ListedRecords() const;
    std::vector<int> SelectedLines() const;
    // Selects exactly these lines, as a user does in the window.
    void Select(const std::vector<int>& lines);
    // The stored status of record n, read from the file's bytes.
    std::int16_t StoredStatus(int n) const;

    ListGraphSlot::Scope<NotingGraphs> graphs{std::make_unique<NotingGraphs>()};
    ListMenuSlot::Scope<NotingMenus> menus{std::make_unique<NotingMenus>()};
};

// For the parts that read the list: records 1 .. n with these list texts and states, no database
// file; the list is built from them (the lines sorted, the records of state 2 selected).
struct ListedRecord {
    std::string text;
    std::int16_t state = 1;
};
void ListRecordsWithoutDatabase(const std::vector<ListedRecord>& records);

}  // namespace tembrel::testing
