/*
 * Builds the form names from the current locale at each call; the two-character slice relies on
 * GetDatePattern returning a full pattern.
 */
#include "base/DateFormatNames.h"

#include "base/DateText.h"
#include "base/LocaleSettings.h"

namespace tembrel {

std::array<std::string, 8> FormDateNames() {
    const std::string pattern = GetDatePattern();
    const std::string sep(1, CurrentLocale().dateSeparator);
    return {pattern, "D" + sep + "M", "M" + sep + "YY", "YYYY", pattern.substr(pattern.size() - 2), "M", "MMM", "D"};
}

}  // namespace tembrel
