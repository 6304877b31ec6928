#pragma once
// The Stiff diagram options window over diagrams/StiffOptionsForm: the "Sample" list, tabs
// "Parameters" (cations, anions, the value axis) and "Options" (title, fill style).
#include <array>
#include <memory>

#include "diagrams/StiffOptionsForm.h"
#include "dialogs/ui/GlyphOptionDialog.h"
#include "dialogs/ui/OptionDialogWidgets.h"
#include "dialogs/ui/ParameterListFrame.h"

class QCheckBox;
class QLineEdit;

namespace tembrel {

class FillStyleFrame;

class frmStiffParams : public GlyphOptionDialog {
public:
    frmStiffParams(int graphStateID, QWidget* parent);

    const StiffOptionsForm& Form() const { return form_; }

    ParameterListFrame* Cations = nullptr;
    ParameterListFrame* Anions = nullptr;
    QLineEdit* TB_MaxConcentration = nullptr;
    QLineEdit* TB_Ticks = nullptr;
    QCheckBox* CB_Legend = nullptr;
    QCheckBox* CB_Label = nullptr;
    FillStyleFrame* Fill = nullptr;
    std::unique_ptr<TitleFrame> Title;
    std::array<QPushButton*, 5> cmd_Exitstiff{};

private:
    void build();
    QWidget* axisFrame(QWidget* page);
    ParameterListFrame* rowList(const char* caption, ParameterListFrame::Names names, ParameterListEditor& editor,
                                QWidget* page);
    void initFromDefaults() override;
    void getFromGraph() override;
    void mirror() override;
    void collect() override;
    bool applyForm() override;
    bool applyToAllForm() override;
    int defaultIndex() const override { return StiffDefaultIndex; }
    void showExitButtons();

    StiffOptionsForm form_;
};

void RegisterStiffDialog();

}  // namespace tembrel
