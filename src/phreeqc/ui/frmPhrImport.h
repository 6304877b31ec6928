#pragma once
// The import of PHREEQC results (" Import PHREEQC Results"): a child window of the main window
// over the import's core (phreeqc/PhreeqcResultImport.h) that shows a selected-output file in a
// grid, each row beside the sample it belongs to, and saves it into the database on Save; and the
// small dialog that asks for the texts of the new samples. One window is open at a time.
#include <QDialog>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "phreeqc/PhreeqcResultImport.h"
#include "window/ui/MdiChild.h"

class QLabel;
class QLineEdit;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;

namespace tembrel {

class FlexGrid;

// "Read Simulation": the header texts of the samples made from reaction steps. OK and Cancel
// both hide it; what was typed stays for the next showing.
class frmSimSample : public QDialog {
    Q_OBJECT
public:
    explicit frmSimSample(QWidget* parent = nullptr);

    QLineEdit* txtSampleID;
    QLineEdit* txtSite;
    QLineEdit* txtLocation;
    QLineEdit* txtComment;
    QPlainTextEdit* message;
    QPushButton* cmdOK;
    QPushButton* Command1;
    // 1 after OK, 0 after Cancel.
    int Exitmode = 0;

    NewSampleTexts Texts() const;
};

class frmPhrImport : public QWidget, public MdiChild {
    Q_OBJECT
public:
    // Opens the window, or brings the open one forward.
    static frmPhrImport* Show(QMdiArea& area);
    static frmPhrImport* Loaded();
    ~frmPhrImport() override;

    ToolbarSet ChildToolbar() const override { return ToolbarSet::RecordList; }
    const PhreeqcResultImport& Import() const { return import_; }

    QLineEdit* TB_PunFile;
    QPushButton* BT_IN_Filename;
    FlexGrid* grd_results;
    QLabel* lblStatus;
    QPushButton* BT_Save;
    QPushButton* BT_Cancel;
    QPushButton* Command1;
    frmSimSample* SimSample;

    // "...": the file dialog, then the file read into the grid.
    void ChooseFile();
    // Reads the file into the grid; false after one message when it cannot be read.
    bool OpenFile(const std::string& path);
    // Fills the grid from the file read: true when it holds rows.
    bool Fill_Grid();
    // Save's click.
    void Save();
    // Shows the new samples' dialog modally; tests answer it themselves.
    std::function<std::optional<NewSampleTexts>()> AskNewSamples;

private:
    frmPhrImport();
    void build();
    void showColumns();
    void showStatus();

    PhreeqcResultImport import_;
    std::vector<int> widths_;  // each column's width in twips when shown
};

// The PHREEQC menu's "Import PHREEQC Results", for as long as the program runs.
void InstallPhreeqcImport(QMdiArea& area);

}  // namespace tembrel
