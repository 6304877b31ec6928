#include "graph/DisplayList.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace tembrel {
namespace {

constexpr float kLongLimit = 2147483647.0f;

void CheckCoordinate(float v) {
    if (!std::isfinite(v) || std::fabs(v) > kLongLimit) throw std::overflow_error("Overflow");
}

void AppendNumber(std::string& out, float v) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    out.append(buffer, result.ptr);
}

void AppendNumbers(std::string& out, std::initializer_list<float> values) {
    for (float v : values) {
        out += ' ';
        AppendNumber(out, v);
    }
}

void AppendPen(std::string& out, const DrawState& s) {
    out += " pen=" + std::to_string(s.foreColor) + '/';
    AppendNumber(out, s.penWidth);
    out += '/' + std::to_string(s.lineStyle);
}

void AppendFill(std::string& out, const DrawState& s) {
    out += " fill=" + std::to_string(s.fillColor) + '/';
    out += FillPatternName(s.fill);
}

void AppendParts(std::string& out, const DrawState& s, std::uint8_t parts) {
    if (parts & kOutline) AppendPen(out, s);
    if (parts & kFill) AppendFill(out, s);
}

}  // namespace

std::string_view FillPatternName(FillPattern pattern) {
    switch (pattern) {
    case FillPattern::Solid: return "solid";
    case FillPattern::Transparent: return "transparent";
    case FillPattern::Horizontal: return "horizontal";
    case FillPattern::Vertical: return "vertical";
    case FillPattern::UpwardDiagonal: return "upward";
    case FillPattern::DownwardDiagonal: return "downward";
    case FillPattern::Cross: return "cross";
    case FillPattern::DiagonalCross: return "diagonalcross";
    }
    return "?";
}

float PieSweep(double from, double to) {
    double sweep = std::fmod(to - from, 360.0);
    if (sweep < 0) sweep += 360.0;
    if (sweep == 0 && to != from) sweep = 360.0;
    return static_cast<float>(sweep);
}

void DisplayList::SetState(const DrawState& state) {
    if (stateRecorded_ && state == current_) return;
    current_ = state;
    stateRecorded_ = false;
}

std::uint32_t DisplayList::FontIndex(const FontSpec& font) {
    // Fonts change rarely and a picture holds few: the last one first, then a short search.
    if (!fonts_.empty() && fonts_.back() == font) return static_cast<std::uint32_t>(fonts_.size() - 1);
    for (std::size_t i = 0; i < fonts_.size(); ++i)
        if (fonts_[i] == font) return static_cast<std::uint32_t>(i);
    fonts_.push_back(font);
    return static_cast<std::uint32_t>(fonts_.size() - 1);
}

void DisplayList::Push(Primitive p) {
    if (!stateRecorded_) {
        if (fonts_.empty()) fonts_.push_back(FontSpec{});
        states_.push_back(current_);
        stateRecorded_ = true;
    }
    p.state = static_cast<std::uint32_t>(states_.size() - 1);
    primitives_.push_back(p);
    ++revision_;
}

std::uint32_t DisplayList::Pool(std::string_view text) {
    auto first = static_cast<std::uint32_t>(texts_.size());
    texts_.append(text);
    return first;
}

void DisplayList::AddLine(float x1, float y1, float x2, float y2) {
    for (float v : {x1, y1, x2, y2}) CheckCoordinate(v);
    Push({.kind = PrimitiveKind::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2});
}

void DisplayList::AddBox(float left, float top, float right, float bottom, std::uint8_t parts) {
    for (float v : {left, top, right, bottom}) CheckCoordinate(v);
    Push({.kind = PrimitiveKind::Box, .parts = parts, .x1 = left, .y1 = top, .x2 = right, .y2 = bottom});
}

void DisplayList::AddCircle(float x, float y, float radius, std::uint8_t parts) {
    for (float v : {x, y, radius}) CheckCoordinate(v);
    Push({.kind = PrimitiveKind::Circle, .parts = parts, .x1 = x, .y1 = y, .x2 = radius});
}

void DisplayList::AddPie(float left, float top, float right, float bottom, float start, float sweep,
                         std::uint8_t parts) {
    PushEllipsePart(PrimitiveKind::Pie, parts, left, top, right, bottom, start, sweep);
}

void DisplayList::AddArc(float left, float top, float right, float bottom, float start, float sweep) {
    PushEllipsePart(PrimitiveKind::Arc, kOutline, left, top, right, bottom, start, sweep);
}

