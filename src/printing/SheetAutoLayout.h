#pragma once
// The grid of the automatic layout: its boxes, the suggestion from the number of plots, and the
// layout itself, which runs at once after plots are added and otherwise with the next redraw
// once the Auto dialog asked for it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tembrel {

class SheetSession;
struct Sheet;

enum class GridBox { Cols = 0, Rows = 1, ColSpacing = 2, RowSpacing = 3 };

// The number a grid box (or the Auto dialog's copy of it) takes from text: nothing when the text
// is no finite number, or below 1 for columns and rows.
std::optional<double> GridBoxNumber(GridBox box, std::string_view text);

class SheetAutoLayout {
public:
    explicit SheetAutoLayout(SheetSession& session) : session_(session) {}
    SheetAutoLayout(const SheetAutoLayout&) = delete;
    SheetAutoLayout& operator=(const SheetAutoLayout&) = delete;

    const std::array<std::string, 4>& GridBoxTexts() const { return gridTexts_; }
    // A grid box left with text: false (the box shows its previous text) when GridBoxNumber
    // refuses it.
    bool SetGridBox(GridBox box, std::string_view text);
    // Columns and rows for the plots on the sheet, into the grid boxes.
    void SuggestGrid();
    // Lays the plots out on the grid and redraws once.
    void AutoPositionPlots();
    // Lays the plots out without a redraw and clears AutoPos; false (after a message, plots left
    // where they are) when the grid leaves no room.
    bool LayOutPlots();
    // The Auto dialog closed. With OK its four texts go into the grid boxes (false when one is
    // refused, and nothing changes), AutoPos is set and the sheet redrawn, which lays out; plot 1
    // becomes current. Cancel changes nothing.
    bool AutoPositionDone(bool ok, const std::array<std::string, 4>& texts);

private:
    Sheet& sheet() const;

    SheetSession& session_;
    std::array<std::string, 4> gridTexts_{"2", "2", "2", "2"};
};

}  // namespace tembrel
