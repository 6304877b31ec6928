#pragma once
// The comparison dialog "Compare Sample...": the main sample from the record list's lines, the
// parameters, and the optional selection by r. A child of the main window; every rule is
// CompareSamplesForm's, the window only mirrors it.
#include <QWidget>
#include <array>

#include "reports/CompareSamplesForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;

namespace tembrel {

class frmCompareSamples final : public QWidget {
    Q_OBJECT
public:
    // Reports > Compare and the record list's "print": shows the dialog, made on first use.
    static frmCompareSamples* Show(QMdiArea& area);
    static frmCompareSamples* Loaded();

    const CompareSamplesForm& Form() const { return form_; }

    QComboBox* Sample_Combo = nullptr;
    QPlainTextEdit* TB_ParString = nullptr;
    QPushButton* CMD_Params = nullptr;
    QCheckBox* CB_Select = nullptr;
    QLineEdit* TB_Select = nullptr;
    // 0 "&OK", 1 "&Cancel", 2 "&Help", 3 "&Set Default".
    std::array<QPushButton*, 4> ExitCompare{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit frmCompareSamples(QMdiArea& area);
    void build();
    void connectControls();
    void activate();
    void mirror();
    void ok();
    void cancel();

    QMdiArea& area_;
    CompareSamplesForm form_;
    bool mirroring_ = false;
};

}  // namespace tembrel
