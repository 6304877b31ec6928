#pragma once
// The sample entry screen: a child window of the main window that shows the current record in
// nine parameter grids over two tabs, with the comment, the representative box and, on a third
// tab, the calculated values. It mirrors the core's entry-screen state (records/EntryScreen.h)
// and hands every edit and command to the core; its own menus replace the main menus while it is
// active, and the entry-screen toolbar runs its commands.
#include <QWidget>
#include <memory>

#include "window/MenuCommands.h"
#include "window/ui/MdiChild.h"

class QCheckBox;
class QLineEdit;
class QMdiArea;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QAction;

namespace tembrel {

class EntryScreenView;
class FlexGrid;
class GridCellEditor;
class ParameterGroupGrids;
class WindowListMenu;

class frmInputScreen final : public QWidget, public MdiChild {
    Q_OBJECT
public:
    // The one entry screen, made in the area at its stored place ("inp") when there is none yet.
    static frmInputScreen& Open(QMdiArea& area);
    // The entry screen when it exists.
    static frmInputScreen* Loaded();
    ~frmInputScreen() override;

    ToolbarSet ChildToolbar() const override { return ToolbarSet::EntryScreen; }
    QList<QMenu*> ChildMenus() const override { return menus_; }

    // The kind of window for MoveToRecord and the reports: 6.
    int DocType() const { return docType_; }
    void SetDocType(int kind) { docType_ = kind; }
    // Writes the labels and the unit headings of the nine grids.
    void Refresh_Labels();

    FlexGrid* Grid(int g) const;
    FlexGrid* grd_calc() const { return calc_; }
    QTabWidget* SSTab1() const { return tabs_; }
    QPlainTextEdit* TB_Comment() const { return comment_; }
    QCheckBox* CB_OnePerSite() const { return representative_; }
    QLineEdit* Text1() const { return editor_; }
    QPushButton* cmd(int index) const { return buttons_[static_cast<std::size_t>(index)]; }
    QAction* UnitItem(int u) const { return unitItems_[static_cast<std::size_t>(u)]; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class View;
    explicit frmInputScreen(QMdiArea& area);

    void buildTabs();
    void buildButtons();
    void buildMenus();
    void plugCommands();
    void showState();
    void showCell(int g, int r);
    void showUnit();
    void showCalculated();
    void commitCell(FlexGrid& grid, int row, const std::string& text);
    void runButton(int index);
    void editCommand(int index);
    void activated(bool active);

    QMdiArea& area_;
    QTabWidget* tabs_ = nullptr;
    ParameterGroupGrids* grids_ = nullptr;
    FlexGrid* calc_ = nullptr;
    QPlainTextEdit* comment_ = nullptr;
    QCheckBox* representative_ = nullptr;
    QLineEdit* editor_ = nullptr;
    GridCellEditor* cellEditor_ = nullptr;
    std::array<QPushButton*, 6> buttons_{};
    std::array<QAction*, 6> unitItems_{};
    QAction* findMissing_ = nullptr;
    QAction* tds_ = nullptr;
    QAction* print_ = nullptr;
    QList<QMenu*> menus_;
    FlexGrid* lastGrid_ = nullptr;
    CommandPlugs plugs_;
    std::unique_ptr<EntryScreenView> previousView_;
    int docType_ = 6;
    // True while the window shows the core's state, so that no edit goes back.
    bool showing_ = false;
};

}  // namespace tembrel
