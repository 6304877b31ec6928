#pragma once
// The toolbar's pictures, drawn for this program as small SVG drawings in icons/.
#include <QIcon>

namespace tembrel {

// The picture of that 1-based index (ButtonPicture); a null icon for any other number.
QIcon ToolbarPicture(int picture);

}  // namespace tembrel
