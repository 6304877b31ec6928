#pragma once
// The file a page export goes to: its format follows the name's extension, whatever its case;
// a name without one of ours takes the format of the filter the user chose, and that filter's
// extension is added, so the file names what it holds.
#include <string>
#include <string_view>

namespace tembrel {

enum class PageFormat { Svg, Pdf };

// The export dialog's filters, in their order (1-based): SVG, PDF, all files.
inline constexpr std::string_view PageExportFilter = "SVG|*.svg|PDF|*.pdf|All Files|*";
inline constexpr int PageExportSvgFilter = 1;
inline constexpr int PageExportPdfFilter = 2;

struct PageExportTarget {
    std::string path;
    PageFormat format = PageFormat::Svg;
};

// chosen: the path from the dialog; filterIndex: the filter chosen with it (an index that is no
// format's, such as "All Files", means SVG, the first).
PageExportTarget PageExportTargetFor(std::string chosen, int filterIndex);

}  // namespace tembrel
