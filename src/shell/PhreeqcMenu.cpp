#include "shell/PhreeqcMenu.h"

#include "base/PathHelpers.h"
#include "database/PhreeqcDatabasePath.h"
#include "platform/UserInterface.h"
#include "shell/MenuDispatch.h"

namespace tembrel {

bool PhreeqcDatabaseAvailable() {
    const std::string path = PhreeqcDatabaseFile();
    if (!path.empty() && FileExists(path)) return true;
    const int answer =
        Message(ShownText("The thermodynamic datafile '") + ShownPath(path) +
                    ShownText("' does not exist.\nPlease locate an existing file in the preference screen. "),
                mb::Information | mb::OKCancel);
    if (answer == vbOK) mnu_File_Click(10);
    return false;
}

}  // namespace tembrel
