#pragma once
// The Ternary options window over diagrams/TernaryOptionsForm: tab "Parameters" with the three
// corners, their factors and the unit, tab "Options" with the symbol, display and title options.
// Unlike the other options windows it leaves the main toolbar as it is when activated.
#include <array>
#include <memory>

#include "diagrams/TernaryOptionsForm.h"
#include "dialogs/ui/OptionDialogBase.h"
#include "dialogs/ui/OptionDialogWidgets.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace tembrel {

class frmTernaryForm : public OptionDialogBase {
public:
    // graphStateID 0: a new graph.
    frmTernaryForm(int graphStateID, QWidget* parent);

    const TernaryOptionsForm& Form() const { return form_; }

    std::array<QLineEdit*, 3> Ion{}, Ion_act{};
    QComboBox* Unit_combo = nullptr;
    std::unique_ptr<OptionsTab> Options;
    std::array<QPushButton*, 5> cmd_ExitTernary{};

private:
    void build();
    void initFromDefaults() override;
    void getFromGraph() override;
    void mirror() override;
    void collect() override;
    bool applyForm() override;
    int defaultIndex() const override { return TernaryDefaultIndex; }

    TernaryOptionsForm form_;
};

void RegisterTernaryDialog();

}  // namespace tembrel
