#pragma once
// The temperature that a geothermometer definition gives for one analysis, and for a record of
// the open database.
#include <optional>
#include <string>
#include <string_view>

#include "chemistry/Thermometers.h"
#include "database/RecordView.h"

namespace tembrel {

inline constexpr float NoTemperature = -999;

// What the equations read of an analysis; -999 where a value is missing.
struct ThermometerInputs {
    float Silica = -999;  // mg/l as SiO2 (its mmol/l times 60.08)
    float Na = -999;      // stored values, mg/l
    float K = -999;
    float Ca = -999;
    float Mg = -999;
    float O18Water = -999;  // per mil
    float O18Sulphate = -999;
    float Par1 = -999;  // stored values of the definition's two parameters (ratio type)
    float Par2 = -999;
};

struct ThermometerResult {
    float temperature = NoTemperature;  // degrees C
    // The remark to show; nullopt when the inputs were not all present (the caller's remark
    // stays as it was).
    std::optional<std::string> remark;
    // Why the equation failed (a zero denominator, a result beyond the whole numbers); empty
    // when it did not.
    std::string failure;
};

// The temperature of t for the inputs. list is the collection t belongs to: the Mg-corrected
// type starts from its definition keyed "Na-K-Ca".
ThermometerResult EvaluateThermometer(const cThermometer& t, const ThermometerInputs& inputs,
                                      const cThermometers& list);

// The temperature of the open database's geothermometer named shortName (found as
// ThermometerIndex finds it) for record, -999 when it cannot be computed; remark is set when the
// inputs were all present and left as it was otherwise. An unknown short name or a failing equation shows "Error in sub CalcTemperatures: "
// and why, and gives -999.
void CalcTemperatures(int record, std::string_view shortName, float& temperature, std::string& remark);
// The same for geothermometer t of the open database's list on a record already read.
void CalcTemperatures(const RecordView& record, const cThermometer& t, float& temperature, std::string& remark);

// The same for the geothermometer at a 1-based position of the list (the one that parameter
// code 300 + position names), without its remark; -999 for a position beyond the list.
float ThermometerTemperatureAt(int record, int position);

}  // namespace tembrel
