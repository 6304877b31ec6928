#pragma once
// A picture as a list of primitives in twips (567 per cm, x to the right, y downwards), each with
// the drawing state it was drawn in. It is at once a graph window's retained image, the printed
// page and what the tests read: the Qt layer only replays it.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

// An RGB Long, red in the low byte.
using Colour = std::int32_t;
inline constexpr Colour kBlack = 0;
inline constexpr Colour kRed = 255;
inline constexpr Colour kWhite = 0xFFFFFF;

// How the inside of a closed shape is filled. The surfaces translate their own fill-style
// numbers into this.
enum class FillPattern : std::uint8_t {
    Solid,
    Transparent,
    Horizontal,
    Vertical,
    UpwardDiagonal,    // lines rising from left to right
    DownwardDiagonal,  // lines falling from left to right
    Cross,
    DiagonalCross,
};
std::string_view FillPatternName(FillPattern pattern);

// The counter-clockwise sweep in degrees from one angle to another: 350 to 10 sweeps 20 degrees;
// two angles a whole number of turns apart (0 and 360) sweep a full turn; equal angles sweep 0.
float PieSweep(double from, double to);

// Line style numbers, as the program passes them on: 0 solid, 1 dash, 2 dot, 3 dash-dot,
// 4 dash-dot-dot, 5 invisible.
inline constexpr int kInvisibleLine = 5;

struct FontSpec {
    std::string name;
    float size = 8;  // points
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

// The state a primitive was drawn in.
struct DrawState {
    Colour foreColor = kBlack;  // lines, outlines, text
    Colour fillColor = kBlack;
    FillPattern fill = FillPattern::Transparent;
    float penWidth = 15;  // twips
    int lineStyle = 0;
    std::uint32_t font = 0;  // index into the list's fonts
    bool operator==(const DrawState&) const = default;
};

// A polygon vertex, whole twips.
struct PolyPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const PolyPoint&) const = default;
};

enum class PrimitiveKind : std::uint8_t { Line, Box, Circle, Pie, Point, Polygon, Text, Picture, Arc };

// Which parts of a closed shape are drawn: the inside (by the fill pattern) and the outline.
inline constexpr std::uint8_t kFill = 1;
inline constexpr std::uint8_t kOutline = 2;
inline constexpr std::uint8_t kFillAndOutline = kFill | kOutline;

struct Primitive {
    PrimitiveKind kind = PrimitiveKind::Line;
    std::uint8_t parts = kFillAndOutline;
    std::uint32_t state = 0;  // index into the list's states
    // Line: ends (x1, y1) - (x2, y2). Box, Pie, Arc, Picture: left, top, right, bottom.
    // Circle: centre (x1, y1), radius x2. Point and Text: position (x1, y1), text's top-left.
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    float start = 0, sweep = 0;          // Pie, Arc: degrees, counter-clockwise from the positive x axis
    std::uint32_t first = 0, count = 0;  // Polygon: points; Text and Picture: bytes of the text pool
};

class DisplayList {
public:
    // Later primitives are drawn in this state. Cheap when nothing changed.
    void SetState(const DrawState& state);
    std::uint32_t FontIndex(const FontSpec& font);

    // Coordinates must be finite and within the range of a Long; otherwise the primitive is not
    // recorded and std::overflow_error("Overflow") is thrown.
    void AddLine(float x1, float y1, float x2, float y2);
    void AddBox(float left, float top, float right, float bottom, std::uint8_t parts = kFillAndOutline);
    void AddCircle(float x, float y, float radius, std::uint8_t parts = kFillAndOutline);
    void AddPie(float left, float top, float right, float bottom, float start, float sweep,
                std::uint8_t parts = kFillAndOutline);
    // An open arc of the ellipse in the box: the curve only, no radii, no fill.
    void AddArc(float left, float top, float right, float bottom, float start, float sweep);
    void AddPoint(float x, float y);
    void AddPolygon(std::span<const PolyPoint> points, std::uint8_t parts = kFillAndOutline);
    void AddText(float x, float y, std::string_view text);
    void AddPicture(float left, float top, float right, float bottom, std::string_view path);

    void Clear();
    bool empty() const { return primitives_.empty(); }
    std::size_t size() const { return primitives_.size(); }
    // Grows with every change, so a view can tell that it must be drawn again.
    std::uint64_t revision() const { return revision_; }

    const std::vector<Primitive>& primitives() const { return primitives_; }
    const DrawState& state(std::uint32_t index) const { return states_[index]; }
    const FontSpec& font(std::uint32_t index) const { return fonts_[index]; }
    std::span<const PolyPoint> points(const Primitive& p) const { return {points_.data() + p.first, p.count}; }
    std::string_view text(const Primitive& p) const { return {texts_.data() + p.first, p.count}; }

    // One line per primitive with the parts of its state that show, for tests.
    std::string Dump() const;
    std::string DumpLine(const Primitive& p) const;

private:
    void Push(Primitive p);
    // A pie or an arc: the bounding box of its ellipse and the angles.
    void PushEllipsePart(PrimitiveKind kind, std::uint8_t parts, float left, float top, float right, float bottom,
                         float start, float sweep);
    std::uint32_t Pool(std::string_view text);

    std::vector<Primitive> primitives_;
    std::vector<DrawState> states_;
    std::vector<FontSpec> fonts_;
    std::vector<PolyPoint> points_;
    std::string texts_;
    DrawState current_;
    bool stateRecorded_ = false;
    std::uint64_t revision_ = 0;
};

}  // namespace tembrel
