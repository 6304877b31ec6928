#pragma once
// The settings of the open database that belong to no sample: the PHREEQC database path and
// record-list options, the geothermal gradient, the isotope relations of the study area, the
// default parameter lists of the report dialogs. They are held
// here as the settings file stores them (fixed texts as their stored bytes), from the opening of
// a database to the opening of the next one.
//
// Not here, though the settings file stores them too: the approximate-values switch
// (Database().UseApproximate), the geothermometers and the calculated-quantity switches
// (chemistry), the symbol groups (graphTables()), each record's group (Records()) and the
// thirteen diagram defaults (diagramDefaults()).
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "base/ByteCodec.h"
#include "base/FixedText.h"

namespace tembrel {

struct DatabaseSettings {
    static constexpr std::size_t RecordSize = 66;
    FixedText<50> PhreeqcDatabasePath;
    std::int16_t Reserved = 0;
    FixedText<8> DateFormat;               // written by older versions; read only when converting them
    std::int16_t ListDatesSortable = 0;    // -1: the record list shows dates as year, month, day
    std::int16_t SchoellerParamCount = 0;  // most parameters of a Schoeller, pie or radial list
    std::int16_t IndexColumnFirst = 0;     // 1: the record number is the first list column
    bool operator==(const DatabaseSettings&) const = default;
};

struct GradientSettings {
    static constexpr std::size_t RecordSize = 8;
    float Gradient = 0;            // degrees C per km
    float SurfaceTemperature = 0;  // degrees C
    bool operator==(const GradientSettings&) const = default;
};

// Each pair a, b is a line y = a x + b: the meteoric water line (2H from 18O), then the altitude
// (m) and the mean annual temperature (degrees C) of infiltration from 18O and from 2H.
struct IsotopeSettings {
    static constexpr std::size_t RecordSize = 60;
    FixedText<20> AreaName;
    float MWLa = 0, MWLb = 0;
    float OAlta = 0, OAltb = 0;
    float OTempa = 0, OTempb = 0;
    float DAlta = 0, DAltb = 0;
    float DTempa = 0, DTempb = 0;
    bool operator==(const IsotopeSettings&) const = default;
};

// The four comma-separated lists of the statistics, mixing, correlation and comparison dialogs.
// On file the approximate-values switch follows them (an Integer, -1 or 0).
struct DefaultParameterLists {
    static constexpr std::size_t RecordSize = 402;
    FixedText<100> StatisticsList;
    FixedText<100> MixList;
    FixedText<100> CorrelationList;
    FixedText<100> CompareList;
    bool operator==(const DefaultParameterLists&) const = default;
};

struct SettingsState {
    DatabaseSettings CurrentSettings;
    GradientSettings CurrentGradient;
    IsotopeSettings CurrentIsotopeSettings;
    DefaultParameterLists CurrentDefaultLists;
};

// The settings of the open database.
SettingsState& Settings();
// What a process that has opened no database holds: every number 0, every text NUL bytes.
void ResetSettingsState();

// A stored fixed text as the program uses it: cut at its first NUL, without surrounding blanks.
template <std::size_t N>
std::string StoredText(const FixedText<N>& text) {
    return TrimBlanks(CutAtNul(text.bytes()));
}

// Sections a to d of the settings file, field after field. useApproximate is the switch that
// follows the lists (-1 or 0 as stored).
void Write(ByteWriter& out, const DatabaseSettings& record);
void Write(ByteWriter& out, const GradientSettings& record);
void Write(ByteWriter& out, const IsotopeSettings& record);
void Write(ByteWriter& out, const DefaultParameterLists& record, std::int16_t useApproximate);
void Read(ByteReader& in, DatabaseSettings& record);
void Read(ByteReader& in, GradientSettings& record);
void Read(ByteReader& in, IsotopeSettings& record);
void Read(ByteReader& in, DefaultParameterLists& record, std::int16_t& useApproximate);

// False when a stored number is not finite (a NaN or an infinity from a damaged file).
bool AllFinite(const GradientSettings& record);
bool AllFinite(const IsotopeSettings& record);

}  // namespace tembrel
