#pragma once
// One axis of an options window, bound to an axis of its form: parameter with its "P" button,
// limits, labelled step, minor ticks, number format, title and log box, each box with its rule
// from diagrams/AxisOptionsForm. The controls are named after the axis: X_Par, X_Start, ...
#include <functional>
#include <string>
#include <string_view>

#include "diagrams/AxisOptionsForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace tembrel {

class OptionDialogBase;

// Which boxes an axis frame has and how they behave.
struct AxisFrameParts {
    // The index of the parameter box's "P" button; -1: the frame has no parameter box.
    int ParamsButton = -1;
    bool Log = true;
    // The labelled-step box turns "Auto" (and the format with it) while the user types, not only
    // on leaving.
    bool StepAutoWhileTyping = false;
    AxisBoxRules Rules;
    // A rule of the dialog's own in place of LeaveAxisBox with Rules.
    std::function<BoxLeave(AxisBox, std::string_view text, const std::string& oldText)> Rule;
    // What a dropped parameter and the log switch do to the axis; ResetAxis when empty.
    std::function<void(AxisOptionsForm&)> Reset;
};

class AxisFrame {
public:
    // stepAutoWhileTyping: the labelled-step box turns "Auto" (and the format with it) while the
    // user types, not only on leaving.
    AxisFrame(QWidget* parent, char axis, AxisOptionsForm& form, OptionDialogBase& dialog, int paramsButton,
              bool stepAutoWhileTyping);
    AxisFrame(QWidget* parent, char axis, AxisOptionsForm& form, OptionDialogBase& dialog, AxisFrameParts parts);

    QGroupBox* Box = nullptr;
    QLineEdit* Par = nullptr;
    QLineEdit* Start = nullptr;
    QLineEdit* End = nullptr;
    QLineEdit* LTicks = nullptr;
    QLineEdit* MTicks = nullptr;
    QComboBox* Format = nullptr;
    QLineEdit* Title = nullptr;
    QCheckBox* Log = nullptr;

    void Show() const;
    void Collect() const;

private:
    AxisOptionsForm& form_;
    std::function<void(AxisOptionsForm&)> reset_;
};

}  // namespace tembrel
