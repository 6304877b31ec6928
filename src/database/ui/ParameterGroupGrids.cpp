#include "database/ui/ParameterGroupGrids.h"

#include <QEvent>

#include "database/DatabaseState.h"
#include "database/GroupGridLayout.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/Twips.h"

namespace tembrel {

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
    const auto widths = GroupGridColumnWidths(g, static_cast<int>(PixelsToTwipsX(grid.width(), &grid)));
    grid.SetColWidth(0, widths[0]);
    grid.SetColWidth(1, widths[1]);
}

}  // namespace tembrel
