#include "window/MenuArray.h"

namespace tembrel {

std::string_view MenuArrayName(MenuArray array) {
    switch (array) {
    case MenuArray::Main: return "mnu_Main";
    case MenuArray::File: return "mnu_File";
    case MenuArray::Records: return "mnu_Records";
    case MenuArray::Rep: return "mnu_Rep";
    case MenuArray::Selection: return "mnu_Selection";
    case MenuArray::Report: return "mnu_Report";
    case MenuArray::Graphics: return "mnu_Graphics";
    case MenuArray::Gallery: return "mnu_Gallery";
    case MenuArray::PHREEQE: return "mnu_PHREEQE";
    case MenuArray::Arrange: return "mnu_Arrange";
    case MenuArray::Help: return "mnu_help";
    }
    return "";
}

void PlugMenuCommand(CommandPlugs& plugs, MenuArray array, std::initializer_list<int> indexes,
                     const MenuCommands::Handler& handler) {
    plugs.Plug(MenuArrayName(array), indexes, handler);
}

}  // namespace tembrel
