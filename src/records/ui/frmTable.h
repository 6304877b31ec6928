#pragma once
// The spreadsheet view ("Table"): the listed samples as a grid, one row per record and one column
// per parameter of the spreadsheet settings. A thin window over the sheet's core
// (records/Spreadsheet.h): the grid holds the cell texts, the core writes every change into the
// database. Its own menus replace the main menus while it is active, and toolbar set 4 runs its
// commands.
#include <QWidget>
#include <array>
#include <memory>

#include "records/SheetCells.h"
#include "window/MenuCommands.h"
#include "window/ui/MdiChild.h"

class QAction;
class QLineEdit;
class QMdiArea;
class QMenu;

namespace tembrel {

class FlexGrid;
class FlexGridSheet;
class GridCellEditor;
struct SheetSettings;
struct SheetBlock;

class frmTable final : public QWidget, public MdiChild {
    Q_OBJECT
public:
    // The one spreadsheet, made in the area at its stored place ("table") when there is none yet.
    static frmTable& Open(QMdiArea& area);
    static frmTable* Loaded();
    ~frmTable() override;

    ToolbarSet ChildToolbar() const override { return ToolbarSet::Spreadsheet; }
    QList<QMenu*> ChildMenus() const override { return menus_; }

    // Builds the sheet with the settings, the grid hidden meanwhile.
    void Init(const SheetSettings& settings);

    FlexGrid* Grid() const { return grid_; }
    QLineEdit* Text1() const { return editor_; }
    QMenu* EditMenu() const { return editMenu_; }
    QAction* UnitItem(int u) const { return unitItems_[static_cast<std::size_t>(u)]; }
    QAction* DeleteItem() const { return deleteItem_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmTable(QMdiArea& area);
    void buildMenus();
    void plugCommands();
    SheetBlock selectedBlock() const;
    void editCommand(int index);
    void recordCommand(int index);
    void unitCommand(int unit);
    void showUnit();
    void fitRecordNumbers();
    void selectionChanged();
    void activated(bool active);

    QMdiArea& area_;
    FlexGrid* grid_ = nullptr;
    std::unique_ptr<FlexGridSheet> sheet_;
    // What the grid shows of the cells nobody typed into; taken from the grid before it goes.
    SheetCells cells_;
    QLineEdit* editor_ = nullptr;
    GridCellEditor* cellEditor_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QAction* deleteItem_ = nullptr;
    std::array<QAction*, 4> unitItems_{};
    QList<QMenu*> menus_;
    CommandPlugs plugs_;
};

}  // namespace tembrel
