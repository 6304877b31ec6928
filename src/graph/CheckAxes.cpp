#include "graph/CheckAxes.h"

#include <string>

#include "base/NumberText.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

bool pairPasses(std::string_view start, std::string_view end) {
    const std::string both = std::string(start) + std::string(end);
    return both.find("Auto") != std::string::npos || Val(end) > Val(start);
}

}  // namespace

bool CheckAxes(std::string_view xStart, std::string_view xEnd, std::string_view yStart, std::string_view yEnd) {
    if (pairPasses(xStart, xEnd) && pairPasses(yStart, yEnd)) return true;
    Message("Axes start >= Axes end", mb::Exclamation);
    return false;
}

}  // namespace tembrel
