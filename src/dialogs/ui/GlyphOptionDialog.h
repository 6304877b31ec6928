#pragma once
// What the pie, radial and Stiff options windows share over OptionDialogBase: the "Sample" list
// above the tabs (the open graphs of the type, in the system's fixed-pitch font), which switches
// the graph the window edits, and "Apply To All" before Apply. The window closes only by OK,
// Cancel or its close box, never because another window (the floating parameter list, the
// colour dialog, the pattern picker) took the focus.
#include <string>
#include <vector>

#include "diagrams/GlyphOptionsFrame.h"
#include "dialogs/ui/OptionDialogBase.h"

class QComboBox;
class QPushButton;

namespace tembrel {

class GlyphOptionDialog : public OptionDialogBase {
public:
    GlyphOptionDialog(const char* formName, const std::string& caption, int helpContext, int graphStateID,
                      const char* keyword, QWidget* parent);

    QComboBox* CB_Samples = nullptr;
    // The graph ids behind the entries of CB_Samples.
    const std::vector<int>& SampleGraphIds() const { return sampleGraphIds_; }
    QPushButton* ApplyToAll() const { return applyToAll_; }

protected:
    // The "Sample" row for finishLayout's place above the tabs.
    QWidget* samplesRow();
    // CB_Samples anew, the edited graph selected.
    void fillSamples();
    // The exit buttons after the dialog's own rule.
    void showExitButtons(const GlyphExitButtons& buttons);
    // The dialog's Apply To All: its form into every open graph of the type.
    virtual bool applyToAllForm() = 0;

    QPushButton* applyToAll_ = nullptr;

private:
    std::string keyword_;
    std::vector<int> sampleGraphIds_;
};

}  // namespace tembrel
