#pragma once
// The Scatter options window over diagrams/ScatterOptionsForm: tabs "Axes" (two axis frames, the
// unit list and the axis fonts) and "Options" (title, display, symbol options, "Lines").
#include <array>
#include <memory>

#include "diagrams/ScatterOptionsForm.h"
#include "dialogs/ui/AxisFrame.h"
#include "dialogs/ui/OptionDialogBase.h"
#include "dialogs/ui/OptionDialogWidgets.h"

class QComboBox;
class QPushButton;

namespace tembrel {

class frmScatterParams : public OptionDialogBase {
public:
    // graphStateID 0: a new graph.
    frmScatterParams(int graphStateID, QWidget* parent);

    const ScatterOptionsForm& Form() const { return form_; }

    std::unique_ptr<AxisFrame> XAxis, YAxis;
    QComboBox* Unit_Combo = nullptr;
    std::unique_ptr<OptionsTab> Options;
    QPushButton* Lines = nullptr;
    std::array<QPushButton*, 5> cmd_Exitscatter{};

private:
    void build();
    void initFromDefaults() override;
    void getFromGraph() override;
    void mirror() override;
    void collect() override;
    bool applyForm() override;
    int defaultIndex() const override { return ScatterDefaultIndex; }

    ScatterOptionsForm form_;
};

void RegisterScatterDialog();

}  // namespace tembrel
