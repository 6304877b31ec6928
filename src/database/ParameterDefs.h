#pragma once
// The parameters of a database template: one definition per parameter code, the nine groups,
// the editable form the template editors work on, and the record-list columns.
#include <array>
#include <cstdint>
#include <string>

namespace tembrel {

inline constexpr float UnsetNumber = -999.0f;  // formula weight, charge or limit not given
inline constexpr int MaxParameters = 1000;
inline constexpr int GroupCount = 9;

// Group numbers, in template order.
namespace group {
inline constexpr int Header = 0, General = 1, Cations = 2, Anions = 3, Uncharged = 4, Varia = 5, PhreeqcDescription = 6,
                     PhreeqcMinerals = 7, PhreeqcActivities = 8;
}

// The titles of the nine groups as the template file writes them.
inline constexpr std::array<const char*, GroupCount> GroupTitles = {
    "HEADER",           "GENERAL",           "CATIONS", "ANIONS", "UNCHARGED", "VARIA", "PHREEQC DESCRIPTION",
    "PHREEQC MINERALS", "PHREEQC ACTIVITIES"};

struct ParameterDef {
    std::string Label;        // long name shown in lists and dialogs
    std::string Name;         // short name
    float FMW = UnsetNumber;  // formula weight, g/mol; not above 0 means "no weight"
    std::int16_t Charge = static_cast<std::int16_t>(UnsetNumber);  // valence, positive for anions too
    float RecommendedUpper = UnsetNumber;
    float RecommendedLower = UnsetNumber;
    std::string Reference;
    float ToleratedUpper = UnsetNumber;
    float ToleratedLower = UnsetNumber;
    std::string Format;      // "Auto" or a number pattern
    std::int16_t Extra = 0;  // kept unchanged, used by no calculation
    bool operator==(const ParameterDef&) const = default;
};

// First and last code of a group; an empty group has Last = First - 1.
struct ParameterGroup {
    int First = 1;
    int Last = 0;
    bool operator==(const ParameterGroup&) const = default;
};

// Where an entry of the preferences' working copy takes its stored values from when the open
// database is rebuilt under it: the code the entry had in the open template when the dialog
// loaded it (kept through renames and moves), OriginByName for an entry taken from the available
// parameters (the open template's parameter of that short name, if any), 0 for one of the user's
// own, which starts without values.
inline constexpr int OriginByName = -1;

// One entry of the template editors' working copy.
struct MaskParameter : ParameterDef {
    std::int16_t Group = 0;
    int Origin = 0;
    bool operator==(const MaskParameter&) const = default;
};

struct RecListColumn {
    int Code = 0;
    int Width = 0;
    bool operator==(const RecListColumn&) const = default;
};

}  // namespace tembrel
