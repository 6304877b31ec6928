#include "window/WindowPlacement.h"

#include "base/NumberText.h"

namespace tembrel {

WindowOrigin CenterForm(const WindowBox& window, const WindowBox& screen) {
    return {static_cast<long>(RoundHalfEven(screen.Left + (screen.Width - window.Width) / 2)),
            static_cast<long>(RoundHalfEven(screen.Top + (screen.Height - window.Height) / 2))};
}

std::optional<WindowOrigin> CenterMDIForm(const WindowBox& mainWindow, const WindowBox& window, const WindowBox& screen,
                                          bool minimised) {
    if (minimised) return std::nullopt;
    auto left = static_cast<long>(RoundHalfEven(mainWindow.Left + (mainWindow.Width - window.Width) / 2));
    if (left + window.Width > screen.Left + screen.Width) left = static_cast<long>(screen.Left);
    auto top = static_cast<long>(RoundHalfEven(mainWindow.Top + (mainWindow.Height - window.Height) / 2));
    if (top + window.Height > screen.Top + screen.Height)
        top = static_cast<long>(RoundHalfEven(screen.Top + screen.Height - window.Height));
    return WindowOrigin{left, top};
}

}  // namespace tembrel
