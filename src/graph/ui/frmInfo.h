#pragma once
// The Info window: a small tool window above the program's windows that shows the values of the
// sample just identified in a graph window. There is one; it is emptied at every fill.
#include <QWidget>

namespace tembrel {

class FlexGrid;
struct InfoContents;

class frmInfo final : public QWidget {
    Q_OBJECT
public:
    // The window, made when there is none, owned by the program's main window.
    static frmInfo& Open();
    static frmInfo* Loaded();
    // Closes the window when it is there.
    static void Unload();
    ~frmInfo() override;

    // Shows the contents without taking the focus from the graph window.
    void Show(const InfoContents& contents);
    FlexGrid* Grid() const { return grid_; }

private:
    explicit frmInfo(QWidget* owner);
    FlexGrid* grid_ = nullptr;
};

}  // namespace tembrel
