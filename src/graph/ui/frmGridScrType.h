#pragma once
// The graph data window ("Save Graph Data..."): the plotted values of one graph in a grid, which
// File > Save writes as tab-separated text and Edit > Copy puts on the clipboard. There is one;
// every Display Graph Data refills it. Toolbar set 6 runs its Save and Copy.
#include <QWidget>
#include <memory>

#include "window/MenuCommands.h"
#include "window/ui/MdiChild.h"

class QMdiArea;
class QMenu;

namespace tembrel {

class FlexGrid;
class FlexGridSheet;

class frmGridScrType final : public QWidget, public MdiChild {
    Q_OBJECT
public:
    // The window, made in the area when there is none, shown and active.
    static frmGridScrType& Open(QMdiArea& area);
    static frmGridScrType* Loaded();
    ~frmGridScrType() override;

    ToolbarSet ChildToolbar() const override { return ToolbarSet::GraphData; }
    QList<QMenu*> ChildMenus() const override { return menus_; }

    // Fills the grid with the data of a graph and shows it.
    void ShowGraphData(int graph);
    FlexGrid* Grid() const { return grid_; }
    // Edit > Copy: the selected block onto the clipboard.
    void Copy();

private:
    explicit frmGridScrType(QMdiArea& area);
    void buildMenus();
    void plugCommands();

    QMdiArea& area_;
    FlexGrid* grid_ = nullptr;
    std::unique_ptr<FlexGridSheet> cells_;
    QList<QMenu*> menus_;
    CommandPlugs plugs_;
};

}  // namespace tembrel
