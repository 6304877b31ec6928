/*
 * Keeps one settings object for the process; CurrentLocale() returns a reference, so SetLocale()
 * changes what its holders see.
 */
#include "base/LocaleSettings.h"

namespace tembrel {
namespace {

LocaleSettings& settings() {
    static LocaleSettings current;
    return current;
}

}  // namespace

const LocaleSettings& CurrentLocale() { return settings(); }

void SetLocale(const LocaleSettings& next) { settings() = next; }

}  // namespace tembrel
