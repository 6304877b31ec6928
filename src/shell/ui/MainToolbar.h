#pragma once
// The main toolbar tlbMain: shows the button set the shell holds, each button enabled only while
// a click on it can run, and reports clicks by the button's key.
#include <QToolBar>
#include <functional>

#include "window/MenuCommands.h"

namespace tembrel {

class MainToolbar final : public QToolBar {
    Q_OBJECT
public:
    // activeChild gives the commands of the active child window, nullptr when none is active.
    MainToolbar(std::function<const MenuCommands*()> activeChild, QWidget* parent = nullptr);

    // Mirrors the shell's toolbar: rebuilds when the set changed, else updates the states.
    void Sync();
    // The button of that key, nullptr when the set lacks it.
    QAction* Button(const QString& key) const;
    // The keys in toolbar order, "" for a separator.
    QStringList Keys() const;

signals:
    void ButtonClick(const QString& key);

private:
    void rebuild();

    std::function<const MenuCommands*()> activeChild_;
    int builtSet_ = -1;
};

}  // namespace tembrel
