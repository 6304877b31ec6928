/*
 * Prepares grids, manages their rows and checks number boxes for the reactant tabs. Row 0 holds
 * the headings and data starts at row 1; a row counts as free when its first cell is blank.
 * NextFreeRow makes the row it returns current, and the current row is the one RemoveCurrentRow
 * takes out.
 */
#include "phreeqc/ui/ReactantGrid.h"

#include <QLineEdit>
#include <cmath>
#include <memory>

#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "phreeqc/SolutionBlocks.h"
#include "platform/UserInterface.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/QtText.h"

namespace tembrel {

void SetUpReactantGrid(FlexGrid& grid, int rows, const std::vector<const char*>& headings,
                       const std::vector<int>& widths, int fixedCols) {
    // widths needs an entry for each heading, and rows must be 2 or more for row 1 to exist.
    SetGridDefaults(grid);
    grid.SetCols(static_cast<int>(headings.size()));
    grid.SetRows(rows);
    grid.SetFixedRows(1);
    grid.SetFixedCols(fixedCols);
    for (int c = 0; c < grid.Cols(); ++c) {
        grid.SetTextMatrix(0, c, headings[static_cast<std::size_t>(c)]);
        grid.SetColWidth(c, widths[static_cast<std::size_t>(c)]);
    }
    grid.SetRow(1);
}

int NextFreeRow(FlexGrid& grid) {
    int row = 1;
    while (row < grid.Rows() && grid.TextMatrix(row, 0).find_first_not_of(' ') != std::string::npos) ++row;
    // In a grid of 10 rows filled down to row 9, the loop ends at 10 and an eleventh row is added.
    if (row == grid.Rows()) grid.SetRows(row + 1);
    grid.SetRow(row);
    return row;
}

void RemoveCurrentRow(FlexGrid& grid) {
    const int row = grid.Row();
    if (row < 1 || row >= grid.Rows()) return;
    const int rows = grid.Rows();
    grid.RemoveItem(row);
    if (grid.Rows() < rows) grid.SetRows(rows);
}

GridRows RowsOf(const FlexGrid& grid) {
    GridRows rows;
    for (int r = 1; r < grid.Rows(); ++r) {
        std::vector<std::string> cells;
        for (int c = 0; c < grid.Cols(); ++c) cells.push_back(grid.TextMatrix(r, c));
        rows.push_back(std::move(cells));
    }
    return rows;
}

void NormaliseWhenLeft(QLineEdit& box, int kind, const std::string& caption, long long lowestWhole) {
    // The handler shares this text, the last accepted one, to restore it after a refusal.
    auto former = std::make_shared<QString>(box.text());
    QObject::connect(&box, &QLineEdit::editingFinished, &box, [&box, kind, caption, lowestWhole, former] {
        const std::string typed = FromQt(box.text().trimmed());
        const std::optional<double> value = ReadUserNumber(typed, GetDecimalSeparator());
        std::string refusal;
        // For Whole the range test uses the floor: with a lowest of 1, 1.9 passes as 1 and 0.9 is
        // refused.
        if (!value) refusal = "\"" + typed + "\" is not a number.";
        else if (kind == reactant_box::Whole && std::floor(*value) < static_cast<double>(lowestWhole))
            refusal = "the number must be " + std::to_string(lowestWhole) + " or more.";
        else if (kind == reactant_box::NonNegative && *value < 0) refusal = "the number must not be negative.";
        else if (kind == reactant_box::Positive && !(*value > 0)) refusal = "the number must lie above 0.";
        if (!refusal.empty()) {
            // Restored before the message, so the box holds accepted text if the message takes the
            // focus.
            box.setText(*former);
            Message("\"" + caption + "\": " + refusal, mb::Exclamation);
            return;
        }
        const double shown = kind == reactant_box::Whole ? std::floor(*value) : *value;
        std::string text = PhreeqcNumberText(shown);
        // The user's separator goes in, because the text is read back with it.
        for (char& c : text)
            if (c == '.') c = GetDecimalSeparator();
        box.setText(ToQt(text));
        *former = box.text();
    });
}

}  // namespace tembrel
