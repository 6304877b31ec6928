#pragma once
// The page-setup controls: paper size and orientation (frame "Page Setup"), the four margins in
// cm (frame "Margins(cm)") and "Show Border". The print options window shows one copy on its
// Page Setup tab and one on the designer's Main tab; both show the same page, so the panel only
// tells what the user did and shows what it is given, and the window keeps the copies in step.
#include <QWidget>
#include <array>

#include "printing/SheetSession.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace tembrel {

class PageSetupPanel final : public QWidget {
    Q_OBJECT
public:
    // index: 0 on the Page Setup tab, 1 on the designer's Main tab; it ends the controls' names.
    explicit PageSetupPanel(int index, QWidget* parent = nullptr);

    // Shows the page without telling anything back.
    void Show(const PageSetupControls& page);
    // The page-setup frames (the Page Setup tab's frame is enabled only with no template).
    void SetFramesEnabled(bool enabled);

    QComboBox* sizeBox() const { return size_; }
    QComboBox* orientationBox() const { return orientation_; }
    QLineEdit* marginBox(MarginSide side) const { return margins_[static_cast<int>(side)]; }
    QCheckBox* borderBox() const { return border_; }

signals:
    // Positions in the lists, from 0.
    void paperChosen(int listIndex);
    void orientationChosen(int listIndex);
    // A margin box was left with this text; the window answers with Show (the number it took,
    // or the number the margin had when the text was refused).
    void marginLeft(tembrel::MarginSide side, const QString& text);
    void borderToggled(bool border);

private:
    QComboBox* size_;
    QComboBox* orientation_;
    std::array<QLineEdit*, 4> margins_{};
    QCheckBox* border_;
    QGroupBox* pageFrame_;
    QGroupBox* marginFrame_;
};

}  // namespace tembrel
