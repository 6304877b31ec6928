#pragma once
// The system's number and date settings, as one snapshot for the whole process. The Qt start-up
// fills it from the user's locale; tests set fixed values (ScopedLocale). The core never asks the
// operating system itself, so every formatter and reader sees the same settings.
#include <array>
#include <string>

namespace tembrel {

// The order of day, month and year in the system's short date.
enum class DateOrder { MDY, DMY, YMD };

struct LocaleSettings {
    // The system decimal separator, shown by the pattern formatter and accepted from the user.
    char decimalSeparator = '.';
    DateOrder dateOrder = DateOrder::DMY;
    // The system date separator (DateSeparator): "/", ".", "-" ...
    char dateSeparator = '/';
    // Abbreviated month names of the system language, January first, in Windows-1252.
    std::array<std::string, 12> monthAbbrev{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
};

// The settings in force; the defaults above until someone sets others.
const LocaleSettings& CurrentLocale();
void SetLocale(const LocaleSettings& settings);

// Sets settings for its lifetime and puts the previous ones back afterwards (tests).
class ScopedLocale {
public:
    explicit ScopedLocale(const LocaleSettings& settings) : previous_(CurrentLocale()) { SetLocale(settings); }
    ~ScopedLocale() { SetLocale(previous_); }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    LocaleSettings previous_;
};

}  // namespace tembrel
