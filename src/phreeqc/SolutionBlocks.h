#pragma once
// The blocks the Solution tab adds to a PHREEQC input file: a SOLUTION from the tab's boxes and
// concentration grid (pure water or one reviewed record), a USE of a modelled solution, and one
// SOLUTION per selected record read from the database. Each is composed without touching the
// file or the window: the text and what the window does once the text is on disk.
#include <optional>
#include <string>
#include <vector>

#include "phreeqc/PhreeqcTables.h"
#include "phreeqc/SolutionList.h"

namespace tembrel {

// One row of the concentration grid: master species r of the table, its cells as shown.
struct ConcentrationRow {
    std::string Element;          // column 0
    std::string Concentration;    // column 2, a number typed with "." or the system separator
    std::string Unit;             // column 3; "" for the default unit
    std::string Phase;            // column 4
    std::string SaturationIndex;  // column 5
    std::string AsFormula;        // the formula a mass unit is given as; for alkalinity the choice
                                  // of the "M. Spec." cell ("HCO3" or "CaCO3")
};

namespace ph_option {
inline constexpr int Constant = 0, Phase = 1, Charge = 2;
}

// The Solution tab as the Add button finds it.
struct SolutionTab {
    std::string Index = "1";
    std::string Description = "Pure water";
    std::string DefaultUnit = "mmol/l";
    std::string PH = "7", PE = "4", Density = "1.0", Temperature = "25";
    int PhOption = ph_option::Constant, PeOption = ph_option::Constant;
    std::string PhPhase, PhSI = "0.0", PePhase, PeSI = "0.0";
    std::string Redox = "pe";
    std::vector<ConcentrationRow> Rows;
    char DecimalSeparator = '.';
};

// What an Add gives: the text, or the reason it was refused; and what the window does after
// the text is on disk.
struct SolutionBlock {
    std::optional<std::string> Refusal;  // a message naming the box; nothing is written
    std::string Text;                    // LF line ends
    struct Added {
        std::string NumberText, Description;
    };
    std::vector<Added> Solutions;          // AddSolutionToLists, in order
    std::vector<std::string> Summary;      // lines of the Summary tab's solution list
    std::optional<std::string> NextIndex;  // the index box afterwards
    // The boxes as left: the defaults put into empty boxes, or the last record's values.
    std::string PH, PE, Density, Temperature;
};

// Kinds 0 and 2: the SOLUTION block of the tab's boxes and grid.
SolutionBlock TabSolutionBlock(const SolutionTab& tab);

// Kind 1: USE of the solution behind the chosen entry.
SolutionBlock UseSolutionBlock(const SolutionEntry& entry);

// One selected line of the builder's record list: the record it was made from and its text.
struct RecordLine {
    int Record = 0;
    std::string Text;
};

// Kind 3: one SOLUTION per line, read from the open database; records that cannot be read are
// left out, one message naming them. The boxes are left with the last record's values.
SolutionBlock RecordSolutionBlocks(const std::vector<RecordLine>& lines, const std::vector<MasterSpecies>& masters,
                                   const SolutionTab& tab);

// GetConcentrations: the concentration of each master species in the record, mmol/l, and
// alkalinity in meq/l (HCO3 and CO3 together); 0 where the record has none.
std::vector<float> GetConcentrations(int record, const std::vector<MasterSpecies>& masters);

// Free text of a PHREEQC line: ";", "#" and control characters become blanks, since PHREEQC would
// cut the line there or read the rest as a new line.
std::string PhreeqcLineText(std::string_view text);

// The shortest text of a Single or Double with "." ("0.5", "1.5E-05"), as PHREEQC reads numbers.
std::string GeneralSingleText(float value);
std::string PhreeqcNumberText(double value);

// True for a unit of mass (g/l, mg/kgw, ppm ...), for which an element needs its formula.
bool IsMassUnit(std::string_view unit);

}  // namespace tembrel
