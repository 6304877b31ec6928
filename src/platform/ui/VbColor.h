#pragma once
// Colours as the program stores them: an RGB Long with red in the low byte.
#include <QColor>
#include <cstdint>

namespace tembrel {

inline QColor FromVbColor(std::uint32_t rgb) {
    return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>((rgb >> 16) & 0xFF));
}

inline std::uint32_t ToVbColor(const QColor& color) {
    return static_cast<std::uint32_t>(color.red() | (color.green() << 8) | (color.blue() << 16));
}

}  // namespace tembrel
