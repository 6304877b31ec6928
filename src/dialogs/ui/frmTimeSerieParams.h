#pragma once
// The Time-series options window over diagrams/TimeSeriesOptionsForm: tab "Axes" (the value
// axis with its unit, the time axis with date limits, step unit and date format, the axis fonts)
// and tab "Options" (plot title, display switches, point labels, "Symbols").
#include <array>
#include <memory>

#include "diagrams/TimeSeriesOptionsForm.h"
#include "dialogs/ui/AxisFrame.h"
#include "dialogs/ui/OptionDialogBase.h"
#include "dialogs/ui/OptionDialogWidgets.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace tembrel {

class frmTimeSerieParams : public OptionDialogBase {
public:
    // graphStateID 0: a new graph.
    frmTimeSerieParams(int graphStateID, QWidget* parent);

    const TimeSeriesOptionsForm& Form() const { return form_; }

    std::unique_ptr<AxisFrame> YAxis;
    QComboBox* Unit_combo = nullptr;
    QLineEdit *X_Start = nullptr, *X_End = nullptr, *X_LTicks = nullptr, *X_MTicks = nullptr, *X_Title = nullptr;
    QComboBox* X_LTicksType = nullptr;
    QComboBox* Format_cmb = nullptr;
    std::unique_ptr<TitleFrame> Title;
    QCheckBox *Grid = nullptr, *Legend = nullptr, *cbSymbols = nullptr, *cbSelSymbOnly = nullptr;
    QComboBox* CB_Label = nullptr;
    QPushButton* BT_Symbol = nullptr;
    std::array<QPushButton*, 5> cmd_ExitTime{};

private:
    void build();
    QWidget* buildTimeAxis(QWidget* page);
    QWidget* buildDisplay(QWidget* page);
    void initFromDefaults() override;
    void getFromGraph() override;
    void mirror() override;
    void collect() override;
    bool applyForm() override;
    int defaultIndex() const override { return TimeDefaultIndex; }

    TimeSeriesOptionsForm form_;
};

void RegisterTimeSerieDialog();

}  // namespace tembrel
