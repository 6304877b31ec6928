#pragma once
// The template editor's test: the entry screen that the template being edited gives, with its
// nine grids, the representative check box and the comment box, without data. Modal.
#include <QDialog>

namespace tembrel {

class ParameterGroupGrids;

class frmMaskMakerTest final : public QDialog {
    Q_OBJECT
public:
    // Lays the window out from MaskParameters and places it where it was last.
    explicit frmMaskMakerTest(QWidget* parent);
    ParameterGroupGrids& Grids() const { return *grids_; }

protected:
    void done(int r) override;

private:
    ParameterGroupGrids* grids_;
};

// Shows the test modally.
void ShowMaskMakerTest(QWidget* parent);

}  // namespace tembrel
