#include "diagrams/TickLabelSpacing.h"

#include <cstddef>

namespace tembrel {
namespace {

bool overlap(const LabelSpan& a, const LabelSpan& b) { return a.from < b.to && b.from < a.to; }

// Every step-th label from the first, and the last in place of the one before it when that one
// falls closer to the last than a step.
std::vector<bool> everyStep(std::size_t count, std::size_t step) {
    std::vector<bool> shown(count, false);
    std::size_t last = 0;
    for (std::size_t i = 0; i < count; i += step) last = i;
    for (std::size_t i = 0; i <= last; i += step) shown[i] = true;
    if (last != count - 1) {
        if (last > 0) shown[last] = false;
        shown[count - 1] = true;
    }
    return shown;
}

bool anyOverlap(const std::vector<LabelSpan>& spans, const std::vector<bool>& shown) {
    const LabelSpan* previous = nullptr;
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (!shown[i]) continue;
        if (previous && overlap(*previous, spans[i])) return true;
        previous = &spans[i];
    }
    return false;
}

}  // namespace

std::vector<bool> ShownTickLabels(const std::vector<LabelSpan>& spans) {
    const std::size_t count = spans.size();
    std::vector<bool> shown(count, true);
    for (std::size_t step = 2; count > 2 && anyOverlap(spans, shown) && step < count; step *= 2)
        shown = everyStep(count, step);
    return shown;
}

}  // namespace tembrel
