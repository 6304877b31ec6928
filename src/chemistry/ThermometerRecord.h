#pragma once
// The stored form of a geothermometer definition in a database's settings file, and of the
// whole list there (an Integer count, then one record per definition in list order).
//
// A record: active (Integer, -1 or 0), short name, name, reference and range (fixed texts of
// 12, 28, 20 and 7 characters, padded with blanks), X and Y (Singles), plus (Integer), the two
// parameter names (each an Integer count and its characters), N1 and N2 rounded (Longs, written
// and never read back), N1 and N2 (Singles) and the type (Integer): 101 bytes plus the lengths
// of the two names.
#include <cstdint>
#include <string>

#include "base/ByteCodec.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/Thermometers.h"

namespace tembrel {

inline constexpr size_t ShortNameWidth = 12, NameWidth = 28, ReferenceWidth = 20, RangeWidth = 7;
inline constexpr size_t ThermometerRecordFixedSize = 101;
// More definitions than the codes 301 .. 400 can name mean a damaged list.
inline constexpr int MaxThermometerCount = MaxThermometerCodes;

struct ThermometerRecord {
    std::int16_t active = 0;
    std::string shortName;  // fixed texts as stored: cut or padded to their widths
    std::string name;
    std::string reference;
    std::string range;
    float X = 0;
    float Y = 0;
    std::int16_t plus = 0;
    std::string par1;
    std::string par2;
    std::int32_t N1Rounded = 0;
    std::int32_t N2Rounded = 0;
    float N1 = 0;
    float N2 = 0;
    std::int16_t type = 0;
};

ThermometerRecord ThermometerToRecord(const cThermometer& thermometer);

void WriteThermometerRecord(ByteWriter& out, const ThermometerRecord& record);
// False when the bytes end inside the record (the reader is then failed too), or when one of its
// constants is not finite (a damaged record; the reader stays ok).
bool ReadThermometerRecord(ByteReader& in, ThermometerRecord& record);

// Adds a stored definition as the settings reader does: texts trimmed, the trimmed short name
// as key (a key already in the list leaves the list as it is).
void AddStoredThermometer(cThermometers& list, const ThermometerRecord& record);

// The list section of the settings file: the first MaxThermometerCount definitions, so that the
// reader takes back whatever is written.
void WriteThermometerList(ByteWriter& out, const cThermometers& list);
// Replaces list by the stored definitions. False, with list emptied, when the count is negative
// or above MaxThermometerCount, the bytes end inside the section or a record is damaged.
bool ReadThermometerList(ByteReader& in, cThermometers& list);

}  // namespace tembrel
