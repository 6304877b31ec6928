#include "ExtentsFile.h"

#include "DxfNumbers.h"

namespace kestrin {

std::string ExtentsText(double minX, double maxX, double minY, double maxY) {
    std::string text;
    for (double value : {minX, maxX, minY, maxY}) {
        AppendFixed(text, value);
        text += '\n';
    }
    return text;
}

}  // namespace kestrin
