#pragma once
// The extents file beside the map file: four lines, minimum x, maximum x, minimum y, maximum y,
// each with six decimals and "." whatever the locale.
#include <string>

namespace kestrin {

// False when the file cannot be written whole; a file cut short is removed again.
bool WriteExtentsFile(const std::string& path, double minX, double maxX, double minY, double maxY);

}  // namespace kestrin
