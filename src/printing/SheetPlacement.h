#pragma once
// The four Axis boxes: what a typed place does to the selected plots, and when it is refused.
// The bounds are the sheet's own printable area, so that they hold without a printer and in
// landscape.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "printing/Sheet.h"

namespace tembrel {

class SheetSession;

enum class PlacementBox { X0 = 0, Y0 = 1, XLength = 2, YLength = 3 };

class SheetPlacement {
public:
    explicit SheetPlacement(SheetSession& session) : session_(session) {}
    SheetPlacement(const SheetPlacement&) = delete;
    SheetPlacement& operator=(const SheetPlacement&) = delete;

    const std::string& BoxText(PlacementBox box) const;
    // The box gets the focus: it remembers its text.
    void FocusBox(PlacementBox box);
    // The user typed: the box holds text.
    void TypeInBox(PlacementBox box, std::string_view text);
    // Enter or Tab: a changed text goes to every selected plot in list order (or is refused, and
    // the box shows the remembered text), then one redraw.
    void CommitBox(PlacementBox box);
    // Leaving the box any other way: the remembered text comes back.
    void LeaveBox(PlacementBox box);
    // The change routines for plot number i (1-based), reading the boxes; false when refused.
    bool ChangeXAxX0(int i);
    bool ChangeYAxY0(int i);
    bool ChangeXAxLen(int i);
    bool ChangeYAxLen(int i);

    // The plot's place and lengths into the boxes, remembered as their texts.
    void ShowPlot(const SheetPlot& plot);
    // The corner of the laid-out grid into the X0 and Y0 boxes; what they remember stays.
    void ShowGridCorner(double x, double y);

private:
    Sheet& sheet() const;
    std::optional<double> boxNumber(PlacementBox box) const;

    SheetSession& session_;
    std::array<std::string, 4> boxTexts_;
    std::array<std::string, 4> remembered_;
};

}  // namespace tembrel
