#include "shell/OptionWindows.h"

#include <array>
#include <exception>
#include <string>

#include "database/ProgramMode.h"
#include "database/SettingsRecords.h"
#include "graph/GraphTables.h"
#include "graph/OptionDialogs.h"
#include "platform/UserInterface.h"
#include "records/ListSelection.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"

namespace tembrel {
namespace {

constexpr int GalleryDurov = 1, GalleryPie = 6, GalleryPiper = 7, GalleryRadial = 8, GallerySchoeller = 10,
              GalleryStiff = 11;

bool enoughElements(const char* what) {
    if (Settings().CurrentSettings.SchoellerParamCount >= 2) return true;
    Message(std::string("Increase number of ") + what + " elements in Settings", mb::Exclamation);
    return false;
}

bool oneToTenSelected() { return !ZeroSelectedWarning() && !TooManySelectedWarning(); }

// The item's own checks before its dialog opens.
bool galleryChecksPass(int index) {
    switch (index) {
    case GalleryPie: return enoughElements("pie") && oneToTenSelected();
    case GallerySchoeller: return enoughElements("Schoeller");
    case GalleryRadial:
    case GalleryStiff: return oneToTenSelected();
    default: return true;
    }
}

// Closes the dialog when it is loaded; its closing empties the mode word, so the opener sets the
// word afterwards.
void closeRunning(OptionDialog& dialog) {
    if (dialog.Loaded()) dialog.Close();
}

std::array<MenuCommands::PlugId, 14>& galleryPlugs() {
    static std::array<MenuCommands::PlugId, 14> plugs;
    return plugs;
}

}  // namespace

bool CheckOptionWindowOpen() {
    try {
        if (!OptionDialogs().AnyLoaded()) return true;
        Message("A Graphics Options window is already open. Please close it before opening another one",
                mb::Information);
    } catch (const std::exception& e) {
        ShowError("function", "CheckOptionWindowOpen", e.what());
    }
    return false;
}

void GalleryMenuProc(int index) {
    OptionDialog* dialog = OptionDialogs().Find(GalleryDialogForm(index));
    if (!dialog) return;
    try {
        // A refused item leaves the mode word as it was: "NEW" would keep every graph window
        // from redrawing on resize.
        if (!galleryChecksPass(index)) return;
        closeRunning(*dialog);
        GraphMode() = "NEW";
        if (index == GalleryDurov) GraphMode() = "DUROVNEW";
        if (index == GalleryPiper) GraphMode() = "PIPERNEW";
        dialog->Open(0);
    } catch (const std::exception& e) {
        // A dialog that failed to open must not leave "NEW" behind for the next Edit > Axes.
        GraphMode() = "";
        ShowError("sub", "GalleryMenuProc", e.what());
    }
}

bool GraphOptionsAvailable(int id) {
    const GraphTables& t = graphTables();
    if (id < 1 || id > t.SlotCount()) return false;
    return OptionDialogs().Find(TypeDialogForm(t.GraphStates[static_cast<std::size_t>(id)].DiagramType)) != nullptr;
}

void OpenGraphOptions(int id) {
    if (!CheckOptionWindowOpen()) return;
    const GraphTables& t = graphTables();
    if (id < 1 || id > t.SlotCount()) return;
    const std::string& type = t.GraphStates[static_cast<std::size_t>(id)].DiagramType;
    OptionDialog* dialog = OptionDialogs().Find(TypeDialogForm(type));
    if (!dialog) return;
    closeRunning(*dialog);
    if (type == "PIPER" || type == "DUROV") GraphMode() = type;
    dialog->Open(id);
}

void PlugGalleryItems() {
    auto& plugs = galleryPlugs();
    const std::string menu(MenuArrayName(MenuArray::Gallery));
    for (int i = 1; i <= 13; ++i) {
        const bool registered = OptionDialogs().Find(GalleryDialogForm(i)) != nullptr;
        const bool plugged = !plugs[static_cast<std::size_t>(i)].expired();
        if (registered && !plugged)
            plugs[static_cast<std::size_t>(i)] = Shell().Commands.Plug(menu, i, [](int index) { GalleryMenuProc(index); });
        else if (!registered && plugged)
            Shell().Commands.Unplug(menu, i, plugs[static_cast<std::size_t>(i)]);
    }
    OptionDialogs().Changed = [] { PlugGalleryItems(); };
}

}  // namespace tembrel
