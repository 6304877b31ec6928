#pragma once
// What the redraws of the x-y diagrams share: the run of their steps, and the start of every
// full redraw.
#include <exception>
#include <string>
#include <string_view>

#include "graph/DrawingContext.h"

namespace tembrel {

// The steps of a redraw: a failing step shows "Error in <kind> <procedure>: <description>" and the
// next step runs.
class RedrawSteps {
public:
    RedrawSteps(std::string_view kind, std::string_view procedure) : kind_(kind), procedure_(procedure) {}
    template <class F>
    void operator()(F&& step) const {
        try {
            step();
        } catch (const std::exception& e) {
            ReportDrawingError(kind_, procedure_, e.what());
        }
    }
    const std::string& procedure() const { return procedure_; }

private:
    std::string kind_;
    std::string procedure_;
};

// RedrawEnabled on, YShift of the device, and on "SCREEN" the window cleared and the plot area
// laid out on it.
void BeginCartesianRedraw(std::string_view device, int graph, const RedrawSteps& step);

}  // namespace tembrel
