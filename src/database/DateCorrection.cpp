#include "database/DateCorrection.h"

#include "base/ByteCodec.h"
#include "base/DateText.h"

namespace tembrel {

bool IsDateOrBlank(std::string text) { return TrimBlanks(text).empty() || IsValidDate(text); }

std::optional<DateCorrectionAnswer> DateCorrectionButton(int index, const std::string& text) {
    if (index != date_correction::Replace && index != date_correction::ReplaceAll) return DateCorrectionAnswer{};
    if (!IsDateOrBlank(text)) return std::nullopt;
    return DateCorrectionAnswer{index, text};
}

}  // namespace tembrel
