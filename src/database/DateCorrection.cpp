#include "database/DateCorrection.h"

#include "base/ByteCodec.h"
#include "base/DateText.h"
#include "platform/UserInterface.h"

namespace tembrel {

bool IsDateOrBlank(std::string text) { return TrimBlanks(text).empty() || IsValidDate(text); }

std::optional<DateCorrectionAnswer> DateCorrectionButton(int index, const std::string& text) {
    if (index != date_correction::Replace && index != date_correction::ReplaceAll) return DateCorrectionAnswer{};
    if (!IsDateOrBlank(text)) return std::nullopt;
    return DateCorrectionAnswer{index, text};
}

std::optional<DateCorrectionAnswer> AskDateCorrection(const std::string& message, const std::string& label,
                                                      const DateCorrectionQuestion& ask) {
    for (;;) {
        DateCorrectionAnswer answer = ask(message, label);
        if (answer.Exitmode != date_correction::Replace && answer.Exitmode != date_correction::ReplaceAll)
            return std::nullopt;
        if (IsDateOrBlank(answer.validString)) return answer;
        ui().Beep();
    }
}

double CorrectedDateValue(const std::string& text) {
    if (TrimBlanks(text).empty()) return MissingDate;
    return ReadDateTime(text).value_or(MissingDate);
}

}  // namespace tembrel
