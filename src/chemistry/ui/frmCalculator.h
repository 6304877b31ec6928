#pragma once
// The unit calculator window ("Calculator..."): a small fixed dialog kept above the other
// windows that converts one number between field and laboratory units. It shows the state of
// UnitCalculator (chemistry/UnitCalculator.h) and passes the user's choices and typing to it.
#include <QWidget>
#include <array>

#include "chemistry/UnitCalculator.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace tembrel {

class frmCalculator : public QWidget {
    Q_OBJECT
public:
    // Loads the window, hidden: the input items, the first item chosen in both lists, both
    // numbers "0".
    explicit frmCalculator(QWidget* owner = nullptr);

    const UnitCalculator& Calculator() const { return calculator_; }

    QComboBox* LST_In;
    QComboBox* LST_Out;
    QLineEdit* InNumber;
    QLineEdit* outNumber;
    QToolButton* cmdDo;
    QLabel* lblFactor;
    std::array<QLineEdit*, 2> TB;
    std::array<QLabel*, 2> Lab;
    QPushButton* Botton1;  // "Close"
    QAction* mnuClose;
    QAction* mnuCut;
    QAction* mnuCopy;
    QAction* mnuPaste;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus();
    void LST_In_Click(int position);
    void LST_Out_Click(int position);
    void Convert();
    void EditClipboard(int operation);
    // "&Paste" is usable while the clipboard holds text.
    void EnablePaste();
    // Shows what the calculator holds.
    void Mirror();

    UnitCalculator calculator_;
};

// Shows the calculator (loading it when it is not loaded) above the other windows. The entry
// screen's and the spreadsheet's Calculator commands call this.
void ShowCalculator();
// The loaded calculator, or nullptr.
frmCalculator* LoadedCalculator();

}  // namespace tembrel
