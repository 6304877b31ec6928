#pragma once
// A child window of the main window that shows one table in a grid (the periodic table, the
// minerals): the header row fixed, the grid and its equal columns following the window's size.
#include <QWidget>
#include <vector>

#include "chemistry/ElementAndMineralTables.h"

class QMdiArea;

namespace tembrel {

class FlexGrid;

class TableWindow : public QWidget {
    Q_OBJECT
public:
    // A window of the given object name and caption whose grid has `columns` columns; width is
    // its width in twips when it loads.
    TableWindow(const QString& name, const QString& caption, const QString& gridName, int columns, int width);

    FlexGrid* Grid() const { return grid_; }
    int LoadWidth() const { return loadWidth_; }
    // Puts the rows into the grid, the first as the fixed header row.
    void Fill(const std::vector<TableRow>& rows);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    FlexGrid* grid_;
    int columns_;
    int loadWidth_;
};

// Shows the window in the main window's area: the loaded one of that name is brought forward,
// otherwise make() loads a new one, which takes its load width.
void ShowTableWindow(QMdiArea& area, const QString& name, TableWindow* (*make)());

}  // namespace tembrel
