#pragma once
// The search dialog "Search Records...": the user composes criterion lines from a logical word, a
// field, an operator and a value, chooses how the hits meet the selection, and runs the query
// with OK; the dialog stays open for the next one. A child of the main window, shown once.
// Every rule is SearchForm's; the window only mirrors it.
#include <QWidget>
#include <array>

#include "records/SearchForm.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QMdiArea;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tembrel {

class frmSearch final : public QWidget {
    Q_OBJECT
public:
    // Records > "&Search": shows the dialog in the area, made on first use, and activates it.
    static frmSearch* Show(QMdiArea& area);
    // The dialog while it is open.
    static frmSearch* Loaded();

    const SearchForm& Form() const { return form_; }

    QComboBox* CB_Logical = nullptr;
    QLineEdit* TB_Fieldname = nullptr;
    QPushButton* CMD_Params = nullptr;
    QComboBox* CB_Operator = nullptr;
    QLineEdit* TB_Value = nullptr;
    QComboBox* Unit_Combo = nullptr;
    QCheckBox* OnePerSite = nullptr;
    QPushButton* CMD_Add = nullptr;
    QPlainTextEdit* TB_Criteria = nullptr;
    std::array<QRadioButton*, 2> OB_Mode{};
    // 0 "Cancel", 1 "OK".
    std::array<QPushButton*, 2> CMD_Exit{};
    QPushButton* BT_Help = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmSearch();
    void build();
    void connectControls();
    // The form's state onto the controls.
    void mirror();
    void criteriaEdited();
    void add();
    void ok();

    SearchForm form_;
    QString fieldnameOnFocus_;
    bool mirroring_ = false;
};

}  // namespace tembrel
