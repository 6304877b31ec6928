#pragma once
// The text a grid cell shows for a stored value slot.
#include <optional>
#include <string>

#include "database/SampleRecord.h"

namespace tembrel {

// The text of a stored slot of code, its value multiplied by factor: "<" or ">" and the number in
// the parameter's display format for a qualified slot; the number in the display format, or as
// the general text of a Single (up to 7 significant digits, the system's decimal separator), for
// a plain one. No factor (the unit does not apply to the code) and a missing value show no number.
enum class SlotNumberStyle { DisplayFormat, General };
std::string SlotCellString(const ValueSlot& slot, int code, std::optional<float> factor, SlotNumberStyle style);

}  // namespace tembrel