void DisplayList::PushEllipsePart(PrimitiveKind kind, std::uint8_t parts, float left, float top, float right,
                                  float bottom, float start, float sweep) {
    for (float v : {left, top, right, bottom, start, sweep}) CheckCoordinate(v);
    Push({.kind = kind,
          .parts = parts,
          .x1 = left,
          .y1 = top,
          .x2 = right,
          .y2 = bottom,
          .start = start,
          .sweep = sweep});
}

void DisplayList::AddPoint(float x, float y) {
    for (float v : {x, y}) CheckCoordinate(v);
    Push({.kind = PrimitiveKind::Point, .x1 = x, .y1 = y});
}

void DisplayList::AddPolygon(std::span<const PolyPoint> points, std::uint8_t parts) {
    auto first = static_cast<std::uint32_t>(points_.size());
    points_.insert(points_.end(), points.begin(), points.end());
    Push({.kind = PrimitiveKind::Polygon,
          .parts = parts,
          .first = first,
          .count = static_cast<std::uint32_t>(points.size())});
}

void DisplayList::AddText(float x, float y, std::string_view text) {
    for (float v : {x, y}) CheckCoordinate(v);
    Push({.kind = PrimitiveKind::Text,
          .x1 = x,
          .y1 = y,
          .first = Pool(text),
          .count = static_cast<std::uint32_t>(text.size())});
}

void DisplayList::AddPicture(float left, float top, float right, float bottom, std::string_view path) {
    for (float v : {left, top, right, bottom}) CheckCoordinate(v);
    Push({.kind = PrimitiveKind::Picture,
          .x1 = left,
          .y1 = top,
          .x2 = right,
          .y2 = bottom,
          .first = Pool(path),
          .count = static_cast<std::uint32_t>(path.size())});
}

void DisplayList::Clear() {
    primitives_.clear();
    states_.clear();
    fonts_.clear();
    points_.clear();
    texts_.clear();
    stateRecorded_ = false;
    ++revision_;
}

std::string DisplayList::DumpLine(const Primitive& p) const {
    const DrawState& s = states_[p.state];
    std::string out;
    switch (p.kind) {
    case PrimitiveKind::Line:
        out = "line";
        AppendNumbers(out, {p.x1, p.y1, p.x2, p.y2});
        AppendPen(out, s);
        break;
    case PrimitiveKind::Box:
        out = "box";
        AppendNumbers(out, {p.x1, p.y1, p.x2, p.y2});
        AppendParts(out, s, p.parts);
        break;
    case PrimitiveKind::Circle:
        out = "circle";
        AppendNumbers(out, {p.x1, p.y1, p.x2});
        AppendParts(out, s, p.parts);
        break;
    case PrimitiveKind::Pie:
        out = "pie";
        AppendNumbers(out, {p.x1, p.y1, p.x2, p.y2});
        out += " from";
        AppendNumbers(out, {p.start});
        out += " sweep";
        AppendNumbers(out, {p.sweep});
        AppendParts(out, s, p.parts);
        break;
    case PrimitiveKind::Arc:
        out = "arc";
        AppendNumbers(out, {p.x1, p.y1, p.x2, p.y2});
        out += " from";
        AppendNumbers(out, {p.start});
        out += " sweep";
        AppendNumbers(out, {p.sweep});
        AppendPen(out, s);
        break;
    case PrimitiveKind::Point:
        out = "point";
        AppendNumbers(out, {p.x1, p.y1});
        AppendPen(out, s);
        break;
    case PrimitiveKind::Polygon:
        out = "polygon";
        for (const PolyPoint& q : points(p)) out += ' ' + std::to_string(q.x) + ' ' + std::to_string(q.y);
        AppendParts(out, s, p.parts);
        break;
    case PrimitiveKind::Text: {
        const FontSpec& f = fonts_[s.font];
        out = "text";
        AppendNumbers(out, {p.x1, p.y1});
        out += " \"";
        out.append(text(p));
        out += "\" colour=" + std::to_string(s.foreColor) + " font=" + f.name + '/';
        AppendNumber(out, f.size);
        if (f.bold) out += "/bold";
        if (f.italic) out += "/italic";
        break;
    }
    case PrimitiveKind::Picture:
        out = "picture";
        AppendNumbers(out, {p.x1, p.y1, p.x2, p.y2});
        out += " \"";
        out.append(text(p));
        out += '"';
        break;
    }
    return out;
}

std::string DisplayList::Dump() const {
    std::string out;
    for (const Primitive& p : primitives_) {
        out += DumpLine(p);
        out += '\n';
    }
    return out;
}

}  // namespace tembrel
