#include "shell/MainMenus.h"

namespace tembrel {

namespace {

using namespace menu_condition;
using A = MenuArray;

// The Records to PHREEQC menus and the File items Close to Compress Database.
constexpr unsigned DbShown = DatabaseMenusShown;
constexpr unsigned Db = DatabaseOpen;
constexpr unsigned List = ListHasEntries;

std::vector<MenuItemSpec> buildTable() {
    return {
        {A::Main, 1, "&File", "", None, None, A::File},
        {A::Main, 2, "&Records", "", DbShown, Db, A::Records},
        {A::Main, 3, "&Selection", "", DbShown, Db, A::Selection},
        {A::Main, 4, "Re&ports", "", DbShown, Db, A::Report},
        {A::Main, 5, "&Graphics", "", DbShown, Db, A::Graphics},
        {A::Main, 6, "PHREE&QC", "", DbShown, Db, A::PHREEQE},
        {A::Main, 7, "&Window", "", None, StartupFinished, A::Arrange},
        {A::Main, 8, "&Help", "", None, StartupFinished, A::Help},

        {A::File, 1, "&New", ""},
        {A::File, 2, "&Open", ""},
        {A::File, 3, "&Close", "", DbShown, Db},
        {A::File, 4, "&Save as", "", DbShown, Db},
        {A::File, 5, "-", "", DbShown},
        {A::File, 6, "&Import ASCII", "", DbShown, Db},
        {A::File, 7, "E&xport ASCII", "", DbShown, Db},
        {A::File, 8, "-", "", DbShown},
        {A::File, 9, "P&rinter Setup", "", DbShown, Db},
        {A::File, 10, "Pre&ferences", "", DbShown, Db},
        {A::File, 11, "Co&mpress Database", "", DbShown, Db},
        {A::File, 12, "-", ""},
        {A::File, 13, "", ""},
        {A::File, 14, "", ""},
        {A::File, 15, "", ""},
        {A::File, 16, "", ""},
        {A::File, 17, "-", ""},
        {A::File, 18, "&Exit", ""},

        {A::Records, 1, "&New", ""},
        {A::Records, 2, "&Edit", "", None, List},
        {A::Records, 3, "&View as spreadsheet", "", None, List},
        {A::Records, 4, "&Search", "Ctrl+F"},
        {A::Records, 5, "-", ""},
        {A::Records, 6, "&Copy", "", None, List},
        {A::Records, 7, "&Delete", "", None, List | SpreadsheetClosed},
        {A::Records, 8, "&Undelete", ""},
        {A::Records, 9, "-", ""},
        {A::Records, 10, "Representative", "", None, None, A::Rep},
        {A::Rep, 1, "&on", "Ctrl+I"},
        {A::Rep, 2, "o&ff", "Ctrl+J"},

        {A::Selection, 1, "&Show All", "Ctrl+A"},
        {A::Selection, 2, "Omit &all", "", None, List},
        {A::Selection, 3, "&Invert", "Ctrl+R", None, List},
        {A::Selection, 4, "&Omit selected", "Ctrl+O", None, List},
        {A::Selection, 5, "O&mit not selected", "Ctrl+N", None, List},
        {A::Selection, 6, "-", ""},
        {A::Selection, 7, "Sa&ve", "", None, List},
        {A::Selection, 8, "O&pen", ""},
        {A::Selection, 9, "-", ""},
        {A::Selection, 10, "Assign Symbol", ""},

        {A::Report, 1, "&Compare", "", None, List},
        {A::Report, 2, "C&orrelation Matrix", "", None, List},
        {A::Report, 3, "Geo&thermometers", "", None, List | GeothermometerDefined},
        {A::Report, 4, "&Mix Samples", "", None, List},
        {A::Report, 5, "&Statistics", "", None, List},
        {A::Report, 6, "&General", "", None, List},
        {A::Report, 7, "&Isotopes", "", None, List},
        {A::Report, 8, "&Drinking Water Regulations", "", None, List},
        {A::Report, 9, "-", ""},
        {A::Report, 10, "List of headers", "", None, List},
        {A::Report, 11, "Data", "", None, List},
        {A::Report, 12, "-", ""},
        {A::Report, 13, "Periodic Table", ""},
        {A::Report, 14, "Minerals", "", None, PhreeqcDatabaseRead},

        {A::Graphics, 1, "&Open Configuration", ""},
        {A::Graphics, 2, "&New", "", None, None, A::Gallery},
        {A::Graphics, 3, "Define Symbol or Line", ""},
        {A::Graphics, 4, "Close all Graph Windows", ""},
        {A::Gallery, 1, "Durov", "", None, GalleryEnabled},
        {A::Gallery, 2, "Geothermometer", "", None, GalleryEnabled | GeothermometerDefined},
        {A::Gallery, 3, "Histogram", "", None, GalleryEnabled},
        {A::Gallery, 4, "Langelier-Ludwig", "", None, GalleryEnabled},
        {A::Gallery, 5, "Map", "", None, GalleryEnabled},
        {A::Gallery, 6, "Pie", "", None, GalleryEnabled},
        {A::Gallery, 7, "Piper", "", None, GalleryEnabled},
        {A::Gallery, 8, "Radial", "", None, GalleryEnabled},
        {A::Gallery, 9, "Scatter", "", None, GalleryEnabled},
        {A::Gallery, 10, "Schoeller", "", None, GalleryEnabled},
        {A::Gallery, 11, "Stiff", "", None, GalleryEnabled},
        {A::Gallery, 12, "Ternary", "", None, GalleryEnabled},
        {A::Gallery, 13, "Time Series", "", None, GalleryEnabled},

        {A::PHREEQE, 1, "&Import PHREEQC Results", "", None, PhreeqcDatabaseRead},
        {A::PHREEQE, 2, "&Create PHREEQC Input File", "", None, PhreeqcDatabaseRead},

        {A::Arrange, 1, "Tile &Horizontal", ""},
        {A::Arrange, 2, "Tile &Vertical", ""},
        {A::Arrange, 3, "&Cascade", ""},
        {A::Arrange, 4, "&Arrange Icons", ""},

        {A::Help, 1, "&Contents", ""},
        {A::Help, 2, "&Using Help", ""},
        {A::Help, 3, "-", ""},
        {A::Help, 4, "&About", ""},
    };
}

}  // namespace

const std::vector<MenuItemSpec>& MainMenuItems() {
    static const std::vector<MenuItemSpec> table = buildTable();
    return table;
}

std::vector<const MenuItemSpec*> MenuItems(MenuArray array) {
    std::vector<const MenuItemSpec*> items;
    for (const MenuItemSpec& item : MainMenuItems())
        if (item.Array == array) items.push_back(&item);
    return items;
}

const MenuItemSpec* FindMenuItem(MenuArray array, int index) {
    for (const MenuItemSpec& item : MainMenuItems())
        if (item.Array == array && item.Index == index) return &item;
    return nullptr;
}

const MenuItemSpec* MenuOpener(MenuArray array) {
    for (const MenuItemSpec& item : MainMenuItems())
        if (item.Submenu == array) return &item;
    return nullptr;
}

}  // namespace tembrel
