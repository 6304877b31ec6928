#pragma once
// From data values to device positions and back. Device positions are twips of the drawing
// surface, x to the right and y downwards; values grow upwards, so a y is YShift less the
// height above the bottom of the surface.
//
// Linear axis A: x = A.Origin + (v - A.Start) / A.Scale, y = YShift - A.Bottom - (v - A.Start) /
// A.Scale. Logarithmic: the same with log10(v), Start and End then being decade exponents.
#include <array>
#include <string_view>

#include "graph/GraphTables.h"

namespace tembrel {

// DevX and DevY of every valid point of the graph's row of the table (points with Valid 0 keep
// theirs), then CoordsStale 0. SCATTER and TIME graphs take the logarithm of a value above 0 on
// a logarithmic axis; a SCHOELLER point whose DataY is not above -999 keeps its DevY; every other
// type is linear on both axes. The device is not read.
void TransformToScreenCoordinates(std::string_view device, int graph, PerGraph<PlotPoint>& points);

// One point on linear axes: direction 1 data to device, any other value device to data. A
// coordinate of -999 is left alone (its out value unchanged).
void TransFormTextCoordinate(int graph, int direction, float x, float y, float& outX, float& outY);

// The point of three percentages (indexes 1 to 3) in the triangle of side 100 with corners at
// (0, 0), (100, 0) and (50, 86.6). p1 + p2 = 0 with p3 not 100 fails, leaving x and y as they were.
void TransformPercToXY(const std::array<float, 4>& percentages, float& x, float& y);

// Whether a data point lies within both axes' limits, borders included (10 to the power of the
// limits on a logarithmic axis).
bool InsideGraph(float x, float y, int graph);

// Whether a device point lies inside the graph's plot rectangle, borders included.
bool InsideMap(double x, double y, int graph, std::string_view device);

}  // namespace tembrel
