#pragma once
// A page template drawn on the page, before the graphs are placed on it: pictures, lines, fixed
// texts, the values of the fill-in fields, and the page header and footer.
#include <cstdint>
#include <optional>

#include "graph/PageSurface.h"
#include "graph/TextMetrics.h"
#include "printing/PageTemplate.h"

namespace tembrel {

// Template centimetres (from the bottom-left corner of the printable area, y upwards) to page
// twips (from its top-left corner, y downwards), rounded halves to even; nothing when the twips
// would not fit a Long.
std::optional<std::int32_t> XToPage(double x);
std::optional<std::int32_t> YToPage(const PageSurface& page, double y);

// Draws the template on the open page. A picture whose file is gone is looked for by its name
// in the user's data folder, and the template takes that path when it is there. An element whose
// place does not fit the page's twips is left off, with one message for the drawing.
void DrawTemplate(Template& t, PageSurface& page, const TextMetrics& metrics);

}  // namespace tembrel
