#pragma once
// What the create-database dialog shows and lets the user press, and the choice it hands to
// CreateDatabase when OK is pressed. The window only mirrors this.
#include <string>

#include "workspace/CreateDatabase.h"

namespace tembrel {

struct CreateDatabaseForm {
    // The two options: copy an existing template, or create a new one.
    enum : int { CopyTemplate = 0, NewTemplate = 1 };
    int Option = CopyTemplate;
    // The template to copy, as the read-only field shows it.
    std::string TemplatePath;

    // At start: copying the open database's template (none for the untitled database, which has
    // no template, so OK stays disabled until one is chosen or a new template asked for).
    static CreateDatabaseForm Start();

    // The "..." button chooses the template to copy, so it serves the copy option only.
    bool FileButtonEnabled() const { return Option == CopyTemplate; }
    // OK needs a template to copy, or the choice of a new one.
    bool OkEnabled() const { return Option == NewTemplate || !TemplatePath.empty(); }

    // The "..." button: the file dialog starts at the open database's template; a chosen file
    // replaces the one shown, a cancelled dialog changes nothing.
    void ChooseTemplate();

    CreateDatabaseChoice Choice() const { return {Option == NewTemplate, TemplatePath}; }
};

}  // namespace tembrel
