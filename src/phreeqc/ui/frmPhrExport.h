#pragma once
// The PHREEQC input builder ("Create PHREEQC input file"): a child window of the main window with
// the Solution, Run and Summary tabs over the builder's core (phreeqc/PhreeqcBuilder.h), its File
// menu, and the run of PHREEQC on its input file. One is open at a time.
#include <QWidget>
#include <array>
#include <vector>

#include "phreeqc/PhreeqcBuilder.h"
#include "phreeqc/ui/RecordLineModel.h"
#include "window/ui/MdiChild.h"

class QAction;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListView;
class QListWidget;
class QMdiArea;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tembrel {

class AquiferTabPage;
class FlexGrid;
class GridCellEditor;
class PhreeqcRunner;
class ReactantTabs;
class RunTabPage;
struct RunVerdict;

class frmPhrExport : public QWidget, public MdiChild {
    Q_OBJECT
public:
    // Opens the builder on a new input file in folder, or brings the open one forward.
    static frmPhrExport* Show(QMdiArea& area, const std::string& folder);
    static frmPhrExport* Loaded();
    ~frmPhrExport() override;

    ToolbarSet ChildToolbar() const override { return ToolbarSet::RecordList; }
    // A run going on is stopped, saying so: the database's close cannot wait for an answer.
    void ClosingWithDatabase() override;
    QList<QMenu*> ChildMenus() const override { return menus_; }
    PhreeqcBuilder& Builder() { return builder_; }
    // The Inputfile property: attaches the file and shows its name.
    void SetInputfile(const std::string& path);

    // Controls, by the names the tests use.
    QTabWidget* tabPHREEQC;
    std::array<QRadioButton*, 3> OB_Solution;
    QComboBox* CB_Solution;
    QListView* lst_solution;
    QLineEdit* TB_SolutionInd;
    QLineEdit* TB_SolutionDesc;
    QTabWidget* SSTab1;
    FlexGrid* GRD_Sample;
    QComboBox* CB_DefUnit;
    QPushButton* cmdSolutionClear;
    QLineEdit* TB_Sample;
    QComboBox* cboRecUnit;
    QComboBox* cb_sample;
    QComboBox* cboAlkalinity;
    QLineEdit* txtSolTemp;
    QLineEdit* TB_DENS;
    QLineEdit* TB_Ph;
    std::array<QRadioButton*, 3> OB_pH;
    QComboBox* CB_phPhase;
    QLineEdit* TB_pHSI;
    QLineEdit* TB_pe;
    std::array<QRadioButton*, 3> OB_pe;
    QComboBox* CB_pePhase;
    QLineEdit* TB_peSI;
    QComboBox* cb_redox;
    QLineEdit* TB_Title;
    RunTabPage* Run;
    QListWidget* lstSumSolutions;
    // The Summary tab's lists of the reactant blocks, in the order of summary_list.
    std::array<QListWidget*, summary_list::None> SummaryLists{};
    ReactantTabs* Reactants;
    AquiferTabPage* Aquifer;
    QPushButton* cmdSimulationAdd;
    QPushButton* cmdClear;
    QPushButton* BT_Cancel;
    QPushButton* Command1;
    QPushButton* cmdShowInput;
    QPushButton* Command3;
    QMenu* FileMenu;

    // The Add button's click, without a screen event.
    void Add();
    // A click on line i of the record list (from 0).
    void ReviewLine(int i);
    // The Run tab's Complete Simulation, and "Run PHREEQC" (which reads "Stop PHREEQC" during a run).
    void CompleteSimulation();
    void RunOrStop();
    PhreeqcRunner& Runner() { return *runner_; }
    // The File menu's items by index: 1 New, 2 Open, 3 Save As, 5 View PHREEQC Input, 6 View
    // PHREEQC Output, 8 Exit.
    void FileCommand(int item);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmPhrExport();
    void build();
    QWidget* buildSolutionTab();
    QWidget* buildConcentrations();
    QWidget* buildPhPe();
    QWidget* buildSummaryTab();
    void connectControls();
    void fillRecordList();
    void fillGrid();
    void sourceClicked(int index);
    void defaultUnitChanged();
    void commitCell(FlexGrid& grid, int row, int col, const std::string& text);
    void addReactant(const QString& caption);
    void refreshLists();
    void showCaption();
    void buildFileMenu();
    void runEnded(const RunVerdict& verdict);
    void showRunning(bool running);
    void viewOutput();
    SolutionTab snapshot() const;
    int helpContext() const;

    PhreeqcBuilder builder_;
    std::vector<MasterSpecies> masters_;
    RecordLineModel* lineModel_ = nullptr;  // the record list as copied at opening, each with its record
    bool unitsEdited_ = false;
    GridCellEditor* numberEditor_ = nullptr;
    GridCellEditor* unitEditor_ = nullptr;
    GridCellEditor* phaseEditor_ = nullptr;
    GridCellEditor* alkalinityEditor_ = nullptr;
    PhreeqcRunner* runner_ = nullptr;
    QList<QMenu*> menus_;
    QList<QAction*> attachActions_;  // New, Open and Save As: not while PHREEQC runs
};

// The PHREEQC menu's "Create PHREEQC Input File" and the text windows' Save As of an input file,
// for as long as the program runs.
void InstallPhreeqcBuilder(QMdiArea& area);

}  // namespace tembrel
