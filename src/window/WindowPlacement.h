#pragma once
// Where a window goes when it is centred on the screen or over the main window. Any unit works
// (twips or pixels) as long as all boxes use the same; results are rounded to whole units.
#include <optional>

namespace tembrel {

struct WindowBox {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};

struct WindowOrigin {
    long Left = 0, Top = 0;
    bool operator==(const WindowOrigin&) const = default;
};

// The window centred on the screen.
WindowOrigin CenterForm(const WindowBox& window, const WindowBox& screen);

// The window centred over the main window; moved to the screen's left edge when it would pass
// the right edge, and bottom-aligned with the screen when it would pass the bottom. A minimised
// window stays where it is: nullopt.
std::optional<WindowOrigin> CenterMDIForm(const WindowBox& mainWindow, const WindowBox& window, const WindowBox& screen,
                                          bool minimised);

}  // namespace tembrel
