#pragma once
// The settings file of a database (".CFG" beside it): binary, little-endian, no header, the
// sections one after the other without gaps:
//   a  DatabaseSettings                                            66 bytes
//   b  GradientSettings                                             8
//   c  IsotopeSettings                                             60
//   d  DefaultParameterLists and the approximate-values switch   402
//   e  the 13 diagram defaults (StoredGraphState) in file order  12714
//   f  t (Integer), then t geothermometer records
//   g  20 Integers: the calculated quantities 201 .. 220 offered (-1) or not (0)
//   h  U (Integer), then the symbol groups 0 .. U (StoredSymbolGroup)
//   i  N (Integer), then N pairs (record number, symbol group), Integers
//   j  the end word "quendal", 7 characters
// Bytes after the end word are never read.
//
// Decoding trusts no count of the file: t above 100 (the codes 301 .. 400), U below 0 or above
// 1000, a negative N, bytes that end inside a section, a gradient, isotope or geothermometer
// number that is not finite, or an end word other than "quendal" make the file damaged, and
// nothing of it is used. Pairs are checked one by one: a record number
// below 1 or beyond the record table is passed over, and a group outside 0 .. U becomes 0.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "chemistry/Thermometers.h"
#include "database/SettingsRecords.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphFile.h"
#include "graph/GraphRecords.h"

namespace tembrel {

inline constexpr std::string_view SettingsEndWord = "quendal";
inline constexpr int CalculatedQuantityCount = 20;
inline constexpr int MaxSymbolGroupUpper = 1000;
// Sections a to d, which WriteNumdefaults rewrites.
inline constexpr std::size_t NumberSectionsSize = DatabaseSettings::RecordSize + GradientSettings::RecordSize +
                                                  IsotopeSettings::RecordSize + DefaultParameterLists::RecordSize;
// No settings file reaches this size (100 geothermometers with the longest parameter names, 1001
// groups, 32,767 pairs); a larger file is read only this far.
inline constexpr std::size_t MaxSettingsFileSize = 8u << 20;

struct SettingsFileContents {
    DatabaseSettings CurrentSettings;
    GradientSettings CurrentGradient;
    IsotopeSettings CurrentIsotopeSettings;
    DefaultParameterLists CurrentDefaultLists;
    std::int16_t UseApproximate = 0;
    DiagramDefaultRecords DiagramDefaults{};
    cThermometers Thermometers;
    std::array<std::int16_t, CalculatedQuantityCount> ActiveSwitches{};
    std::vector<SymbolGroup> SymbolGroups;  // 0 .. U
    std::vector<RecordGroup> Groups;        // the pairs, written as they stand
};

struct SettingsFileReading {
    std::string Damage;  // empty when the file is sound; else what is wrong, for the user
    SettingsFileContents Contents;
    int SkippedPairs = 0;  // pairs passed over for their record number
    bool ok() const { return Damage.empty(); }
};

// The file's bytes. The writer keeps within what the reader accepts: at most the first 100
// geothermometers, groups 0 .. 1000 and 32,767 pairs are written.
std::string EncodeSettingsFile(const SettingsFileContents& contents);

// recordCount: the entries of the record table that the pairs may name.
SettingsFileReading DecodeSettingsFile(std::string_view bytes, int recordCount);

// Sections a to d alone, as they stand at the start of the file.
std::string EncodeNumberSections(const SettingsFileContents& contents);

}  // namespace tembrel
