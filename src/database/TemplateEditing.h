#pragma once
// The steps both template editors (the new-template editor and the preferences of an open
// database) take on a working copy of a template: exchanging and removing entries, telling a
// short name already in use, and refusing what a template file cannot hold.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/ParameterDefs.h"

namespace tembrel {

// The group names as the editors offer them, index = group. The floating list of available
// parameters spells group 4 "Uncharged Compounds".
inline constexpr std::array<const char*, GroupCount> ParameterGroupNames = {
    "Header Info", "Physical data",       "Cations",          "Anions",
    "Uncharged compounds", "Varia",       "PHREEQC Description", "PHREEQC Minerals",
    "PHREEQC Activities"};
std::string AvailableListGroupName(int g);

// Exchanges entries a and b (0-based) with every field; nothing when either lies outside.
void SwapMaskParams(std::vector<MaskParameter>& entries, int a, int b);
// Moves entry index to the end by exchanging it with each following entry in turn, then drops it,
// so that the others keep their order.
void RemoveMaskParameter(std::vector<MaskParameter>& entries, int index);

// Short names are compared trimmed and upper-cased, as every lookup by name compares them.
bool SameShortName(std::string_view a, std::string_view b);
// The first entry other than except whose short name is name; nothing when none.
std::optional<int> FindShortName(const std::vector<MaskParameter>& entries, std::string_view name, int except = -1);
// True, after a beep and "Parameter <name> is already in use", when an entry of MaskParameters
// other than except has this short name.
bool ParExists(std::string_view name, int except = -1);
// The short names that two entries share, each once, in the order they first repeat.
std::vector<std::string> DuplicateShortNames(const std::vector<MaskParameter>& entries);

// The first character of the entry's label, short name, reference or format that a template file
// cannot hold (ParseTemplate would read other group boundaries), with the field it stands in;
// nothing when the entry can be stored. Shown to the user as a message by MaskTextsAccepted.
std::optional<std::string> UnstorableMaskText(const MaskParameter& entry);
bool MaskTextsAccepted(const MaskParameter& entry);

// A number field of the editors: the system's number text, -999 as an empty field, and back;
// an empty or unreadable field reads as -999.
std::string FieldNumberText(float value);
float FieldNumber(std::string_view text);
std::optional<double> FieldValue(std::string_view text);

}  // namespace tembrel
