#pragma once
// The statistics dialog, "Statistics..." or "Parameter Correlation..." by its caption: the
// parameters, the unit, all or the selected records, and for the statistics the average record.
// A child of the main window; every rule is StatInputForm's, the window only mirrors it.
#include <QWidget>
#include <array>

#include "reports/StatInputForm.h"

class QCheckBox;
class QComboBox;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tembrel {

class frmStatInput final : public QWidget {
    Q_OBJECT
public:
    // Reports > Statistics and Reports > Correlation Matrix: sets the caption and shows the
    // dialog, made on first use.
    static frmStatInput* Show(QMdiArea& area, const char* caption);
    static frmStatInput* Loaded();

    const StatInputForm& Form() const { return form_; }

    QPlainTextEdit* TB_ParString = nullptr;
    QPushButton* CMD_Params = nullptr;
    QComboBox* Unit_Combo = nullptr;
    // 0 "&All active records", 1 "&Selected records only ".
    std::array<QRadioButton*, 2> OPT_Option{};
    QCheckBox* CB_AppendRecord = nullptr;
    // 0 "OK", 1 "Cancel", 3 "Set Default" (2 is not used).
    std::array<QPushButton*, 4> Exitstat{};
    QPushButton* BT_Help = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit frmStatInput(QMdiArea& area);
    void build();
    void connectControls();
    void mirror();
    void ok();
    void cancel();
    void setDefault();

    QMdiArea& area_;
    StatInputForm form_;
    bool mirroring_ = false;
};

}  // namespace tembrel
