#include "graph/GraphWindow.h"

#include "graph/GraphSlots.h"

namespace tembrel {

void DetachedGraphWindow::Close() { GraphWindowClosed(id_); }

GraphWindowFactory& GraphWindowMaker() { return GraphWindowFactorySlot::Get(); }

}  // namespace tembrel
