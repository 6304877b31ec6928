#pragma once
// The Arrangement tab of the print options: the Axis frame with the place of the selected plots
// (origin and length of each axis, cm) and the "Auto" button, and the grid of the automatic
// layout. The placement boxes count only when Enter or Tab confirms a changed text; then every
// selected plot takes it.
#include <QWidget>
#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace tembrel {

class SheetSession;

class ArrangementTab final : public QWidget {
    Q_OBJECT
public:
    ArrangementTab(SheetSession& session, QWidget* parent = nullptr);

    // The Axis frame's state and its boxes' texts, and the grid boxes, as the sheet holds them.
    void ShowPlacement();
    void ShowGrid();

    QGroupBox* axisFrame() const { return axis_; }
    QPushButton* autoButton() const { return auto_; }

signals:
    void autoClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildAxisFrame();
    QWidget* buildGridFrame();

    SheetSession& session_;
    QGroupBox* axis_ = nullptr;
    std::array<QLineEdit*, 4> placement_{};  // X0, Y0, X length, Y length
    std::array<QLineEdit*, 4> grid_{};       // columns, rows, column and row spacing
    QPushButton* auto_ = nullptr;
};

}  // namespace tembrel
