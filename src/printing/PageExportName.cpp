#include "printing/PageExportName.h"

#include "base/TextHelpers.h"

namespace tembrel {
namespace {

bool EndsWithExtension(std::string_view path, std::string_view extension) {
    if (path.size() <= extension.size()) return false;
    std::string_view tail = path.substr(path.size() - extension.size());
    // ".svg" alone names no file; a name must stand before it, and not the end of a folder.
    char before = path[path.size() - extension.size() - 1];
    return before != '/' && UpperCase(tail) == UpperCase(extension);
}

}  // namespace

PageExportTarget PageExportTargetFor(std::string chosen, int filterIndex) {
    if (EndsWithExtension(chosen, ".svg")) return {std::move(chosen), PageFormat::Svg};
    if (EndsWithExtension(chosen, ".pdf")) return {std::move(chosen), PageFormat::Pdf};
    if (filterIndex == PageExportPdfFilter) return {std::move(chosen) + ".pdf", PageFormat::Pdf};
    return {std::move(chosen) + ".svg", PageFormat::Svg};
}

}  // namespace tembrel
