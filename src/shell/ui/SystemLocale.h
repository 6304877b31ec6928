#pragma once
// The user's number and date settings, taken once from the system's locale at start-up and
// handed to the core (database/LocaleSettings.h), so that every formatter and reader sees the
// same settings.
#include <QLocale>

#include "base/LocaleSettings.h"

namespace tembrel {

// The decimal separator, the order and separator of the short date and the abbreviated month
// names of locale. What a single-byte text cannot hold keeps the core's default.
LocaleSettings SystemLocaleSettings(const QLocale& locale);

}  // namespace tembrel
