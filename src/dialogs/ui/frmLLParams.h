#pragma once
// The Langelier-Ludwig options window over diagrams/LLOptionsForm: tab "Axes" with a parameter
// list and a title per axis, tab "Options" with the title, display and symbol options.
#include <array>
#include <memory>

#include "diagrams/LLOptionsForm.h"
#include "dialogs/ui/OptionDialogBase.h"
#include "dialogs/ui/OptionDialogWidgets.h"

class QLineEdit;
class QPushButton;

namespace tembrel {

class frmLLParams : public OptionDialogBase {
public:
    // graphStateID 0: a new graph.
    frmLLParams(int graphStateID, QWidget* parent);

    const LLOptionsForm& Form() const { return form_; }

    QLineEdit *X_Par = nullptr, *Y_Par = nullptr, *X_Title = nullptr, *Y_Title = nullptr;
    std::unique_ptr<OptionsTab> Options;
    std::array<QPushButton*, 5> cmd_ExitLL{};

private:
    void build();
    void initFromDefaults() override;
    void getFromGraph() override;
    void mirror() override;
    void collect() override;
    bool applyForm() override;
    int defaultIndex() const override { return LLDefaultIndex; }

    LLOptionsForm form_;
};

void RegisterLLDialog();

}  // namespace tembrel
