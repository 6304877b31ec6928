#pragma once
// The Schoeller options window over diagrams/SchoellerOptionsForm: tab "Axes" (the parameter
// list along X, the value axis, the unit) and "Options" (title, grid, legend, symbols).
#include <array>
#include <memory>

#include "diagrams/SchoellerOptionsForm.h"
#include "dialogs/ui/OptionDialogBase.h"
#include "dialogs/ui/OptionDialogWidgets.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tembrel {

class ParameterListFrame;

class frmSchoellerParams : public OptionDialogBase {
public:
    frmSchoellerParams(int graphStateID, QWidget* parent);

    const SchoellerOptionsForm& Form() const { return form_; }

    ParameterListFrame* Elements = nullptr;
    QLineEdit* Y_Start = nullptr;
    QLineEdit* Y_End = nullptr;
    QLineEdit* Y_LTicks = nullptr;
    QLineEdit* Y_MTicks = nullptr;
    QComboBox* Y_Format = nullptr;
    QLineEdit* Y_Title = nullptr;
    QCheckBox* Y_Log = nullptr;
    QComboBox* Unit_combo = nullptr;
    QCheckBox* Grid = nullptr;
    QCheckBox* Legend = nullptr;
    QCheckBox* Symbols = nullptr;
    QCheckBox* cbSelSymbOnly = nullptr;
    std::unique_ptr<TitleFrame> Title;
    std::array<QPushButton*, 5> cmd_Exitschoeller{};

private:
    void build();
    QWidget* yAxisFrame(QWidget* page);
    void initFromDefaults() override;
    void getFromGraph() override;
    void mirror() override;
    void collect() override;
    bool applyForm() override;
    bool storeDefault() override;
    int defaultIndex() const override { return SchoellerDefaultIndex; }

    SchoellerOptionsForm form_;
};

void RegisterSchoellerDialog();

}  // namespace tembrel
