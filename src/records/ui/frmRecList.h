#pragma once
// The record list window: a child of the main window that exists once, for the whole run, and
// cannot be closed. It shows the column title and the list box of the core's record list
// (records/ListBox.h) and mirrors the core both ways: what the program changes is shown, what the
// user selects reaches the core. It selects the record-list toolbar when it becomes active, and
// plugs the Selection commands, Records > Delete and Undelete and the representative mark into the
// main menus.
#include <QWidget>
#include <memory>

#include "window/MenuCommands.h"
#include "window/ui/MdiChild.h"

class QItemSelection;
class QLabel;
class QMdiArea;
class QMenu;

namespace tembrel {

class ListBoxView;
class RecordListBox;
class RecordListModel;

class frmRecList final : public QWidget, public MdiChild {
    Q_OBJECT
public:
    // Makes the record list in the main window's area, at its stored place ("list"); the area
    // owns it.
    static frmRecList* Create(QMdiArea& area);
    ~frmRecList() override;

    ToolbarSet ChildToolbar() const override { return ToolbarSet::RecordList; }

    QLabel* RecListTitle() const { return title_; }
    RecordListBox* Reclist() const { return list_; }
    // The popup menu "Selection" of the right mouse button.
    QMenu* Popup() const { return popup_; }

protected:
    // Every attempt to close the window is cancelled.
    void closeEvent(QCloseEvent* event) override;

private:
    class View;
    frmRecList();

    void buildPopup();
    void plugCommands();
    void showPopup(const QPoint& globalPosition);
    void showUndelete();
    // The core's list as it is now.
    void showRebuiltList();
    void showSelection();
    // The user's selection into the core.
    void takeSelection(const QItemSelection& selected, const QItemSelection& deselected);

    QLabel* title_ = nullptr;
    RecordListBox* list_ = nullptr;
    RecordListModel* model_ = nullptr;
    QMenu* popup_ = nullptr;
    CommandPlugs plugs_;
    std::unique_ptr<ListBoxView> previousView_;
    // True while the core's selection is put into the list box, so it does not come back.
    bool applying_ = false;
};

}  // namespace tembrel
