#pragma once
// The Legend frame of the print options: the place, titles, fonts and what the current legend of
// the sheet shows. Every change goes into that legend; the boxes redraw the sheet when left, the
// check boxes at once, the fonts at the next redraw.
#include <QGroupBox>
#include <array>
#include <string>

#include "printing/SheetSession.h"

class QCheckBox;
class QLineEdit;

namespace tembrel {

class SheetLegendFrame final : public QGroupBox {
    Q_OBJECT
public:
    SheetLegendFrame(SheetSession& session, QWidget* parent = nullptr);

    // Shows the current legend of the sheet (empty and unchanged boxes when there is none).
    void ShowLegend();

private:
    QLineEdit* positionBox(const char* name, LegendAxis axis);
    QLineEdit* titleBox(const char* name, std::string SheetLegend::*field);
    QCheckBox* showBox(const char* name, const char* caption, LegendFlag flag);
    void showPosition(QLineEdit* box, float value);

    SheetSession& session_;
    QLineEdit* x_ = nullptr;
    QLineEdit* y_ = nullptr;
    std::array<QLineEdit*, 2> titles_{};
    QCheckBox* symbols_ = nullptr;
    QCheckBox* lines_ = nullptr;
    QCheckBox* prop_ = nullptr;
    QCheckBox* frame_ = nullptr;
    QCheckBox* shadow_ = nullptr;
};

}  // namespace tembrel
