#pragma once
// The pie chart options window over diagrams/PieOptionsForm: the "Sample" list, tabs
// "Parameters" (the sectors with their fill style, the unit) and "Options" (labels, legend, the
// inner circle, the title).
#include <array>
#include <memory>

#include "diagrams/PieOptionsForm.h"
#include "dialogs/ui/GlyphOptionDialog.h"
#include "dialogs/ui/OptionDialogWidgets.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tembrel {

class FillStyleFrame;
class ParameterListFrame;

class frmPieParams : public GlyphOptionDialog {
public:
    frmPieParams(int graphStateID, QWidget* parent);

    const PieOptionsForm& Form() const { return form_; }

    ParameterListFrame* Sectors = nullptr;
    FillStyleFrame* Fill = nullptr;
    QComboBox* CB_Units = nullptr;
    QComboBox* CB_Label = nullptr;
    QCheckBox* CB_Legend = nullptr;
    QLineEdit* TB_PropPar = nullptr;
    QLineEdit* TB_MaxValue = nullptr;
    std::unique_ptr<TitleFrame> Title;
    std::array<QPushButton*, 5> cmd_Exitpie{};

private:
    void build();
    void initFromDefaults() override;
    void getFromGraph() override;
    void mirror() override;
    void collect() override;
    bool applyForm() override;
    bool applyToAllForm() override;
    int defaultIndex() const override { return PieDefaultIndex; }
    void showSectorStyle();

    PieOptionsForm form_;
};

void RegisterPieDialog();

}  // namespace tembrel
