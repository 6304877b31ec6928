#include "shell/ui/MainToolbar.h"

#include <QAction>

#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "shell/ShellState.h"
#include "shell/Toolbar.h"
#include "shell/ui/ToolbarIcons.h"

namespace tembrel {

MainToolbar::MainToolbar(std::function<const MenuCommands*()> activeChild, QWidget* parent)
    : QToolBar(parent), activeChild_(std::move(activeChild)) {
    setObjectName("tlbMain");
    setMovable(false);
    setFloatable(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setIconSize(QSize(20, 20));
    // 420 twips high.
    setMinimumHeight(TwipsToPixelsY(420, this));
}

void MainToolbar::rebuild() {
    clear();
    const ToolbarState& state = Shell().Toolbar;
    for (const ToolbarButton& b : state.Buttons) {
        if (b.Style == ButtonStyleSeparator) {
            addSeparator();
            continue;
        }
        QAction* action = addAction(ToolbarPicture(b.Picture), ToQt(b.ToolTipText));
        action->setObjectName(ToQt(b.Key));
        action->setToolTip(ToQt(b.ToolTipText));
        // Checkable so that a button can be shown pressed; the state comes from the shell.
        action->setCheckable(true);
        connect(action, &QAction::triggered, this, [this, key = ToQt(b.Key)] { emit ButtonClick(key); });
    }
    builtSet_ = state.CurrentToolbar;
}

void MainToolbar::Sync() {
    const ToolbarState& state = Shell().Toolbar;
    // The buttons are built from the set's table only, so the set number says which are shown.
    if (builtSet_ != state.CurrentToolbar) rebuild();
    const MenuCommands* child = activeChild_();
    for (const ToolbarButton& b : state.Buttons) {
        QAction* action = b.Key.empty() ? nullptr : Button(ToQt(b.Key));
        if (!action) continue;
        action->setEnabled(ToolbarButtonUsable(b.Key, child));
        action->setChecked(b.Value != 0);
    }
}

QAction* MainToolbar::Button(const QString& key) const {
    for (QAction* action : actions())
        if (!action->isSeparator() && action->objectName() == key) return action;
    return nullptr;
}

QStringList MainToolbar::Keys() const {
    QStringList keys;
    for (QAction* action : actions()) keys << (action->isSeparator() ? QString() : action->objectName());
    return keys;
}

}  // namespace tembrel
