#pragma once
// The Run tab of the PHREEQC input builder: the simulation's title, what goes into the
// selected-output file, the saves, a temperature programme and the detailed output, with
// "Complete Simulation" and "Run PHREEQC". It turns its controls into the run part's RunTab and
// shows what a written run part leaves (a box used up, save numbers advanced).
#include <QWidget>
#include <array>

#include "phreeqc/InputFile.h"
#include "phreeqc/RunBlock.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tembrel {

class FlexGrid;
class GridCellEditor;

class RunTabPage final : public QWidget {
public:
    explicit RunTabPage(QWidget* parent = nullptr);

    QLineEdit* TB_Title;
    QPushButton* cmdCompleteSimulation;
    QPushButton* BT_PHREEQE;
    QTabWidget* SSTab3;
    // "Selected Output".
    QCheckBox* CB_output;
    QGroupBox* frm_output;
    std::array<QListWidget*, selected_list::Count> SelectedOutputLists;  // lst_SelOutput_totals ...
    QPushButton* BT_SelOutputDB;
    QLabel* LB_Table;
    // "Save".
    std::array<QCheckBox*, save_kind::Count> SaveBoxes;       // cbSaveSolution ...
    std::array<QLineEdit*, save_kind::Count> SaveNumbers;     // txtSaveSolution ...
    // "Reaction Temperature".
    std::array<QRadioButton*, 3> OB_Temperature;
    QLineEdit* TB_Temp1;
    QLineEdit* TB_Temp2;
    QLineEdit* TB_Temp_Steps;
    FlexGrid* grdTempSteps;
    QLineEdit* txtTemp;
    // "Detailed Output".
    QCheckBox* CB_reset;
    std::array<QCheckBox*, 11> CB_Print;
    QLabel* LB_OutputFile;

    // The lists filled from the thermodynamic database's names.
    void FillLists();
    // The two file-name labels.
    void ShowOutputFiles(const OutputFiles& outputs);
    // The tab as Complete Simulation finds it (an edit in the temperature list taken first).
    RunTab Snapshot();
    // What a written run part leaves on the tab.
    void Written(const RunBlock& block);
    // "Auto": the results the database can take back, selected beside what is selected already.
    void SelectAuto();

private:
    QWidget* buildSelectedOutput();
    QWidget* buildSave();
    QWidget* buildTemperature();
    QWidget* buildDetailedOutput();
    void temperatureOptionClicked(int index);

    GridCellEditor* tempEditor_ = nullptr;
};

}  // namespace tembrel
