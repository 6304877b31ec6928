#include "shell/ui/ToolbarIcons.h"

#include <array>

#include <QPixmap>
#include <QSize>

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
namespace {

// The drawing as pixmaps at the sizes a toolbar takes (its 20 pixels, and more on a dense
// screen): an icon of pixmaps gets the greyed look of a disabled button, which an icon drawn
// from SVG shows in its full colours.
QIcon drawnAsPixmaps(const QString& svg) {
    const QIcon drawn(svg);
    QIcon icon;
    for (int size : {16, 20, 24, 32, 40, 48, 64}) icon.addPixmap(drawn.pixmap(QSize(size, size), 1.0));
    return icon;
}

}  // namespace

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
    static std::array<QIcon, ButtonPictureCount> icons;
    QIcon& icon = icons[static_cast<size_t>(picture - 1)];
    if (icon.isNull()) icon = drawnAsPixmaps(QString(":/toolbar/%1.svg").arg(files[static_cast<size_t>(picture - 1)]));
    return icon;
}

}  // namespace tembrel
