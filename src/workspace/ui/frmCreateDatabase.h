#pragma once
// File > New's dialog "Database Template": copy an existing template (with the settings file
// beside it) for the database at NewDatabasePath, or hand over to the template editor for a new
// one. The rules and the creating live in the core (CreateDatabaseForm, CreateDatabase); this
// window shows them.
#include <QDialog>
#include <array>
#include <functional>
#include <optional>

#include "workspace/CreateDatabase.h"
#include "workspace/CreateDatabaseForm.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tembrel {

class frmCreateDatabase final : public QDialog {
    Q_OBJECT
public:
    explicit frmCreateDatabase(QWidget* parent = nullptr);

    // What OK did; nothing when the dialog was cancelled (then nothing has changed).
    std::optional<CreateResult> Result() const { return result_; }
    // Runs when OK is pressed with the copy option, before anything is written or closed; false
    // closes the dialog as cancelled.
    std::function<bool()> BeforeCreate;

    std::array<QRadioButton*, 2> OB_Template{};
    QLineEdit* TB_Template = nullptr;
    QPushButton* CB_File = nullptr;
    std::array<QPushButton*, 2> BT_OK{};  // 0 "&OK", 1 "&Cancel"

    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void chooseOption(int option);
    void chooseFile();
    void create();
    void mirror();

    CreateDatabaseForm form_;
    std::optional<CreateResult> result_;
};

// Shows the dialog modally for Database().NewDatabasePath (set by File > New first). Nothing is
// written or closed before OK. beforeCreate, when given, runs when OK is pressed with the copy
// option, before the files are made and the open database is left: File > New runs the
// close-database sequence there (which writes the open database's settings); when it returns
// false the dialog ends as cancelled. Returns nothing when the user cancelled: nothing was
// written and the open database stays open.
// Otherwise what CreateDatabase did: Created (the new database is open), OpenTemplateEditor
// (NewTemplatePath is set; the caller opens the template editor with the caption
// "New database template " followed by NewTemplatePath), Refused or Failed (the user was told;
// the open database stays open), EndProgram (the loading ended the program).
// Without a template editor in the program, the option that opens it is shown disabled.
std::optional<CreateResult> RunCreateDatabaseDialog(QWidget* parent, std::function<bool()> beforeCreate = {},
                                                    bool templateEditorAvailable = true);

}  // namespace tembrel
