#include "database/ui/ParameterGroupGrids.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

#include "database/DatabaseState.h"
#include "database/GroupGridLayout.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"

namespace tembrel {
namespace {

// A cell's text stands a few pixels in from both sides, and the grid line takes one.
constexpr int CellPadding = 8;

}  // namespace

ParameterGroupGrids::ParameterGroupGrids(QWidget* parent) : QObject(parent) {
    for (int g = 0; g < GroupCount; ++g) {
        auto* grid = new FlexGrid(parent);
        grid->setObjectName(QString("Grid%1").arg(g));
        grid->SetRows(GroupGridRows);
        grid->SetCols(2);
        grid->SetFixedRows(1);
        grid->SetFixedCols(1);
        SetGridDefaults(*grid);
        grid->SetTextMatrix(0, 0, GroupGridLooks[static_cast<std::size_t>(g)].Title);
        grid->installEventFilter(this);
        grids_[static_cast<std::size_t>(g)] = grid;
    }
}

int ParameterGroupGrids::GroupOf(const QObject* grid) const {
    for (int g = 0; g < GroupCount; ++g)
        if (grids_[static_cast<std::size_t>(g)] == grid) return g;
    return -1;
}

void ParameterGroupGrids::Refresh_Labels(int unit) {
    const DatabaseState& db = Database();
    std::array<std::vector<std::string>, GroupCount> labels;
    for (int g = 0; g < GroupCount; ++g) {
        const ParameterGroup& group = db.ParameterGroups[static_cast<std::size_t>(g)];
        for (int code = group.First; code <= group.Last && code <= db.ParameterCount; ++code)
            labels[static_cast<std::size_t>(g)].push_back(db.Parameters[static_cast<std::size_t>(code)].Label);
    }
    ShowLabels(labels, unit);
}

void ParameterGroupGrids::ShowLabels(const std::array<std::vector<std::string>, GroupCount>& labels, int unit) {
    for (int g = 0; g < GroupCount; ++g) {
        FlexGrid& grid = *Grid(g);
        const std::vector<std::string>& group = labels[static_cast<std::size_t>(g)];
        const int count = static_cast<int>(group.size());
        grid.SetRedraw(false);
        grid.SetRows(GroupGridRowCount(count));
        for (int r = 1; r < grid.Rows(); ++r)
            grid.SetTextMatrix(r, 0, r <= count ? group[static_cast<std::size_t>(r - 1)] : std::string());
        grid.SetRedraw(true);
        fitColumns(g);
    }
    ShowUnit(unit);
}

void ParameterGroupGrids::ShowUnit(int unit) {
    for (int g = 0; g < GroupCount; ++g) Grid(g)->SetTextMatrix(0, 1, GroupValueHeading(g, unit));
}

bool ParameterGroupGrids::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (const int g = GroupOf(watched); g >= 0) fitColumns(g);
    }
    return QObject::eventFilter(watched, event);
}

void ParameterGroupGrids::fitColumns(int g) {
    FlexGrid& grid = *Grid(g);
    auto widths = GroupGridColumnWidths(g, static_cast<int>(PixelsToTwipsX(grid.width(), &grid)));
    // A label column too narrow for its longest label takes what it lacks from the value
    // column, as far as that keeps room for a value of a few digits.
    const QFontMetrics metrics(grid.font());
    int longest = 0;
    for (int r = 1; r < grid.Rows(); ++r)
        longest = std::max(longest, metrics.horizontalAdvance(ToQt(grid.TextMatrix(r, 0))));
    const int label = longest + CellPadding, value = metrics.horizontalAdvance("00000.00") + CellPadding;
    // The grid asks for room for both, besides the scroll bar's room that the shares leave out.
    grid.setMinimumWidth(label + value + TwipsToPixelsX(300, &grid) + 2 * grid.frameWidth());
    const int lacking = static_cast<int>(PixelsToTwipsX(label, &grid)) - widths[0];
    const int spare = widths[1] - static_cast<int>(PixelsToTwipsX(value, &grid));
    if (const int moved = std::min(lacking, spare); moved > 0) {
        widths[0] += moved;
        widths[1] -= moved;
    }
    grid.SetColWidth(0, widths[0]);
    grid.SetColWidth(1, widths[1]);
}

}  // namespace tembrel
