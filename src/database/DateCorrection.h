#pragma once
// The date-correction dialog's rule (old-format conversion, ASCII import): which texts it takes
// and what each of its three buttons answers.
#include <optional>
#include <string>

#include "database/OldFormatRecords.h"

namespace tembrel {

// A date, a time of day, or a blank field.
bool IsDateOrBlank(std::string text);

// The answer of pressing button index (date_correction::Replace, ReplaceAll or Cancel) with text
// in the field; nothing when the text is neither a date or time nor blank, so the dialog beeps
// and stays open.
std::optional<DateCorrectionAnswer> DateCorrectionButton(int index, const std::string& text);

// Puts the question until the answer is a date, a time or blank (the dialog beeps and stays open
// otherwise, but the answer is not trusted); nothing when the user cancelled.
std::optional<DateCorrectionAnswer> AskDateCorrection(const std::string& message, const std::string& label,
                                                      const DateCorrectionQuestion& ask);
// The day number an answer's text stands for: -99999 when it is blank (or no date after all).
double CorrectedDateValue(const std::string& text);

}  // namespace tembrel
