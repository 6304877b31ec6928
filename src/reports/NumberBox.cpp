#include "reports/NumberBox.h"

#include "base/LocaleSettings.h"
#include "base/NumberText.h"
#include "platform/UserInterface.h"

namespace tembrel {

std::optional<double> NumberBox::Value() const { return ReadUserNumber(Text, CurrentLocale().decimalSeparator); }

bool NumberBox::Leave(double low, double high, bool beepOnRefusal, bool aboveLow) {
    const std::optional<double> value = Value();
    if (!value || *value < low || *value > high || (aboveLow && *value == low)) {
        if (beepOnRefusal) ui().Beep();
        Text = onFocus_;
        return false;
    }
    Text = UserNumberText(static_cast<float>(*value), CurrentLocale().decimalSeparator);
    return true;
}

}  // namespace tembrel
