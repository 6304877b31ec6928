#pragma once
// What the preferences dialog shows of the open database's settings, what each of its boxes
// accepts, and what "Save" writes. The dialog keeps no copy of the settings: a box that is taken
// when it loses the focus changes the open database's state at once (Settings(), the
// geothermometers), and "Save" takes the rest from the boxes. The window only mirrors this.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ShownText.h"
#include "shell/DataStructureForm.h"
#include "workspace/RebuildDatabase.h"

namespace tembrel {

// The text boxes of the dialog whose text is checked or taken.
enum class PrefBox : int {
    PhrThermoFile,
    SchoellerParNo,
    Area,
    // The isotope rows, each "left side = variable * a + b".
    MWLa,
    MWLb,
    OAlta,
    OAltb,
    DAlta,
    DAltb,
    OTempa,
    OTempb,
    DTempa,
    DTempb,
    T0,
    Gradient,
    // The geothermometer selected in the list: short name, label, reference, range, then the
    // equation's X, Y, sign, the two parameters and their exponents.
    ThermoShortName,
    ThermoName,
    ThermoRef,
    ThermoRange,
    ThermoX,
    ThermoY,
    ThermoPlus,
    ThermoPar1,
    ThermoPar2,
    ThermoN1,
    ThermoN2,
    Count
};
inline constexpr int PrefBoxCount = static_cast<int>(PrefBox::Count);
// TB_ThermoPar k is PrefBox(ThermoShortName + k).
inline PrefBox ThermoParBox(int k) { return static_cast<PrefBox>(static_cast<int>(PrefBox::ThermoShortName) + k); }

// The most characters a box can hold, as its stored field does; 0 for no limit.
int PrefBoxMaxLength(PrefBox box);

// The most parameters of a Schoeller list: the names of the list, at least one character each and
// a comma between them, still fit the 100 characters a Schoeller list is stored in.
inline constexpr int MaxSchoellerParamCount = 50;

// The record-list column grid: one row per column (its parameter's short name and its width in
// characters), every column of the template and at least one empty row after them.
struct ColumnRow {
    std::string Name;
    std::string Length;
};

class ColumnGrid {
public:
    static constexpr int Name = 0, Length = 1;

    std::vector<ColumnRow> Rows;
    // The current cell, 0-based among the rows below the title.
    int Row = 0;
    int Col = Name;

    // The names column 0 offers (the combo box over it), in its order.
    std::vector<std::string> Names;

    // The text of the current cell.
    const std::string& Cell() const;
    // Leaving the cell editor puts its text into the cell: a name the combo offers (in its
    // spelling) or none, a width from 1 to 50 or none. Anything else leaves the cell as it was:
    // false.
    bool SetCell(int row, int col, std::string_view text);
    // Enter in the name editor: an empty "Length" becomes "10".
    void EnterOnName();
    // Parameter names dragged from the floating list onto the grid: the last one goes into the
    // current row's name with the length "15". False when it is not a name the combo offers.
    bool Drop(const std::vector<std::string>& names);
    // The Delete key: the current row goes, the rows below move up, an empty row comes at the end.
    void DeleteRow();
    // Up (-1) and down (+1): the current row changes place with its neighbour and stays current.
    // An empty current cell beeps; up stops at the first row, down at the last and at a row
    // without a parameter.
    void Move(int direction);
};

class PreferencesForm {
public:
    // The open database's settings as the dialog shows them when it opens; loads the template
    // into MaskParameters (for "Save", which writes it).
    static PreferencesForm Load();

    const std::string& Text(PrefBox box) const { return texts_[static_cast<std::size_t>(box)]; }
    // A box left with this text: true when it is taken (with its effect at once, where it has
    // one); false when it is refused, and the box shows its previous text again (Text).
    bool Leave(PrefBox box, std::string_view text);

    // "Startup Defaults".
    int IndexColumnFirst = 0;    // 0 "Last column", 1 "First column"
    bool DatesSortable = false;  // "Sort date in record list"
    int Approximate = 0;         // 0 "Ignore approximate values", 1 "Don't ignore ..."
    ColumnGrid Columns;
    // "...": the file dialog for the PHREEQC thermodynamic database; a file that exists and that
    // the settings file can keep goes into the box.
    void ChoosePhreeqcFile();
    // The PHREEQC program, a per-user setting valid for every database (a path, or a name looked
    // up on PATH), written by "Save"; "..." chooses a file, and PhreeqcProgramFound says what a
    // run would start or why it would not.
    std::string PhreeqcProgram;
    void ChoosePhreeqcProgram();
    ShownText PhreeqcProgramFound() const;

    // "Thermometers": the short names of the geothermometers in list order, and their ticks.
    std::vector<std::string> ThermometerLines() const;
    std::vector<bool> ThermometerTicks;
    // The line last clicked (0-based), -1 before any.
    int SelectedThermometer() const { return selected_; }
    // Shows that geothermometer in the boxes.
    void ClickThermometer(int line);
    // "+": a copy of the selected geothermometer at the end of the list, under a new short name.
    void CopyThermometer();
    // "-": the selected geothermometer goes; the line before it (or the first) is selected.
    void RemoveThermometer();

    // "Calculations": the calculated quantities by name, their ticks, and the three texts of the
    // line last clicked (name, description, reference).
    std::vector<std::string> FunctionLines() const;
    std::vector<bool> FunctionTicks;
    std::array<std::string, 3> FunctionTexts;
    void ClickFunction(int line);

    // "Data Structure".
    DataStructureForm Structure;
    // "-" and the Delete key on the tab, "Apply" and a drop: they change the column grid too.
    void RemoveParameter() { Structure.Remove(Columns); }
    bool ApplyParameter() { return Structure.Apply(Columns); }
    bool DropParameter(const ParameterFields& dragged, int listGroup) {
        return Structure.Drop(dragged, listGroup, Columns);
    }

    // "Save": the settings into memory and the settings file, the record-list columns into the
    // template, then the record list rebuilt. With the structure changed, the question first:
    // on Yes the database is rebuilt under the new structure and the dialog shows it with the
    // settings made from the defaults; on No nothing of the structure is written and the next
    // "Save" asks again. False when a file could not be written or the rebuild failed (the user
    // was told; memory keeps what the boxes hold).
    bool Save();

    // The question of a "Save" with the structure changed: true for Yes.
    static bool AskRebuild();

private:
    std::string& text(PrefBox box) { return texts_[static_cast<std::size_t>(box)]; }
    bool take(PrefBox box, std::string_view text);
    bool takeThermometerBox(PrefBox box, std::string_view text);
    void showThermometer();
    void takeSettings();
    void takeColumns();
    std::vector<NamedColumn> namedColumns() const;
    bool rebuild();

    std::array<std::string, PrefBoxCount> texts_;
    int selected_ = -1;
    // What the settings held when the dialog opened, so that an untouched path or area name is
    // written back byte for byte.
    std::string loadedPhreeqcFile_;
    std::string loadedArea_;
    bool templateLoaded_ = false;
};

// The name a copy of a geothermometer gets: the short name with its two-digit ending counted up
// ("Na/K 02" to "Na/K 03"), or "01" appended when it has no such ending above 0; counted on while
// another geothermometer has that name (without regard to case), and never longer than the 12
// characters the settings file keeps. Nothing when no name is left.
std::optional<std::string> CopiedThermometerName(std::string_view shortName);

}  // namespace tembrel
