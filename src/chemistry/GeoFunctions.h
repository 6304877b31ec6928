#pragma once
// The twenty calculated quantities: sums of ions, ion balance, hardness and alkalinity, calculated
// TDS, irrigation ratios, altitude and temperature of infiltration from stable isotopes and the
// enthalpy of water. Quantity k has the parameter code 200 + k; its value is computed whenever it
// is asked for and never stored.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

inline constexpr int FirstCalculatedCode = 201;
inline constexpr int CalculatedCount = 20;

// The codes, in catalogue order.
namespace calculated {
inline constexpr int SumCations = 201, SumAnions = 202, Molality = 203, ElectroNeutrality = 204, HardnessMmol = 205,
                     HardnessFrench = 206, HardnessGerman = 207, AlkalinityMmol = 208, AlkalinityFrench = 209,
                     AlkalinityGerman = 210, TDS = 211, SAR = 212, ESR = 213, MH = 214, AltitudeFrom18O = 215,
                     AltitudeFrom2H = 216, TemperatureFrom18O = 217, TemperatureFrom2H = 218, EnthalpyLiquid = 219,
                     EnthalpyVapour = 220;
}

class cGeoFunction {
public:
    std::string mName;         // short name: the label of its code, the name Parindex finds
    std::string mDescription;  // long description
    std::string mReference;    // literature reference or formula
    bool mActive = true;       // offered in the parameter lists and the preferences
};

// An ordered collection of calculated quantities, each optionally under a key that compares
// without regard to case.
class cGeoFunctions {
public:
    // Appends a quantity under key (no key when key is empty) and returns it; the reference stays
    // valid until the collection changes.
    cGeoFunction& Add(bool active, std::string_view description, std::string_view name, std::string_view reference,
                      std::string_view key);
    // By 1-based position or by key; nullptr when there is no such entry.
    cGeoFunction* Item(int position);
    const cGeoFunction* Item(int position) const;
    cGeoFunction* Item(std::string_view key);
    int Count() const { return static_cast<int>(items_.size()); }
    // Removes by 1-based position or by key; false when there is no such entry.
    bool Remove(int position);
    bool Remove(std::string_view key);

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::size_t Find(std::string_view key) const;

    std::vector<cGeoFunction> items_;
    std::vector<std::string> keys_;  // parallel to items_; "" for no key
};

// The catalogue of the twenty, in code order, every one active.
cGeoFunctions StandardGeoFunctions();

// The value of calculated code 201 .. 220 for record (unit serves code 211 only, which ignores
// it); -999 when the record has none. Codes outside 201 .. 220 give -999.
float CalculatedValue(int record, int code, int unit);

}  // namespace tembrel
