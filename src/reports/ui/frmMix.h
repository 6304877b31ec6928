#pragma once
// The mixing dialog "Mix samples...": two samples and the observed one from the record list's
// lines, simple mixing in steps or the optimized proportion, the parameters, and whether the
// mixtures are appended. A child of the main window; every rule is MixForm's.
#include <QWidget>
#include <array>

#include "reports/MixForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tembrel {

class frmMix final : public QWidget {
    Q_OBJECT
public:
    // Reports > Mix Samples: shows the dialog, made on first use.
    static frmMix* Show(QMdiArea& area);
    static frmMix* Loaded();

    const MixForm& Form() const { return form_; }

    QComboBox* Solution1 = nullptr;
    QComboBox* Solution2 = nullptr;
    // 0 "Simple Mixing", 1 "Optimize".
    std::array<QRadioButton*, 2> OB_Optimize{};
    std::array<QGroupBox*, 2> Fr_Opt{};
    QLineEdit* BegSol1 = nullptr;
    QLineEdit* EndSol1 = nullptr;
    QLineEdit* Steps = nullptr;
    QComboBox* Opt_Solution = nullptr;
    QPlainTextEdit* TB_ParString = nullptr;
    QPushButton* CMD_Params = nullptr;
    QCheckBox* CB_Save = nullptr;
    QPushButton* ok_button = nullptr;
    QPushButton* Cancel_Buttom = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* cmd_setdefault = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit frmMix(QMdiArea& area);
    void build();
    void connectControls();
    void mirror();
    void ok();
    void closeDialog();
    NumberBox* boxOf(QObject* watched);

    QMdiArea& area_;
    MixForm form_;
    bool mirroring_ = false;
};

}  // namespace tembrel
