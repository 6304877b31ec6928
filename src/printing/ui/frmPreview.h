#pragma once
// The preview window ("Preview"): the composed page at a zoom, the mouse position in sheet
// centimetres, plots selected by clicking them, and the commands that print, export and refresh
// the sheet. It opens maximised beside the print options window; closing it ends the sheet.
// Toolbar set 7 runs its commands and those of the print options window.
#include <QList>
#include <QWidget>

#include "window/MenuCommands.h"
#include "window/ui/MdiChild.h"

class QComboBox;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPushButton;
class QTimer;

namespace tembrel {

class SheetView;

class frmPreview final : public QWidget, public MdiChild {
    Q_OBJECT
public:
    // The window, made maximised in the area when there is none, shown and active.
    static frmPreview& Open(QMdiArea& area);
    static frmPreview* Loaded();
    // Whether it is loaded and not hidden (the main window may be minimised).
    static bool Shown();
    // Closes the window when it is loaded.
    static void Unload();
    ~frmPreview() override;

    ToolbarSet ChildToolbar() const override { return ToolbarSet::Preview; }
    QList<QMenu*> ChildMenus() const override { return menus_; }

    SheetView* View() const { return view_; }
    QComboBox* ZoomList() const { return zoom_; }
    QLabel* LabelX() const { return lblX_; }
    QLabel* LabelY() const { return lblY_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit frmPreview(QMdiArea& area);
    void buildControls();
    void buildMenus();
    void plugCommands();
    QMdiSubWindow* subWindow() const;
    void showPosition(QPointF printableTwips);
    void clickPage(QPointF printableTwips);

    QMdiArea& area_;
    SheetView* view_ = nullptr;
    QComboBox* zoom_ = nullptr;
    QLabel* lblX_ = nullptr;
    QLabel* lblY_ = nullptr;
    QTimer* watch_ = nullptr;
    QList<QMenu*> menus_;
    CommandPlugs plugs_;
};

}  // namespace tembrel
