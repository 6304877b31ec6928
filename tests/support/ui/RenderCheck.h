#pragma once
// A diagram as it looks, checked against a small control image kept in tests/fixtures/render/:
// the display list is rendered to an image and compared pixel by pixel, each colour channel
// within a stated tolerance. On a failure the rendered image and a difference image are written
// into the test's folder, which is kept, and the message says where. Control images are made or
// changed on purpose with TEMBREL_UPDATE_GOLDEN=1 (GoldenFile.h), and looked at before they are
// committed.
#include <gtest/gtest.h>

#include <QImage>
#include <QSizeF>
#include <filesystem>
#include <string_view>

#include "TempFolder.h"
#include "graph/DisplayList.h"

namespace tembrel::testing {

// The largest difference of one colour channel (0-255) between a rendered pixel and its control
// that still counts as the same: room for the antialiasing of edges to shift with the painter's
// version, none for a line, fill or symbol that is missing, moved by a pixel, or of another
// colour (those differ by 100 and more).
inline constexpr int RenderTolerance = 24;

// tests/fixtures/render/<name>.png.
std::filesystem::path ControlImage(std::string_view name);

// The rendered image against the control <name>, channel by channel within tolerance, of the
// same size, with at most allowedFraction of its pixels beyond the tolerance (room for text,
// whose glyphs the font engine may place a pixel apart). A failure writes <name>.rendered.png
// and <name>.difference.png (the differing pixels in red over a pale copy of the control) into
// folder and keeps it.
::testing::AssertionResult LooksLike(const QImage& rendered, std::string_view name, TempFolder& folder,
                                     int tolerance = RenderTolerance, double allowedFraction = 0);

// The display list rendered over its extent (twips, from the top-left corner) at dpi on white,
// against the control <name>.
::testing::AssertionResult RendersLike(const DisplayList& list, QSizeF extentTwips, std::string_view name,
                                       TempFolder& folder, double dpi = 96, int tolerance = RenderTolerance);

}  // namespace tembrel::testing
