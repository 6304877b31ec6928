/*
 * Shows a CreateDatabaseForm and sends the user's choices back to it: each choice changes the form
 * first, then mirror() brings the path and the enabled buttons up to date. OK runs BeforeCreate
 * for the copy option, then CreateDatabase, and keeps its result for the caller; a cancelled
 * dialog leaves the result empty. The toolbar is disabled when the dialog is shown and enabled
 * again when it ends.
 */
#include "workspace/ui/frmCreateDatabase.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "platform/ui/EscapeKey.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "window/ShellLink.h"
#include "window/ui/ModalDialog.h"

namespace tembrel {

frmCreateDatabase::frmCreateDatabase(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      form_(CreateDatabaseForm::Start()) {
    setObjectName("frmCreateDatabase");
    SetHelpTopic(*this, "databases");
    setWindowTitle("Database Template");
    setWindowIcon(QApplication::windowIcon());

    const char* options[] = {"Copy an existing database template", "Create new database template"};
    for (int i = 0; i < 2; ++i) {
        OB_Template[i] = new QRadioButton(options[i], this);
        OB_Template[i]->setObjectName(QString("OB_Template_%1").arg(i));
        // The index is captured by value, since the loop variable is gone by the time a click
        // arrives.
        connect(OB_Template[i], &QRadioButton::clicked, this, [this, i] { chooseOption(i); });
    }
    TB_Template = new QLineEdit(this);
    TB_Template->setObjectName("TB_Template");
    TB_Template->setReadOnly(true);
    TB_Template->setMinimumWidth(360);
    CB_File = new QPushButton("...", this);
    CB_File->setObjectName("CB_File");
    CB_File->setFixedWidth(CB_File->fontMetrics().horizontalAdvance("...") + 24);
    connect(CB_File, &QPushButton::clicked, this, &frmCreateDatabase::chooseFile);

    const char* buttons[] = {"&OK", "&Cancel"};
    for (int i = 0; i < 2; ++i) {
        BT_OK[i] = new QPushButton(buttons[i], this);
        BT_OK[i]->setObjectName(QString("BT_OK_%1").arg(i));
    }
    BT_OK[0]->setDefault(true);
    connect(BT_OK[0], &QPushButton::clicked, this, &frmCreateDatabase::create);
    connect(BT_OK[1], &QPushButton::clicked, this, &QDialog::reject);
    EscapeClicks(*this, *BT_OK[1]);

    auto* choices = new QGridLayout;
    choices->setColumnMinimumWidth(0, 20);
    choices->addWidget(OB_Template[0], 0, 0, 1, 3);
    choices->addWidget(TB_Template, 1, 1);
    choices->addWidget(CB_File, 1, 2);
    choices->addWidget(OB_Template[1], 2, 0, 1, 3);
    choices->setColumnStretch(1, 1);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(BT_OK[0]);
    row->addWidget(BT_OK[1]);
    auto* all = new QVBoxLayout(this);
    all->addLayout(choices);
    all->addSpacing(8);
    all->addLayout(row);

    // setChecked emits no clicked, so chooseOption does not run here and the first mirror() has to
    // be called directly.
    OB_Template[form_.Option]->setChecked(true);
    mirror();
}

void frmCreateDatabase::mirror() {
    TB_Template->setText(PathToQt(form_.TemplatePath));
    // With the cursor at the end, a path too long for the field shows its last part, the file
    // name.
    TB_Template->setCursorPosition(TB_Template->text().size());
    CB_File->setEnabled(form_.FileButtonEnabled());
    BT_OK[0]->setEnabled(form_.OkEnabled());
}

void frmCreateDatabase::chooseOption(int option) {
    form_.Option = option;
    mirror();
}

void frmCreateDatabase::chooseFile() {
    form_.ChooseTemplate();
    mirror();
}

void frmCreateDatabase::create() {
    if (!form_.OkEnabled()) return;
    const CreateDatabaseChoice choice = form_.Choice();
    // The order of the tests matters: a new template skips the callback, and an empty
    // std::function is never called, which would throw. A false answer leaves result_ empty, just
    // as Cancel does.
    if (!choice.NewTemplate && BeforeCreate && !BeforeCreate()) {
        reject();
        return;
    }
    // The dialog is accepted whatever CreateDatabase returns, so a refusal or failure shows only
    // in the result, not in the dialog's code.
    result_ = CreateDatabase(choice);
    accept();
}

// While the dialog is up, the toolbar's commands wait.
void frmCreateDatabase::showEvent(QShowEvent* event) {
    MainShell().EnableToolbar(false);
    QDialog::showEvent(event);
}

// OK, Cancel and the close button all end here, through accept or reject, so the toolbar comes
// back whichever way the dialog is left.
void frmCreateDatabase::done(int r) {
    MainShell().EnableToolbar(true);
    QDialog::done(r);
}

std::optional<CreateResult> RunCreateDatabaseDialog(QWidget* parent, std::function<bool()> beforeCreate,
                                                    bool templateEditorAvailable) {
    frmCreateDatabase dialog(parent);
    dialog.OB_Template[1]->setEnabled(templateEditorAvailable);
    // Must be in place before ExecModal, which returns only after OK or Cancel has been handled.
    dialog.BeforeCreate = std::move(beforeCreate);
    ExecModal(dialog);
    return dialog.Result();
}

}  // namespace tembrel
