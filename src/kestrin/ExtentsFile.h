#pragma once
// The extents file beside the map file: four lines, minimum x, maximum x, minimum y, maximum y,
// each with six decimals and "." whatever the locale.
#include <string>

namespace kestrin {

// The text of the extents file.
std::string ExtentsText(double minX, double maxX, double minY, double maxY);

}  // namespace kestrin
