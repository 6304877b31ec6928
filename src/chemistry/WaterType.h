#pragma once
// The water-type name of a sample: the short names of the major ions that reach a tenth of the
// sum of all major ions (meq/l), cations first, each side by falling amount, joined by "-"
// ("Na-Ca-Cl-HCO3"). Empty when the record has no major ions or none reaches the tenth.
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

std::string WaterType(int record);

// One major ion of an analysis as its water type reads it.
struct WaterTypeIon {
    float Meq;
    bool Cation;
    std::string_view Name;  // the trimmed short name
};

// The name on the major ions that have a value, in template order (cations before anions); the
// second form writes it into name, reusing its memory.
std::string EvaluateWaterType(const std::vector<WaterTypeIon>& ions);
void EvaluateWaterType(const std::vector<WaterTypeIon>& ions, std::string& name);

}  // namespace tembrel
