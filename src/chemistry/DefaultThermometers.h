#pragma once
// The twenty geothermometers that a new database starts with (codes 301 to 320, in this order).
// Settings files keep their own definitions; these are used only when a database's settings are
// made anew.
#include <span>
#include <string_view>

namespace tembrel {

struct DefaultThermometer {
    std::string_view shortName;
    std::string_view name;
    int type;
    std::string_view par1;
    std::string_view par2;
    float N1;
    float N2;
    int plus;
    float X;
    float Y;
    std::string_view range;
    std::string_view reference;
};

std::span<const DefaultThermometer> DefaultThermometerTable();

}  // namespace tembrel
