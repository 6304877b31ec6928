#pragma once
// The spreadsheet settings dialog ("Spreadsheet Settings"): fixed columns and rows, the unit and
// the ordered list of the sheet's columns, with the ".RPT" files behind Save and Load. Its OK
// builds the spreadsheet. The column-list rules and the file live in the core
// (records/SheetSettingsForm.h, records/SheetSettingsFile.h); the window mirrors them.
#include <QWidget>
#include <array>
#include <string>
#include <vector>

class QComboBox;
class QLineEdit;
class QMdiArea;
class QPushButton;

namespace tembrel {

class FlexGrid;
class GridCellEditor;
struct SheetSettings;

class frmTableSettings final : public QWidget {
    Q_OBJECT
public:
    // Shows the dialog, loading it (and reading the settings file) when it is not loaded.
    static frmTableSettings& Show(QMdiArea& area);
    static frmTableSettings* Loaded();
    static void Unload();

    // What the dialog now holds, as the spreadsheet reads it.
    SheetSettings Settings() const;
    std::vector<std::string> ColumnNames() const;

    std::array<QLineEdit*, 2> TB{};
    QComboBox* CB_Unit = nullptr;
    FlexGrid* grd_SelPar = nullptr;
    QComboBox* CB1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdParams = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdInsert = nullptr;
    QPushButton* cmdRemove = nullptr;
    std::array<QPushButton*, 2> cmdOrder{};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    frmTableSettings(QMdiArea& area);
    void build();
    void connectControls();
    void showSettings(const SheetSettings& settings);
    void showNames(const std::vector<std::string>& names, int currentRow);
    void ok();
    void hideDialog();
    void save();
    void load();
    void add(bool insert);
    void remove();
    void move(bool down);
    void dropped(const std::vector<std::string>& names, int row, int col);

    QMdiArea& area_;
    GridCellEditor* cellEditor_ = nullptr;
};

}  // namespace tembrel
