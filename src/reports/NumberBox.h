#pragma once
// A dialog box that takes one number within bounds (a fraction, a number of steps, a limit of
// the correlation coefficient): it remembers its text on getting the focus, and on losing it a
// text that is no number, or a number outside the bounds, gets the remembered text back; an
// accepted number is written in its plain form.
#include <optional>
#include <string>

namespace tembrel {

class NumberBox {
public:
    explicit NumberBox(std::string text = {}) : Text(std::move(text)) {}

    std::string Text;

    void Focus() { onFocus_ = Text; }
    // False, after a beep when beepOnRefusal, when the text was refused and restored. The number
    // must lie from low to high, or above low when aboveLow.
    bool Leave(double low, double high, bool beepOnRefusal, bool aboveLow = false);
    // The number the box holds; nullopt when it holds none.
    std::optional<double> Value() const;

private:
    std::string onFocus_;
};

}  // namespace tembrel
