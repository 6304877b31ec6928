#include "window/ui/MdiChild.h"

#include <QMdiSubWindow>

#include "window/ui/ChildHostLink.h"

namespace tembrel {

MdiChild::MdiChild() {
    // A command plugged or unplugged may change what the toolbar can run.
    commands_.Changed = [] { ChildHost().ChildCommandsChanged(); };
}

MdiChild* AsMdiChild(const QMdiSubWindow* subWindow) {
    return subWindow ? dynamic_cast<MdiChild*>(subWindow->widget()) : nullptr;
}

}  // namespace tembrel
