#pragma once
// Creating a database (File > New, after NewDatabasePath has been chosen): from a copy of an
// existing template, with the settings file beside that template when it has one, or by handing
// over to the template editor for a new template. The dialog only gathers the choice.
#include <optional>
#include <string>

namespace tembrel {

struct CreateDatabaseChoice {
    bool NewTemplate = false;  // "Create new database template"
    std::string TemplatePath;  // the template to copy otherwise
};

enum class CreateResult {
    Created,             // the new, empty database is open
    OpenTemplateEditor,  // NewTemplatePath is set; the template editor creates the database
    Refused,             // the user was told why (no ParList.dat); nothing changed
    Failed,              // a copy failed (the user was told); the open database stays open
    OpenFailed,          // the files were made but did not open (the user was told); the untitled
                         // database is open in its place
    EndProgram,          // the loading ended the program
};

CreateResult CreateDatabase(const CreateDatabaseChoice& choice);

// The "..." of the dialog: the file dialog for the template to copy, starting at current and
// shown again while the chosen file's name has an extension other than ".MSK"; nothing when the
// user cancelled.
std::optional<std::string> ChooseTemplateFile(const std::string& current);

}  // namespace tembrel
