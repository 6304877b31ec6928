#pragma once
// One axis of an options window, bound to an axis of its form: parameter with its "P" button,
// limits, labelled step, minor ticks, number format, title and log box, each box with its rule
// from diagrams/AxisOptionsForm. The controls are named after the axis: X_Par, X_Start, ...
#include "diagrams/AxisOptionsForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace tembrel {

class OptionDialogBase;

class AxisFrame {
public:
    // stepAutoWhileTyping: the labelled-step box turns "Auto" (and the format with it) while the
    // user types, not only on leaving.
    AxisFrame(QWidget* parent, char axis, AxisOptionsForm& form, OptionDialogBase& dialog, int paramsButton,
              bool stepAutoWhileTyping);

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
};

}  // namespace tembrel
