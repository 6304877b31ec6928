#pragma once
// The main toolbar as the program sees it: which button set is shown and the state of each of
// its buttons. Other windows change buttons by key; the Qt toolbar only mirrors this.
#include <string>
#include <vector>

namespace tembrel {

inline constexpr int ButtonStyleDefault = 0;
inline constexpr int ButtonStyleSeparator = 3;

struct ToolbarButton {
    std::string Key;  // "" for a separator
    int Picture = 0;  // 1-based index into the toolbar's pictures; 0 for a separator
    std::string ToolTipText;
    int Style = ButtonStyleDefault;
    bool Enabled = true;
    int Value = 0;  // 1: shown pressed
};

struct ToolbarState {
    // The set now shown, 1 to 7 (0 before any was chosen).
    int CurrentToolbar = 0;
    std::vector<ToolbarButton> Buttons;
};

}  // namespace tembrel
