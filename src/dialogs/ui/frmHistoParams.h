#pragma once
// The Histogram options window over diagrams/HistoOptionsForm: tab "Axes" (parameter, unit, the
// value and frequency axes, the class count, counts or percent, the axis fonts) and tab "Options"
// (plot title, grid, bar colour).
#include <array>
#include <memory>

#include "diagrams/HistoOptionsForm.h"
#include "dialogs/ui/AxisFrame.h"
#include "dialogs/ui/OptionDialogBase.h"
#include "dialogs/ui/OptionDialogWidgets.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tembrel {

class frmHistoParams : public OptionDialogBase {
public:
    // graphStateID 0: a new graph.
    frmHistoParams(int graphStateID, QWidget* parent);

    const HistoOptionsForm& Form() const { return form_; }
    // "...": the colour dialog; a chosen colour becomes the bars' colour.
    void ChooseColor();

    QLineEdit* Histo_Par = nullptr;
    QComboBox* Unit_Combo = nullptr;
    std::unique_ptr<AxisFrame> XAxis, YAxis;
    QLineEdit* Classes = nullptr;
    std::array<QRadioButton*, 2> Frequency{};  // "Number of hits", "Percents"
    std::unique_ptr<TitleFrame> Title;
    QCheckBox* Grid = nullptr;
    QFrame* shpColor = nullptr;
    QPushButton* cmdColor = nullptr;
    std::array<QPushButton*, 5> cmd_ExitHisto{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* buildAxes(QWidget* page);
    void initFromDefaults() override;
    void getFromGraph() override;
    void mirror() override;
    void collect() override;
    bool applyForm() override;
    int defaultIndex() const override { return HistoDefaultIndex; }
    void resetAxes();

    HistoOptionsForm form_;
};

void RegisterHistoDialog();

}  // namespace tembrel
