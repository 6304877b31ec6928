#include "window/ui/ChildMenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>
#include <string_view>

#include "window/ui/MdiChild.h"

namespace tembrel {

QMenu* AddChildMenu(QWidget& window, MdiChild& child, const char* title, const char* name, const std::string& command,
                    std::span<const ChildMenuItem> items) {
    auto* menu = new QMenu(title, &window);
    menu->setObjectName(name);
    for (const ChildMenuItem& item : items) {
        if (std::string_view(item.caption) == "-") {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(item.caption);
        action->setShortcut(QKeySequence(item.shortcut));
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        action->setData(item.index);
        window.addAction(action);
        QObject::connect(action, &QAction::triggered, &window,
                         [&child, command, index = item.index] { child.ChildCommands().Run(command, index); });
    }
    return menu;
}

}  // namespace tembrel
