#pragma once
// The drawing operations every diagram draws with, without knowing where it draws. Each takes a
// device keyword and a graph id: "SCREEN" draws into the picture of that graph window,
// "PREVIEW" onto the page (the graph id is not used), and any other keyword draws nothing.
// Positions, lengths and radii are twips, x to the right and y downwards from the top.
//
// The page keeps the rules of the printed sheet: fonts at 0.75 of their size, pen widths of
// width / 100 x 567 twips, its own fill-style codes, whole-twip coordinates (halves to the even
// neighbour), black outlines over polygons and pie slices, slices of 1 degree or less left out,
// and texts that turn the drawing colour black.
//
// Each operation reports its own failures (a graph without a window, a coordinate beyond the
// range of a Long) as "Error in ... <name>: <description>" and returns; see RedrawScope.
#include <span>
#include <string_view>

#include "graph/DisplayList.h"

namespace tembrel {

struct GraphFont;

void SetForeColor(std::string_view device, int graph, Colour colour);
void SetFillColor(std::string_view device, int graph, Colour colour);
// In pixels of the window on "SCREEN"; width / 100 x 567 twips on the page.
void SetDrawWidth(std::string_view device, int graph, int width);
void SetDrawStyle(std::string_view device, int graph, int style);
// Fill-style numbers of the program: 0 solid, 1 transparent, 2 horizontal, 3 vertical,
// 4 upward diagonal, 5 downward diagonal, 6 cross, 7 diagonal cross.
void SetFillStyle(std::string_view device, int graph, int style);
// Solid lines of width 1, transparent fill; black lines and a white fill colour on the window,
// a white background on the page.
void SetDefault(std::string_view device, int graph);
void SetCurrentPos(std::string_view device, int graph, float x, float y);
void SetPoint(std::string_view device, int graph, float x, float y);

// Both x1 and y1 -999: from the current position. The current position moves to (x2, y2).
// Never reports a failure.
void LineProc(std::string_view device, int graph, float x1, float y1, float x2, float y2, Colour colour);
// Mode "B": outlined in the foreground colour, filled by the fill style; any other mode: solid
// in the foreground colour (on the window; the page always outlines and fills).
void SquareProc(std::string_view device, int graph, float x1, float y1, float x2, float y2, std::string_view mode);
void CircleProc(std::string_view device, int graph, float x, float y, float radius);
// A closed pie slice counter-clockwise from start to end (degrees).
void ArcProc(std::string_view device, int graph, float x, float y, float start, float end, float radius);
// One pixel of the drawing colour at the point.
void PointProc(std::string_view device, int graph, float x, float y);
// An open arc counter-clockwise from start to end (degrees; an end below the start passes 360):
// the curve alone in the drawing colour, without radii or fill.
void OpenArcProc(std::string_view device, int graph, float x, float y, float start, float end, float radius);
// The points as given: the last repeats the first for a closed outline.
void PolygonProc(std::string_view device, int graph, std::span<const PolyPoint> points);
// The text's top-left corner at (x, y). On the window the current position moves there; on the
// page the drawing colour becomes black and stays so.
void PrintProc(std::string_view device, int graph, std::string_view text, float x, float y);

// A font above 24 points is set to 24 in the caller's record first, on every device. The window
// takes Size x ratio, the page Size x 0.75. textHeight is set on "SCREEN" and "PREVIEW" only.
void SetFont(std::string_view device, int graph, GraphFont& font, float ratio, float& textHeight);
void SetFontSize(std::string_view device, int graph, float size, float& textHeight);
// The height of a line of text and a text's width in the current font; 0 on any other device.
float TextH(std::string_view device, int graph);
float TextW(std::string_view device, int graph, std::string_view text);

// The height of the drawing surface: the window's inner height, or for any other keyword the
// printable height of the page.
float GetYShift(std::string_view device, int graph);
// The window's scale of fonts and ticks, max(W / 5000, (H - 500) / 5000) at most 1; 1 on the
// page; any other device leaves ratio unchanged.
void GetRatio(std::string_view device, int graph, float& ratio);
// A symbol size scaled by min(W, H) / 5000 (at most 1) of the window; unchanged elsewhere.
float GetRadius(int graph, float size, std::string_view device);

// The page's fill-style code for a program fill style.
int PageFillCode(int style);

}  // namespace tembrel
