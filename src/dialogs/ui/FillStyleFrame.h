#pragma once
// "Fill Style": a colour swatch and a pattern swatch, each with its "..." button. The colour
// comes from the colour dialog (cancel changes nothing); the pattern from the fill-pattern
// picker, taken only when the picker closed with OK (its close box changes nothing).
#include <QGroupBox>
#include <cstdint>
#include <functional>

#include "graph/DisplayList.h"

class QFrame;
class QPushButton;

namespace tembrel {

class DisplayListView;

class FillStyleFrame : public QGroupBox {
public:
    struct Names {
        const char* ColorSwatch;    // "shpColor"
        const char* ColorButton;    // "cmdColor"
        const char* PatternSwatch;  // "shpPattern"
        const char* PatternButton;  // "cmdPattern"
    };
    FillStyleFrame(const QString& caption, Names names, QWidget* parent);

    void Show(int pattern, std::int32_t color);
    int Pattern() const { return pattern_; }
    std::int32_t Color() const { return color_; }
    // Both buttons on or off (a list without a selected entry has nothing to style).
    void SetChoosable(bool on);

    // After the user chose a colour or a pattern.
    std::function<void(std::int32_t)> ColorChosen;
    std::function<void(int)> PatternChosen;

    QFrame* ColorSwatch() const { return colorSwatch_; }
    QPushButton* ColorButton() const { return colorButton_; }
    QPushButton* PatternButton() const { return patternButton_; }

private:
    void chooseColor();
    void choosePattern();

    int pattern_ = 0;
    std::int32_t color_ = 0xFFFFFF;
    QFrame* colorSwatch_ = nullptr;
    DisplayListView* patternSwatch_ = nullptr;
    DisplayList patternPicture_;
    QPushButton* colorButton_ = nullptr;
    QPushButton* patternButton_ = nullptr;
};

}  // namespace tembrel
