#pragma once
// The Piper and Durov options window. Its rules are diagrams/PiperOptionsForm and
// diagrams/OptionDialogFrame; this window shows the form and binds each box to its rule.
#include <array>
#include <memory>

#include "diagrams/PiperOptionsForm.h"
#include "dialogs/ui/OptionDialogBase.h"
#include "dialogs/ui/OptionDialogWidgets.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace tembrel {

class frmPiperParams : public OptionDialogBase {
public:
    // graphStateID 0: a new graph of the kind.
    frmPiperParams(TriangleKind kind, int graphStateID, QWidget* parent);

    const PiperOptionsForm& Form() const { return form_; }

    std::array<QLineEdit*, 3> Cation{}, Cat_Fact{}, Anion{}, An_Fact{};
    std::unique_ptr<OptionsTab> Options;
    QCheckBox* cb_labelTicks = nullptr;
    QPushButton* cmd_font_TickLabel = nullptr;
    std::array<QPushButton*, 5> cmd_ExitPiperDurov{};

private:
    void build();
    void initFromDefaults() override;
    void getFromGraph() override;
    void mirror() override;
    void collect() override;
    bool applyForm() override;
    int defaultIndex() const override { return TriangleDefaultIndex(kind_); }

    TriangleKind kind_;
    PiperOptionsForm form_;
};

// Registers the window under its form name with the option dialogs, for the gallery's Piper and
// Durov items and Edit > Axes of their graphs.
void RegisterPiperDialog();

}  // namespace tembrel
