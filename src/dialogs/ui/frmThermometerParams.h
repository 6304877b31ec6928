#pragma once
// The geothermometer plot options window over diagrams/ThermometerOptionsForm: tab "Plot Type"
// (the two plot types, each with its own frame: the thermometer list and both axes, or the
// triangle's divisors) and tab "Options" (labels, legend, grid, plot title, "Symbols", "Lines").
// Enter does nothing here and OK leaves the focus where it is.
#include <QFont>
#include <array>
#include <memory>

#include "diagrams/ThermometerOptionsForm.h"
#include "dialogs/ui/AxisFrame.h"
#include "dialogs/ui/OptionDialogBase.h"
#include "dialogs/ui/OptionDialogWidgets.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace tembrel {

class frmThermometerParams : public OptionDialogBase {
public:
    // graphStateID 0: a new graph.
    frmThermometerParams(int graphStateID, QWidget* parent);

    const ThermometerOptionsForm& Form() const { return form_; }

    std::array<QRadioButton*, 2> OB_Type{};
    std::array<QGroupBox*, 2> Fr_Geotherm{};
    QListWidget* lstThermometers = nullptr;
    std::unique_ptr<AxisFrame> XAxis, YAxis;
    std::array<QLineEdit*, 2> Ion_act{};  // the divisors of K and Na
    QComboBox* CB_Label = nullptr;
    QCheckBox *Legend = nullptr, *Grid = nullptr, *cbSelSymbOnly = nullptr;
    std::unique_ptr<TitleFrame> Title;
    std::array<QPushButton*, 2> BT_Symbol{};  // "Symbols", "Lines"
    std::array<QPushButton*, 5> cmd_ExitThermometer{};

private:
    void build();
    QWidget* buildPlotType(QWidget* page);
    QWidget* buildOptions(QWidget* page);
    void initFromDefaults() override;
    void getFromGraph() override;
    void mirror() override;
    void collect() override;
    bool applyForm() override;
    int defaultIndex() const override { return ThermometerDefaultIndex; }

    ThermometerOptionsForm form_;
    bool showing_ = false;
};

void RegisterThermometerDialog();

}  // namespace tembrel
