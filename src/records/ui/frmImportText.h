#pragma once
// The ASCII import dialog "Import ASCII file...": one row per column of the chosen file, where
// the user assigns a parameter and a unit to each, chooses Append or Overwrite and presses OK.
// A child of the main window. It reads its file once when it opens and owns it until it closes;
// every rule is the core's (ImportAssignment, AsciiImport), the window only shows the rows.
#include <QWidget>
#include <array>
#include <optional>
#include <string>

#include "database/OldFormatRecords.h"
#include "database/ProgramMode.h"
#include "records/ImportFile.h"
#include "window/MenuCommands.h"

class QComboBox;
class QLabel;
class QMdiArea;
class QPushButton;
class QRadioButton;

namespace tembrel {

class FlexGrid;
class GridCellEditor;

class frmImportText final : public QWidget {
    Q_OBJECT
public:
    // Shows the dialog for the file at path in the area; nothing, after a message, when the file
    // cannot be read. A dialog already open for another file is closed first.
    static frmImportText* Show(QMdiArea& area, const std::string& path);
    // The dialog while it is open.
    static frmImportText* Loaded();
    ~frmImportText() override;

    FlexGrid* grd_Params = nullptr;
    QComboBox* CB1 = nullptr;
    QComboBox* cboUnits = nullptr;
    QComboBox* Unit_Combo = nullptr;
    // 0 "Overwrite existing samples", 1 "Append".
    std::array<QRadioButton*, 2> OB_Existing{};
    QLabel* LB_Parameters = nullptr;
    QLabel* Lb_Samples = nullptr;
    QPushButton* ok_Button = nullptr;
    QPushButton* Cancel_Buttom = nullptr;
    QPushButton* BT_Help = nullptr;
    QPushButton* CMD_Params = nullptr;

    // "&OK": the checks and questions, then the import; the dialog closes unless the user is
    // to change something first.
    void ok();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmImportText(const std::string& path, ImportFile file);
    void build();
    void connectControls();
    void fillGrid();
    void unitChosen(int index);
    void closeDialog();

    std::string path_;
    ImportFile file_;
    GraphModeScope mode_;
    DateReplacementList ImportReplacements;
    GridCellEditor* parameterEditor_ = nullptr;
    GridCellEditor* unitEditor_ = nullptr;
};

// Plugs File > "&Import ASCII" and "E&xport ASCII" for as long as plugs lives.
void PlugImportExportCommands(CommandPlugs& plugs);

}  // namespace tembrel
