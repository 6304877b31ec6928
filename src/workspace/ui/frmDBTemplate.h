#pragma once
// The template editor: a child window of the main window over TemplateEditorForm, which holds
// every rule; the window mirrors the form after each step.
#include <QList>
#include <QWidget>
#include <array>

#include "window/ui/MdiChild.h"
#include "workspace/TemplateEditorForm.h"

class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QMdiArea;
class QMenu;
class QPushButton;

namespace tembrel {

class frmDBTemplate final : public QWidget, public MdiChild {
    Q_OBJECT
public:
    explicit frmDBTemplate(QWidget* parent = nullptr);

    ToolbarSet ChildToolbar() const override { return ToolbarSet::RecordList; }
    QList<QMenu*> ChildMenus() const override { return menus_; }
    TemplateEditorForm& Form() { return form_; }

    // Index 0 the source (available parameters), 1 the destination (the template).
    struct Side {
        QListWidget* LST;
        QLineEdit *TB_Label, *TB_Name, *TB_FMW, *TB_z, *TB_Rec_up, *TB_Rec_lo, *TB_Tol_up, *TB_Tol_lo, *TB_Reference;
        QGroupBox* Limits;
    };
    std::array<Side, 2> Sides{};
    QComboBox *CB_Type, *CB_Format;
    QPushButton *CB_Add, *CMD_Save, *CMD_New, *CB_Rem;
    std::array<QPushButton*, 2> CMD_updown{};
    std::array<QPushButton*, 5> CMD_MM{};
    QGroupBox* PhreeqcFrame;
    QLineEdit* txtPhrThermoFile;
    QMenu* FileMenu;

    // "&Save && Quit": the question, then the new database.
    void SaveAndQuit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildSide(int i);
    void buildMenu();
    void mirror();
    void mirrorFields(int i, const ParameterFields& f);
    void fieldsEdited();
    void clickTemplateLine(int row);
    void sourceSelectionChanged();
    void closeEditor();

    TemplateEditorForm form_;
    QList<QMenu*> menus_;
    bool showing_ = false;
};

// Opens the editor in the main window's area (the one already open, if any).
frmDBTemplate& OpenTemplateEditor(QMdiArea& area);

}  // namespace tembrel
