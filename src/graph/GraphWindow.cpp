#include "graph/GraphWindow.h"

#include "graph/GraphSlots.h"

namespace tembrel {

void DetachedGraphWindow::Close() { GraphWindowClosed(id_); }

}  // namespace tembrel
