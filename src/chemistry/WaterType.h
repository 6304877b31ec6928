#pragma once
// The water-type name of a sample: the short names of the major ions that reach a tenth of the
// sum of all major ions (meq/l), cations first, each side by falling amount, joined by "-"
// ("Na-Ca-Cl-HCO3"). Empty when the record has no major ions or none reaches the tenth.
#include <string>

namespace tembrel {

std::string WaterType(int record);

}  // namespace tembrel
