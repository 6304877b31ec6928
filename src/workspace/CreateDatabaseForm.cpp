/*
 * Seeds the dialog's state with the open database's MaskPath, where each "..." press also starts,
 * whatever was picked before.
 */
#include "workspace/CreateDatabaseForm.h"

#include "database/DatabaseState.h"

namespace tembrel {

CreateDatabaseForm CreateDatabaseForm::Start() {
    CreateDatabaseForm form;
    form.TemplatePath = Database().MaskPath;
    return form;
}

void CreateDatabaseForm::ChooseTemplate() {
    if (std::optional<std::string> chosen = ChooseTemplateFile(Database().MaskPath)) TemplatePath = *chosen;
}

}  // namespace tembrel
