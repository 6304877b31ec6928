#pragma once
// The preferences of the open database: a child window of the main window over PreferencesForm,
// which holds every rule; the window mirrors the form after each step. A box is checked when it
// loses the focus and shows the form's text again, its own when taken, the previous one when
// refused.
#include <QSize>
#include <QWidget>
#include <array>
#include <map>

#include "chemistry/ui/ParameterDragDrop.h"
#include "shell/PreferencesForm.h"
#include "window/ui/MdiChild.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tembrel {

class FlexGrid;
class GridCellEditor;

class frmPreferences final : public QWidget, public MdiChild {
    Q_OBJECT
public:
    explicit frmPreferences(QWidget* parent = nullptr);

    ToolbarSet ChildToolbar() const override { return ToolbarSet::RecordList; }
    PreferencesForm& Form() { return form_; }

    QTabWidget* SSTab1;
    // cmd_exit 1 "Save", 2 "Close", 3 "Test" (index 0 unused).
    std::array<QPushButton*, 4> cmd_exit{};
    QPushButton* BT_Help;
    // The text boxes, by the form's box.
    std::map<PrefBox, QLineEdit*> Boxes;
    QPushButton* CB_File;
    QLineEdit* TB_PhreeqcProgram;
    QPushButton* CB_Program;
    QLabel* LB_PhreeqcProgram;
    FlexGrid* Grd_RecListTitle;
    QComboBox* CB_RecListTitle;
    QLineEdit* TB_RecListTitle;
    std::array<QPushButton*, 2> cmd_updownRectitle{};
    QPushButton* CMD_Params;
    std::array<QRadioButton*, 2> OB_DBIndexCol{};
    QCheckBox* cbDateSorted;
    std::array<QRadioButton*, 2> OB_Approximate{};
    QListWidget* LstThermometers;
    std::array<QPushButton*, 2> CMD_Thermo{};
    QListWidget* lstFunctions;
    std::array<QWidget*, 3> txtFunctions{};

    // "Data Structure".
    QComboBox* CB_Type;
    QListWidget* LST;
    std::array<QPushButton*, 2> cmd_updown{};
    QPushButton* CMD_New;
    QPushButton* cmd_rem;
    QPushButton* CMD_AvailParams;
    QLineEdit* TB_Label;
    QLineEdit* TB_Name;
    QLineEdit* TB_FMW;
    QPushButton* cmdCalcFMW;
    QLineEdit* TB_z;
    QComboBox* CB_Format;
    QLineEdit* TB_Rec_up;
    QLineEdit* TB_Rec_lo;
    QLineEdit* TB_Tol_up;
    QLineEdit* TB_Tol_lo;
    QPlainTextEdit* TB_Reference;
    QPushButton* CMD_Save;

    // The help context numbers of the tabs: F1, and the "Help" button.
    static constexpr std::array<int, 4> TabHelpContext{11, 14, 12, 15};
    static constexpr std::array<int, 4> HelpButtonContext{201, 15, 200, 14};

    void Save();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildStartupTab();
    QWidget* buildThermometerTab();
    QWidget* buildCalculationsTab();
    QWidget* buildStructureTab();
    QLineEdit* fieldBox(const char* name, std::string ParameterFields::*field, QWidget* parent);
    void mirrorStructure();
    void mirrorAll();
    void dropOnList(const ParameterNames& names);
    QLineEdit* box(PrefBox which, QWidget* parent);
    void leave(PrefBox which);
    void mirrorBoxes();
    void mirrorGrid();
    void mirrorThermometers();
    void gridCommitted(int row, int col, const std::string& text);
    void tabChanged(int tab);
    void closeWindow();

    PreferencesForm form_;
    GridCellEditor* nameEditor_ = nullptr;
    GridCellEditor* widthEditor_ = nullptr;
    bool mirroring_ = false;
    bool enterOnName_ = false;
    // What the frame adds around the contents (title bar, border); invalid until shown in one.
    QSize frameExtra_{-1, -1};
    friend frmPreferences& ShowPreferences(QMdiArea& area);
};

// File > Preferences, after its graphs question: the dialog in the main window's area, not modal
// (the one already open, if any, comes to the front).
frmPreferences& ShowPreferences(QMdiArea& area);

}  // namespace tembrel
