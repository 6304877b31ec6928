#pragma once
// What a window asks of the main window that holds the child windows: its area, the arranging of
// the children, the signals it gives them and its About box. The main window implements it and
// installs it while it exists; before that, and in tests of a window alone, every call does nothing
// and there is no area.
#include <functional>

#include "platform/Installable.h"

class QMdiArea;
class QObject;
class QWidget;

namespace tembrel {

class ChildHostLink {
public:
    virtual ~ChildHostLink() = default;

    // The area that holds the program's child windows; nullptr without a main window.
    virtual QMdiArea* ChildArea() = 0;
    // Window menu item n: 1 tile horizontally, 2 tile vertically, 3 cascade, 4 arrange icons.
    virtual void ArrangeWindows(int n) = 0;
    // Runs told, while receiver lives, each time the child windows were arranged.
    virtual void WhenWindowsArranged(QObject& receiver, std::function<void()> told) = 0;
    // Runs told, while receiver lives, each time the graph toolbar's "show_info" hid the info window.
    virtual void WhenInfoWindowHidden(QObject& receiver, std::function<void()> told) = 0;
    // The About box, modal over owner.
    virtual void ShowAboutBox(QWidget* owner) = 0;
    // A child window's commands changed: the menus and the toolbar show it.
    virtual void ChildCommandsChanged() = 0;
};

class NoChildHost : public ChildHostLink {
public:
    QMdiArea* ChildArea() override { return nullptr; }
    void ArrangeWindows(int) override {}
    void WhenWindowsArranged(QObject&, std::function<void()>) override {}
    void WhenInfoWindowHidden(QObject&, std::function<void()>) override {}
    void ShowAboutBox(QWidget*) override {}
    void ChildCommandsChanged() override {}
};

using ChildHostSlot = Installable<ChildHostLink, NoChildHost>;
// The installed main window, or none.
inline ChildHostLink& ChildHost() { return ChildHostSlot::Get(); }

}  // namespace tembrel
