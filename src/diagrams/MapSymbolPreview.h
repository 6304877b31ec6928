#pragma once
// The little picture of the map dialog that shows how a glyph symbol type looks: a pie of equal
// sectors in their own fills, a radial polygon over dotted spokes, or the fixed outline of a
// Stiff glyph with its centre line; black outlines, centred in a box of the given size (twips).
#include <cstdint>
#include <span>

#include "graph/DisplayList.h"

namespace tembrel {

// A fill as the graph records hold it: the window's fill-style number and an RGB Long.
struct PreviewFill {
    int Pattern = 0;
    std::int32_t Color = 0;
};

// The radius of a preview glyph: one centimetre.
inline constexpr float PreviewRadius = 567;

// One sector per fill, all of equal angle, from 0.0001 radians on; a sector narrower than 0.01
// radians is left out.
DisplayList PlotPie(float width, float height, std::span<const PreviewFill> sectors);
// A polygon of `spokes` vertices at distances between 0 and PreviewRadius drawn from a generator
// started at seed (spoke i at angle 2 pi (i - 1) / n from the right), filled; then dotted lines of
// PreviewRadius from the centre to the right and along each spoke.
DisplayList PlotRadial(float width, float height, int spokes, PreviewFill fill, std::uint32_t seed);
// The fixed six-cornered outline, filled, and its vertical centre line.
DisplayList PlotStiff(float width, float height, PreviewFill fill);

}  // namespace tembrel
