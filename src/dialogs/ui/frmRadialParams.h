#pragma once
// The radial diagram options window over diagrams/RadialOptionsForm: the "Sample" list, tabs
// "Parameters" (the spokes, the radius axis, the unit) and "Options" (grid circles, fill style,
// title).
#include <array>
#include <memory>

#include "diagrams/RadialOptionsForm.h"
#include "dialogs/ui/GlyphOptionDialog.h"
#include "dialogs/ui/OptionDialogWidgets.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tembrel {

class FillStyleFrame;
class ParameterListFrame;

class frmRadialParams : public GlyphOptionDialog {
public:
    frmRadialParams(int graphStateID, QWidget* parent);

    const RadialOptionsForm& Form() const { return form_; }

    ParameterListFrame* Spokes = nullptr;
    QLineEdit* TB_Start = nullptr;
    QLineEdit* TB_End = nullptr;
    QLineEdit* TB_LTicks = nullptr;
    QComboBox* CB_Format = nullptr;
    QComboBox* CB_Units = nullptr;
    QCheckBox* CB_Log = nullptr;
    QCheckBox* CB_Legend = nullptr;
    QCheckBox* cbGrid = nullptr;
    FillStyleFrame* Fill = nullptr;
    std::unique_ptr<TitleFrame> Title;
    std::array<QPushButton*, 5> cmd_Exitradial{};

private:
    void build();
    QWidget* axesFrame(QWidget* page);
    void initFromDefaults() override;
    void getFromGraph() override;
    void mirror() override;
    void collect() override;
    bool applyForm() override;
    bool applyToAllForm() override;
    int defaultIndex() const override { return RadialDefaultIndex; }
    void showExitButtons();

    RadialOptionsForm form_;
};

void RegisterRadialDialog();

}  // namespace tembrel
