#pragma once
// The graph window: a child of the main window that shows one graph's picture, with the graph
// window's own menus (File, Graph, Edit, Identify, Windows, Help), which replace the main menus
// while it is active, and the graph toolbar. A click identifies a sample, the right button asks
// for the graph's dialogs, a resize redraws the graph, and closing frees its slot. What each
// event means is decided in the core (graph/GraphWindowEvents.h); the window passes events on
// and shows the picture, which it only replays.
//
// The window object lives as long as its slot's entry in the graph tables: a closed window is
// hidden and opens again when its slot is taken again.
#include <QMdiSubWindow>
#include <QPointer>
#include <memory>
#include <string>

#include "graph/GraphWindow.h"
#include "graph/ui/DisplayListView.h"
#include "window/ui/MdiChild.h"

class QAction;
class QMdiArea;
class QMenu;
class QTimer;

namespace tembrel {
struct Identification;
}

namespace tembrel {

class frmGraphScrType final : public DisplayListView, public MdiChild {
    Q_OBJECT
public:
    // Made in the area, hidden, 5000 by 5000 twips; the area owns it.
    explicit frmGraphScrType(QMdiArea& area);
    ~frmGraphScrType() override;

    ToolbarSet ChildToolbar() const override { return ToolbarSet::GraphWindow; }
    QList<QMenu*> ChildMenus() const override { return menus_; }

    int GraphStateID() const { return id_; }
    // The id, and the tag that holds it as text.
    void SetGraphStateID(int id);
    const std::string& Tag() const { return tag_; }
    void SetTag(const std::string& tag);
    std::string OptionFormName;

    QMdiSubWindow* SubWindow() const { return sub_; }
    // Outer and inner size in twips.
    WindowGeometry Geometry() const;
    // The menu of the bar with that caption without "&" ("File", ..., "New" for Graph > New), and
    // an item of it by index.
    QMenu* Menu(const QString& name) const;
    QAction* Item(const QString& menu, int index) const;
    // Shows the menus' items enabled and checked as the program's state says now.
    void RefreshMenus();

    // Edit > Copy Graph: the picture as the window shows it, onto the clipboard.
    void CopyGraph();
    // Closes the window as its close box does.
    void CloseWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    QMenu* addMenu(const QString& caption, QWidget* parent);
    void plugCommands();
    // Edit > Axes is there only while the graph's option dialog is.
    void plugOptionsCommand();
    void stateChanged(Qt::WindowStates before, Qt::WindowStates now);
    // The graph set of the main toolbar, when this is the main window's active child.
    void gotFocus();
    void resized();
    void runEdit(int index);
    void toggleParameterList();
    void setIdentifyMode(int index);
    // Fills the Info window with what a click identified, when it is on.
    void showInfo(const Identification& hit);
    void showGraphData();

    QMdiSubWindow* sub_;
    QList<QMenu*> menus_;
    QTimer* watch_;
    int id_ = 0;
    std::string tag_;
    // The size the window was last drawn at after a resize or a restore.
    QSize drawnSize_;
    MenuCommands::PlugId optionsPlug_;
};

// The graph windows of the program, made in the main window's area.
std::unique_ptr<GraphWindowFactory> MakeQtGraphWindows(QMdiArea& area);

}  // namespace tembrel
