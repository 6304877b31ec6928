#pragma once
// The blocks the reactant tabs of the input builder add to a PHREEQC input file: REACTION,
// EQUILIBRIUM_PHASES, EXCHANGE, GAS_PHASE, MIX, TRANSPORT, INVERSE_MODELING (with a PHASES block
// for evaporation) and SURFACE. Each is composed from the tab as the Add button finds it, without
// touching the file or the window: the text, or the reason it was refused, naming the tab and the
// row and column or box.
//
// One rule for the cells of every grid: fields go out in PHREEQC's order; empty rows are skipped
// wherever they stand; in any other row an empty required field, or an empty field before a
// filled one, refuses the block, since PHREEQC would read the next field in its place; trailing
// empty optional fields are left out, so PHREEQC's defaults apply. Numbers typed with "." or the
// system separator are written as the shortest general text with ".".
#include <optional>
#include <string>
#include <vector>

#include "phreeqc/SolutionList.h"

namespace tembrel {

// A solution combo box as the Add button finds it: nothing chosen, "none" (where the box offers
// it), or a solution. Nothing chosen writes neither a USE of a solution nor a USE of none.
struct SolutionChoice {
    enum class Kind { NoChoice, None, Solution };
    Kind kind = Kind::NoChoice;
    int Number = 0;

    static SolutionChoice Nothing() { return {}; }
    static SolutionChoice NoneChosen() { return {Kind::None, 0}; }
    static SolutionChoice Of(int number) { return {Kind::Solution, number}; }
    bool IsSolution() const { return kind == Kind::Solution; }
};

// The Summary tab's lists the reactant blocks write to.
namespace summary_list {
inline constexpr int Reactions = 0, Phases = 1, Gas = 2, Exchange = 3, Surface = 4, Mix = 5, InverseModel = 6, None = 7;
}

struct ReactantBlock {
    std::optional<std::string> Refusal;  // names the tab and the row and column or box
    std::string Text;                    // LF line ends
    int SummaryList = summary_list::None;
    std::string Summary;                   // its line; none for TRANSPORT
    std::optional<std::string> NextIndex;  // the index box afterwards, when it advances
};

// A grid as the tab shows it: rows of cells from the first row below the heading, columns as the
// grid has them.
using GridRows = std::vector<std::vector<std::string>>;

struct ReactionTab {
    std::string Index = "1", Description;
    GridRows Rows;  // name, coefficient
    std::string Mols = "0.1", Steps = "1";
    SolutionChoice Solution;  // "Add reaction to solution"
    char DecimalSeparator = '.';
};

struct PhaseTab {
    std::string Index = "1", Description;
    GridRows Rows;  // phase, SI, mols, alternative phase, its mols
    SolutionChoice Solution;
    char DecimalSeparator = '.';
};

struct ExchangeTab {
    std::string Index = "1", Description;
    GridRows Rows;                   // exchanger, amount
    SolutionChoice EquilibrateWith;  // "-equilibrate": nothing or a solution
    SolutionChoice Solution;         // the USE during a reaction
    char DecimalSeparator = '.';
};

struct GasTab {
    std::string Index = "1", Description;
    GridRows Rows;  // gas, partial pressure
    std::string Pressure = "1.1", Volume = "1.0", Temperature = "25.0";
    SolutionChoice Solution;
    char DecimalSeparator = '.';
};

struct MixTab {
    std::string Index = "1", Description;
    GridRows Rows;  // solution name as the solution combos show it, part
    char DecimalSeparator = '.';
};

struct TransportTab {
    std::string Cells = "10", Flushes = "3";
    char DecimalSeparator = '.';
};

namespace diffuse_layer {
inline constexpr int None = 0, Thickness = 1, NoElectricalDoubleLayer = 2;
}

struct SurfaceTab {
    std::string Index = "1", Description;
    GridRows Rows;  // binding site, sites (mol), specific area (m2/g), weight (g)
    int DiffuseLayer = diffuse_layer::None;
    std::string Thickness = "1.00e-08";
    SolutionChoice EquilibrateWith;
    SolutionChoice Solution;
    char DecimalSeparator = '.';
};

struct InverseTab {
    std::string Index = "1", Description;
    SolutionChoice FirstInitial, SecondInitial, Final;
    std::string Uncertainty[3] = {"0.02", "0.02", "0.02"};  // initial 1, initial 2, final
    GridRows Phases;                                        // phase, "prec" / "dis" / ""
    GridRows Balances;                                      // element, uncertainty for initial 1, initial 2, final
    bool Evaporation = false, Range = false, Minimal = false;
    std::string Tolerance = "1E-10";
    char DecimalSeparator = '.';
};

ReactantBlock ReactionBlock(const ReactionTab& tab);
ReactantBlock PhaseBlock(const PhaseTab& tab);
ReactantBlock ExchangeBlock(const ExchangeTab& tab);
ReactantBlock GasBlock(const GasTab& tab);
// The rows' solution names are looked up in the list: each writes its entry's number.
ReactantBlock MixBlock(const MixTab& tab, const SolutionList& solutions);
ReactantBlock TransportBlock(const TransportTab& tab);
ReactantBlock InverseBlock(const InverseTab& tab);
ReactantBlock SurfaceBlock(const SurfaceTab& tab);

// An index box: a whole number or a range n-m with n not above m, blanks around it allowed;
// its text as written ("3", "1-10"), nothing when it is neither.
std::optional<std::string> BlockIndexText(std::string_view box);

// The thickness of a diffuse layer as written: "0.0#E+00" digits with "." (1e-8 gives 1.0E-08).
std::string ThicknessText(double metres);

// The prec/dis cell of the inverse model's phase grid after an edit: "prec" for a text holding a
// "P" (any case), else "dis" for one holding a "D", else the cell's former text.
std::string PrecDisText(std::string_view typed, std::string_view former);

}  // namespace tembrel
