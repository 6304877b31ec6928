#include "database/SlotText.h"

#include "base/LocaleSettings.h"
#include "base/NumberFormat.h"
#include "base/NumberText.h"
#include "database/DatabaseState.h"

namespace tembrel {

std::string SlotCellString(const ValueSlot& slot, int code, std::optional<float> factor, SlotNumberStyle style) {
    std::string text = slot.Qualifier == 1 ? "<" : slot.Qualifier == 2 ? ">" : "";
    if (slot.Value <= -998 || !factor) return text;
    const float value = slot.Value * *factor;
    if (style == SlotNumberStyle::General && slot.Qualifier == 0)
        return UserNumberText(value, CurrentLocale().decimalSeparator);
    const std::string& format = Database().Parameters[static_cast<std::size_t>(code)].Format;
    return text + (format == "Auto" ? SignedNumberText(value) : FormatSingle(value, format));
}

}  // namespace tembrel
