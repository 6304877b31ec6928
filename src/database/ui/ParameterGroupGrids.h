#pragma once
// The nine grids that show a template's parameter groups, one grid per group: the group's title
// and the parameters' long names in column 0, their values in column 1, the display unit over the
// ion groups. Windows place the grids where they like (the entry screen spreads them over two
// tabs) and keep the column shares as the grids are resized.
#include <QObject>
#include <array>
#include <string>
#include <vector>

#include "database/ParameterDefs.h"

namespace tembrel {

class FlexGrid;

class ParameterGroupGrids final : public QObject {
public:
    // The grids are made as children of parent, named Grid0 .. Grid8; the window moves them into
    // its layouts.
    explicit ParameterGroupGrids(QWidget* parent);

    FlexGrid* Grid(int g) const { return grids_[static_cast<std::size_t>(g)]; }
    // The group of a grid, -1 for another widget.
    int GroupOf(const QObject* grid) const;

    // Sizes the grids to the open template's groups and writes the titles, labels and headings.
    void Refresh_Labels(int unit);
    // The same for labels given per group (the template editor's test of a template not yet
    // stored).
    void ShowLabels(const std::array<std::vector<std::string>, GroupCount>& labels, int unit);
    // Writes the value headings of the display unit.
    void ShowUnit(int unit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitColumns(int g);
    std::array<FlexGrid*, GroupCount> grids_{};
};

}  // namespace tembrel
