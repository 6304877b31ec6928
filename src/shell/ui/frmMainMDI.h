#pragma once
// The main window: the multiple-document area that holds every child window, the menu bar (or
// the active child window's own menus), the toolbar whose button set follows the active child
// window, and the status bar with its stage panel and progress gauge.
#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "shell/MainMenus.h"
#include "shell/ui/frmStartup.h"
#include "window/MenuCommands.h"

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QLabel;
class QProgressBar;

namespace tembrel {

class MainMenuBar;
class MainToolbar;
class MdiChild;
class RecentFilesMenu;
class MainWindowLink;
class ChildHostLink;
class ListMenuLink;

class frmMainMDI : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMainMDI(QWidget* parent = nullptr);
    ~frmMainMDI() override;

    QMdiArea* mdiArea() const { return mdi_; }
    // Status panel 1: the stage text of a long operation.
    QLabel* stagePanel() const { return stage_; }
    // Status panel 2, which hosts the progress gauge.
    QWidget* gaugePanel() const { return gaugePanel_; }
    QProgressBar* gauge() const { return gauge_; }
    MainToolbar* toolbar() const { return toolbar_; }
    MainMenuBar* menus() const { return menus_; }
    QMenu* fileMenu() const;
    QMenu* windowMenu() const;
    QMenu* helpMenu() const;
    QAction* exitAction() const;
    // The recent databases in the File menu.
    RecentFilesMenu* recentFiles() const;

    // The toolbar's button set, 1 to 7; writing it rebuilds the toolbar with that set.
    int CurrentToolbar() const;
    void SetCurrentToolbar(int set);

    // The child window that is active, if it is one of the program's kinds.
    MdiChild* ActiveChild() const;

    // The load handler: the start-up routine (the splash shows, the main window shows
    // maximised), the status panel emptied, the program's icon. commandLine is the whole text
    // after the program's name: the database the splash timer opens, or empty.
    void Form_Load(const std::string& commandLine);
    // The splash window while it is up.
    frmStartup* Splash() const { return splash_; }
    void ShowSplash();
    void CloseSplash();

    // The template editor that a new database with a new template is handed to.
    void SetTemplateEditor(std::function<void()> editor) { templateEditor_ = std::move(editor); }
    bool HasTemplateEditor() const { return static_cast<bool>(templateEditor_); }
    void ShowTemplateEditor();

    // Ends the program at once: the window closes without the exit question and nothing is
    // written.
    void EndProgram();

public slots:
    // Window menu item n: 1 tile horizontally, 2 tile vertically, 3 cascade, 4 arrange icons.
    void ArrangeWindows(int n);
    // A click on the toolbar button of that key, dispatched by the set now shown.
    void tlbMain_ButtonClick(const QString& key);
    // Shows the menus and the toolbar as the shell's state says.
    void RefreshCommandStates();

signals:
    // The child windows were arranged; graph windows redraw once now rather than at each resize.
    void WindowsArranged();
    // The graph toolbar's "show_info" hid the info window.
    void InfoWindowHidden();

protected:
    // The exit question; No keeps the window open.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildStatusBar();
    void plugCommands();
    // The splash timer's event, never inside the load handler.
    void splashTimerFired();
    void loadIcon();
    void childActivated(QMdiSubWindow* subWindow);

    QMdiArea* mdi_;
    QLabel* stage_ = nullptr;
    QWidget* gaugePanel_ = nullptr;
    QProgressBar* gauge_ = nullptr;
    MainMenuBar* menus_ = nullptr;
    MainToolbar* toolbar_ = nullptr;
    CommandPlugs plugs_;
    std::string commandLine_;
    QPointer<frmStartup> splash_;
    std::function<void()> templateEditor_;
    bool ending_ = false;
    bool loading_ = false;
    bool timerDue_ = false;
    std::unique_ptr<MainWindowLink> previousMainWindow_;
    std::unique_ptr<ChildHostLink> previousChildHost_;
    std::unique_ptr<ListMenuLink> previousListMenus_;
};

}  // namespace tembrel
