#pragma once
// The main window's side of what its child windows ask of it (window/ui/ChildHostLink.h).
#include <memory>

#include "window/ui/ChildHostLink.h"

namespace tembrel {

class frmMainMDI;

std::unique_ptr<ChildHostLink> MakeChildHostLink(frmMainMDI& window);

}  // namespace tembrel
