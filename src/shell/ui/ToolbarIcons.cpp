#include "shell/ui/ToolbarIcons.h"

#include <array>

#include "shell/ToolbarSets.h"

// The resources live in a static library: they are registered when first needed, not by a
// static initialiser the linker may leave out. Q_INIT_RESOURCE must stand outside any namespace.
static void registerToolbarPictures() {
    static const bool registered = [] {
        Q_INIT_RESOURCE(ToolbarIcons);
        return true;
    }();
    (void)registered;
}

namespace tembrel {

QIcon ToolbarPicture(int picture) {
    static constexpr std::array<const char*, ButtonPictureCount> files = {
        "print",
        "paste",
        "cut",
        "copy",
        "open",
        "save",
        "delete",
        "new",
        "find",
        "omit_selected",
        "omit_not_selected",
        "show_all",
        "omit_all",
        "invert_selection",
        "assign_symbol",
        "refresh",
        "symbols",
        "properties",
        "info",
        "duplicate",
        "mmolpl",
        "mgpl",
        "meqpl",
        "calculator",
        "export",
    };
    if (picture < 1 || picture > ButtonPictureCount) return {};
    registerToolbarPictures();
    return QIcon(QString(":/toolbar/%1.svg").arg(files[static_cast<size_t>(picture - 1)]));
}

}  // namespace tembrel
