#include "chemistry/GeoFunctions.h"

#include "base/TextHelpers.h"
#include "chemistry/RecordQuantities.h"

namespace tembrel {

cGeoFunction& cGeoFunctions::Add(bool active, std::string_view description, std::string_view name,
                                 std::string_view reference, std::string_view key) {
    items_.push_back({std::string(name), std::string(description), std::string(reference), active});
    keys_.emplace_back(key);
    return items_.back();
}

std::size_t cGeoFunctions::Find(std::string_view key) const {
    for (std::size_t i = 0; i < keys_.size(); ++i)
        if (!keys_[i].empty() && EqualsNoCase(keys_[i], key)) return i;
    return items_.size();
}

cGeoFunction* cGeoFunctions::Item(int position) {
    return position >= 1 && position <= Count() ? &items_[static_cast<std::size_t>(position - 1)] : nullptr;
}

const cGeoFunction* cGeoFunctions::Item(int position) const {
    return position >= 1 && position <= Count() ? &items_[static_cast<std::size_t>(position - 1)] : nullptr;
}

cGeoFunction* cGeoFunctions::Item(std::string_view key) {
    std::size_t i = Find(key);
    return i < items_.size() ? &items_[i] : nullptr;
}

bool cGeoFunctions::Remove(int position) {
    if (!Item(position)) return false;
    items_.erase(items_.begin() + (position - 1));
    keys_.erase(keys_.begin() + (position - 1));
    return true;
}

bool cGeoFunctions::Remove(std::string_view key) {
    std::size_t i = Find(key);
    return i < items_.size() && Remove(static_cast<int>(i) + 1);
}

cGeoFunctions StandardGeoFunctions() {
    struct Row {
        const char* key;
        const char* name;
        const char* description;
        const char* reference;
    };
    static constexpr const char* Lloyd = "Lloyd and Heathcote (1985)";
    static constexpr const char* Isotopes = "Regional isotope relations of the study area (isotope settings)";
    static constexpr Row Rows[CalculatedCount] = {
        {"Sum of Cations", "Sum Cations", "Sum of Cations (mg/l)", ""},
        {"Sum of Anions", "Sum Anions", "Sum of Anions (mg/l)", ""},
        {"Molality", "Molality", "Total Molality of anorganic substances (mmol/l)", ""},
        {"E.N.", "Electro Neutrality (E.N.%)", "E.N.", "(Cations-Anions)/(Cations+Anions)*100"},
        {"Total Hardness mmol", "Total Hardness mmol", "Total Hardness mmol", ""},
        {"Total Hardness \xB0"
         "f",
         "Total Hardness \xB0"
         "f",
         "Total Hardness in french degrees", ""},
        {"Total hardness \xB0g", "Total hardness \xB0g", "Total Hardness in german degrees", ""},
        {"Alkalinity mmol", "Alkalinity mmol", "Alkalinity mmol", ""},
        {"Alkalinity \xB0"
         "f",
         "Alkalinity \xB0"
         "f",
         "Alkalinity in french degrees", ""},
        {"Alkalinity \xB0g", "Alkalinity \xB0g", "Alkalinity in german degrees", ""},
        {"TDS (mg/l)", "TDS (mg/l)", "Total dissolved solids (mg/l)", ""},
        {"SAR", "SAR", "Sodium adsorption ratio", Lloyd},
        {"ESR", "ESR", "Exchange sodium adsorption ratio", Lloyd},
        {"MH", "MH", "Magnesium hazard", Lloyd},
        {"z(18O)", "z(18O)", "18O as a function of altitude", Isotopes},
        {"z(2H)", "z(2H)", "Deuterium as a function of altitude", Isotopes},
        {"T(18O)", "T(18O)", "18O as a function of average annual temperature", Isotopes},
        {"T(2H)", "T(2H)", "Deuterium as a function of average annual temperature", Isotopes},
        {"H H2Ol J/g", "H H2Ol J/g", "Enthalpy of liquid water J/g", ""},
        {"H H2Ov J/g", "H H2Ov J/g", "Enthalpy of water vapor J/g", ""},
    };
    cGeoFunctions catalogue;
    for (const Row& row : Rows) catalogue.Add(true, row.description, row.name, row.reference, row.key);
    return catalogue;
}

float CalculatedValue(int record, int code, int) {
    QuantityCalculator calculator;
    return calculator.Value(RecordRead(record, calculator.Layout()).View(), code);
}

}  // namespace tembrel
