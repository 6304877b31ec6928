#pragma once
// The title frame of the print options, shown while no page template is chosen: the two title
// lines and the footer the page prints instead of a template, each with its text, font, colour
// and alignment.
#include <QGroupBox>
#include <array>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace tembrel {

class SheetSession;

class SheetTitleFrame final : public QGroupBox {
    Q_OBJECT
public:
    SheetTitleFrame(SheetSession& session, QWidget* parent = nullptr);

    // Shows the chosen title's text and alignment.
    void ShowTitle();

private:
    int chosen() const;
    void chooseFont();

    SheetSession& session_;
    QComboBox* titles_;
    QLineEdit* text_;
    std::array<QRadioButton*, 3> align_{};  // Left, Right, Center: the alignment codes 0, 1, 2
};

}  // namespace tembrel
