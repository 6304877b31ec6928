#pragma once
// The run of a diagram's redraw or background: each step under the procedure's rule for failures.
#include <exception>
#include <string>
#include <string_view>

#include "graph/DrawingContext.h"

namespace tembrel {

// What a procedure does when one of its steps fails.
enum class OnFailure {
    Skip,    // goes on with the next step, without a message
    Report,  // shows "Error in <kind> <procedure>: <description>" and goes on
    Stop,    // shows the message and runs no further step
};

// The steps of one procedure. The kind is the word the message gives the procedure ("function",
// or "sub" for the procedures that return nothing).
class RedrawSteps {
public:
    RedrawSteps(std::string_view procedure, OnFailure rule, std::string_view kind = "function")
        : procedure_(procedure), kind_(kind), rule_(rule) {}

    // Runs the step unless an earlier one stopped the procedure; true when it ran through.
    template <class F>
    bool operator()(F&& step) {
        if (stopped_) return false;
        try {
            step();
            return true;
        } catch (const std::exception& e) {
            if (rule_ != OnFailure::Skip) ReportDrawingError(kind_, procedure_, e.what());
            stopped_ = rule_ == OnFailure::Stop;
            return false;
        }
    }
    const std::string& procedure() const { return procedure_; }

private:
    std::string procedure_;
    std::string kind_;
    OnFailure rule_;
    bool stopped_ = false;
};

}  // namespace tembrel
