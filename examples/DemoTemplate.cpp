#include "DemoTemplate.h"

#include <cstring>
#include <iterator>

#include "chemistry/ChemistryState.h"

namespace tembrel::demo {
namespace {

// Limits of the WHO Guidelines for drinking-water quality, 4th edition incorporating the first
// addendum (2017): health-based guideline values as the tolerated upper limit, the levels above
// which consumers notice taste or staining as the recommended upper limit.
constexpr const char* WhoGuideline = "WHO 2017, guideline value";
constexpr const char* WhoTaste = "WHO 2017, taste threshold";
constexpr const char* WhoStaining = "WHO 2017, taste and staining";

struct Entry {
    std::int16_t group;
    const char* label;
    const char* name;
    const char* formula;  // weighed for the formula weight; nullptr for none
    std::int16_t charge;  // -999 for none
    const char* format;
    float recommendedUpper = UnsetNumber;
    float toleratedUpper = UnsetNumber;
    const char* reference = "";
};

constexpr std::int16_t None = -999;

// Labels are Windows-1252: \xB0 degree, \xB5 micro, \xB3 cubed, \x89 per mille.
const Entry Entries[] = {
    {group::Header, "Site", "SITE", nullptr, None, "Auto"},
    {group::Header, "Location", "Location", nullptr, None, "Auto"},
    {group::Header, "Sampling date", "DATE", nullptr, None, "Auto"},
    {group::Header, "Sampling time", "TIME", nullptr, None, "Auto"},
    {group::Header, "Geology", "GEOLOGY", nullptr, None, "Auto"},
    {group::Header, "Lithology", "LITHOLOGY", nullptr, None, "Auto"},
    {group::Header, "Reference", "REFERENCE", nullptr, None, "Auto"},
    {group::Header, "Project", "PROJECT", nullptr, None, "Auto"},
    {group::Header, "Sample ID", "SAMPLEID", nullptr, None, "Auto"},

    {group::General,
     "Temperature (\xB0"
     "C)",
     "T(WA)", nullptr, None, "0.0"},
    {group::General, "pH", "PH", nullptr, None, "0.00"},
    {group::General, "Redox potential Eh (V)", "EH", nullptr, None, "0.000"},
    {group::General, "Electrical conductivity (\xB5S/cm)", "COND", nullptr, None, "0"},
    {group::General, "Total dissolved solids (mg/l)", "TDS", nullptr, None, "0.#"},
    {group::General, "Density (g/cm\xB3)", "DENSITY", nullptr, None, "0.#####"},
    {group::General, "Depth (m)", "DEPTH", nullptr, None, "0.0"},
    {group::General, "X coordinate", "X", nullptr, None, "0.##"},
    {group::General, "Y coordinate", "Y", nullptr, None, "0.##"},

    {group::Cations, "Sodium", "Na", "Na", 1, "0.###", 200, UnsetNumber, WhoTaste},
    {group::Cations, "Potassium", "K", "K", 1, "0.###"},
    {group::Cations, "Calcium", "Ca", "Ca", 2, "0.###"},
    {group::Cations, "Magnesium", "Mg", "Mg", 2, "0.###"},
    {group::Cations, "Ammonium", "NH4", "NH4", 1, "0.###"},
    {group::Cations, "Lithium", "Li", "Li", 1, "0.###"},
    {group::Cations, "Strontium", "Sr", "Sr", 2, "0.###"},
    {group::Cations, "Barium", "BA", "Ba", 2, "0.###", UnsetNumber, 1.3f, WhoGuideline},
    {group::Cations, "Iron", "FE", "Fe", 2, "0.###", 0.3f, UnsetNumber, WhoStaining},
    {group::Cations, "Manganese", "Mn", "Mn", 2, "0.####"},

    {group::Anions, "Chloride", "Cl", "Cl", 1, "0.###", 250, UnsetNumber, WhoTaste},
    {group::Anions, "Sulfate", "SO4", "SO4", 2, "0.###"},
    {group::Anions, "Bicarbonate", "HCO3", "HCO3", 1, "0.###"},
    {group::Anions, "Carbonate", "CO3", "CO3", 2, "0.###"},
    {group::Anions, "Nitrate", "NO3", "NO3", 1, "0.###", UnsetNumber, 50, WhoGuideline},
    {group::Anions, "Fluoride", "F", "F", 1, "0.###", UnsetNumber, 1.5f, WhoGuideline},
    {group::Anions, "Bromide", "BR", "Br", 1, "0.###"},

    {group::Uncharged, "Silica", "SIO2", "SiO2", None, "0.###"},
    {group::Uncharged, "Boron", "B", "B", None, "0.###", UnsetNumber, 2.4f, WhoGuideline},
    {group::Uncharged, "Carbon dioxide", "CO2", "CO2", None, "0.###"},

    {group::Varia, "Oxygen-18 (\x89 VSMOW)", "18O", nullptr, None, "0.##"},
    {group::Varia, "Deuterium (\x89 VSMOW)", "2H", nullptr, None, "0.#"},
};

}  // namespace

std::vector<MaskParameter> DemoTemplate() {
    std::vector<MaskParameter> parameters;
    for (const Entry& e : Entries) {
        MaskParameter p;
        p.Group = e.group;
        p.Label = e.label;
        p.Name = e.name;
        if (e.formula) p.FMW = Chemistry().SharedFormulaParser.Weight(e.formula);
        p.Charge = e.charge;
        p.RecommendedUpper = e.recommendedUpper;
        p.ToleratedUpper = e.toleratedUpper;
        p.Reference = e.reference;
        p.Format = e.format;
        parameters.push_back(p);
    }
    return parameters;
}

std::vector<RecListColumn> DemoRecListColumns() {
    auto codeOf = [](const char* name) {
        for (std::size_t i = 0; i < std::size(Entries); ++i)
            if (std::strcmp(Entries[i].name, name) == 0) return static_cast<int>(i) + 1;
        return 0;
    };
    const int waterType = static_cast<int>(std::size(Entries)) + 1;  // the template has no WTYPE
    return {{codeOf("SAMPLEID"), 18}, {codeOf("Location"), 24}, {waterType, 20}};
}

}  // namespace tembrel::demo
