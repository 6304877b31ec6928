#include "shell/ui/MainMenuBar.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/ui/QtText.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"
#include "shell/ui/RecentFilesMenu.h"
#include "window/ui/WindowListMenu.h"

namespace tembrel {

namespace {

QString itemName(MenuArray array, int index) { return QString("%1(%2)").arg(ToQt(MenuArrayName(array))).arg(index); }

bool isRecentFileItem(const MenuItemSpec& item) {
    return item.Array == MenuArray::File && item.Index >= FirstRecentFileItem && item.Index < ExitFileItem;
}

}  // namespace

MainMenuBar::MainMenuBar(QMainWindow& window, QMdiArea& area) : QObject(&window), window_(window) {
    for (const MenuItemSpec* top : MenuItems(MenuArray::Main)) {
        auto* menu = new QMenu(ToQt(top->Caption), &window);
        menu->setObjectName(ToQt(MenuArrayName(*top->Submenu)));
        menu->menuAction()->setObjectName(itemName(MenuArray::Main, top->Index));
        items_[{MenuArray::Main, top->Index}] = menu->menuAction();
        mainMenus_ << menu;
        fill(*menu, *top->Submenu);
    }
    // The recent databases go between the separator after Compress Database and "&Exit".
    recent_ = new RecentFilesMenu(Menu(MenuArray::File), Item(MenuArray::File, ExitFileItem));
    connect(recent_, &RecentFilesMenu::RecentFileChosen, this,
            [](int n) { mnu_File_Click(FirstRecentFileItem - 1 + n); });
    new WindowListMenu(*Menu(MenuArray::Arrange), area);
    ShowMenus({});
}

void MainMenuBar::fill(QMenu& menu, MenuArray array) {
    menus_[array] = &menu;
    for (const MenuItemSpec* item : MenuItems(array)) {
        if (isRecentFileItem(*item)) continue;
        QAction* action = nullptr;
        if (item->IsSeparator()) {
            action = menu.addSeparator();
        } else if (item->Submenu) {
            QMenu* sub = menu.addMenu(ToQt(item->Caption));
            sub->setObjectName(ToQt(MenuArrayName(*item->Submenu)));
            action = sub->menuAction();
            fill(*sub, *item->Submenu);
        } else {
            action = menu.addAction(ToQt(item->Caption));
            action->setShortcut(QKeySequence(ToQt(item->Shortcut)));
            connect(action, &QAction::triggered, this, [a = item->Array, i = item->Index] { RunMenuCommand(a, i); });
        }
        action->setObjectName(itemName(array, item->Index));
        items_[{array, item->Index}] = action;
    }
}

QAction* MainMenuBar::Item(MenuArray array, int index) const {
    auto it = items_.find({array, index});
    return it == items_.end() ? nullptr : it->second;
}

QMenu* MainMenuBar::Menu(MenuArray array) const {
    auto it = menus_.find(array);
    return it == menus_.end() ? nullptr : it->second;
}

void MainMenuBar::ApplyStates() {
    recent_->Refresh();
    for (const auto& [key, action] : items_) {
        action->setVisible(MenuItemVisible(key.first, key.second));
        if (!action->isSeparator()) action->setEnabled(MenuItemEnabled(key.first, key.second));
    }
    for (int n = 1; n <= RecentFileCount; ++n)
        recent_->Item(n)->setEnabled(MenuItemEnabled(MenuArray::File, FirstRecentFileItem - 1 + n));
}

void MainMenuBar::ShowMenus(const QList<QMenu*>& menus) {
    QMenuBar* bar = window_.menuBar();
    // Taken out, not deleted: the menus belong to their windows.
    for (QAction* action : bar->actions()) bar->removeAction(action);
    for (QMenu* menu : menus.isEmpty() ? mainMenus_ : menus) bar->addAction(menu->menuAction());
}

QList<QMenu*> MainMenuBar::ShownMenus() const {
    QList<QMenu*> shown;
    for (QAction* action : window_.menuBar()->actions())
        if (action->menu()) shown << action->menu();
    return shown;
}

}  // namespace tembrel
