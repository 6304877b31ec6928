#include "DxfEntityReaders.h"

#include <initializer_list>

#include "DxfNumbers.h"
#include "DxfSections.h"
#include "ExtentsFile.h"

namespace kestrin {
namespace {

// A group whose value is a real that goes into a field of the entity being read.
struct RealGroup {
    Keyword code;
    double* field;
};

// Reads the groups of a simple entity up to the "0" that ends it: 8 and 62 here, the entity's
// real groups into their fields (every field listed for the code), any other group to other
// (the value of a group nobody takes is dropped). At the "0" an entity without group 62 takes
// the colour of its layer. False when the file ends first: the entity is dropped.
template <class Entity, class OtherGroup>
bool ReadEntityGroups(DxfConversion& c, Entity& entity, std::initializer_list<RealGroup> reals, OtherGroup other) {
    bool colourGiven = false;
    while (!c.eof()) {
        const Keyword code = c.ReadToken();
        if (c.eof()) break;
        if (code == Keyword::Code0) {
            if (!colourGiven) ResolveLayerColor(c, entity);
            return true;
        }
        const std::string_view value = c.ReadValue();
        if (code == Keyword::Code8) {
            entity.layer = value;
        } else if (code == Keyword::Code62) {
            entity.colour = ParseInteger(value);
            colourGiven = true;
        } else {
            bool taken = false;
            for (const RealGroup& group : reals)
                if (group.code == code) *group.field = ParseReal(value), taken = true;
            if (!taken) other(code, value);
        }
    }
    return false;
}

template <class Entity>
bool ReadEntityGroups(DxfConversion& c, Entity& entity, std::initializer_list<RealGroup> reals) {
    return ReadEntityGroups(c, entity, reals, [](Keyword, std::string_view) {});
}

void ReadLineEntity(DxfConversion& c) {
    DxfLine l;
    if (!ReadEntityGroups(c, l,
                          {{Keyword::Code10, &l.x1},
                           {Keyword::Code20, &l.y1},
                           {Keyword::Code30, &l.z1},
                           {Keyword::Code11, &l.x2},
                           {Keyword::Code21, &l.y2},
                           {Keyword::Code31, &l.z2}}))
        return;
    c.extents.Widen(l.x1, l.y1);
    c.extents.Widen(l.x2, l.y2);
    l.writeBin(c.map);
}

// An arc widens the extents by its whole circle, whatever its angles.
template <class Round>
void WidenByCircle(DxfConversion& c, const Round& round) {
    c.extents.Widen(round.x - round.radius, round.y - round.radius);
    c.extents.Widen(round.x + round.radius, round.y + round.radius);
}

void ReadArcEntity(DxfConversion& c) {
    DxfArc a;
    if (!ReadEntityGroups(c, a,
                          {{Keyword::Code10, &a.x},
                           {Keyword::Code20, &a.y},
                           {Keyword::Code30, &a.z},
                           {Keyword::Code40, &a.radius},
                           {Keyword::Code50, &a.startAngle},
                           {Keyword::Code51, &a.endAngle}}))
        return;
    WidenByCircle(c, a);
    a.writeBin(c.map);
}

void ReadCircleEntity(DxfConversion& c) {
    DxfCircle r;
    if (!ReadEntityGroups(
            c, r,
            {{Keyword::Code10, &r.x}, {Keyword::Code20, &r.y}, {Keyword::Code30, &r.z}, {Keyword::Code40, &r.radius}}))
        return;
    WidenByCircle(c, r);
    r.writeBin(c.map);
}

void ReadTextEntity(DxfConversion& c) {
    DxfText t;
    auto textGroups = [&t](Keyword code, std::string_view value) {
        if (code == Keyword::Code1) t.setText(value);  // as read: leading blanks gone, trailing kept
        if (code == Keyword::Code72) t.justification = ParseInteger(value);
    };
    if (!ReadEntityGroups(c, t,
                          {{Keyword::Code10, &t.x},
                           {Keyword::Code20, &t.y},
                           {Keyword::Code30, &t.z},
                           {Keyword::Code40, &t.height},
                           {Keyword::Code50, &t.rotation},
                           {Keyword::Code41, &t.widthFactor}},
                          textGroups))
        return;
    c.extents.Widen(t.x, t.y);
    t.writeBin(c.map);
}

void ReadPointEntity(DxfConversion& c) {
    DxfPoint p;
    if (!ReadEntityGroups(c, p, {{Keyword::Code10, &p.x}, {Keyword::Code20, &p.y}, {Keyword::Code30, &p.z}})) return;
    c.extents.Widen(p.x, p.y);
    p.writeBin(c.map);
}

// Group 12 (22, 32) sets corner 3 and corner 4 together, so that a later 13 (23, 33) overrides
// corner 4 and a solid of three corners repeats its third.
void ReadSolidEntity(DxfConversion& c) {
    DxfSolid s;
    auto& k = s.corners;
    if (!ReadEntityGroups(c, s,
                          {{Keyword::Code10, &k[0].x},
                           {Keyword::Code20, &k[0].y},
                           {Keyword::Code30, &k[0].z},
                           {Keyword::Code11, &k[1].x},
                           {Keyword::Code21, &k[1].y},
                           {Keyword::Code31, &k[1].z},
                           {Keyword::Code12, &k[2].x},
                           {Keyword::Code22, &k[2].y},
                           {Keyword::Code32, &k[2].z},
                           {Keyword::Code12, &k[3].x},
                           {Keyword::Code22, &k[3].y},
                           {Keyword::Code32, &k[3].z},
                           {Keyword::Code13, &k[3].x},
                           {Keyword::Code23, &k[3].y},
                           {Keyword::Code33, &k[3].z}}))
        return;
    for (const DxfCorner& corner : k) c.extents.Widen(corner.x, corner.y);
    s.writeBin(c.map);
}

// A vertex's position and flags; its own layer and colour are not used.
DxfVertex ReadVertexEntity(DxfConversion& c, std::int32_t& vertexFlags) {
    DxfVertex vertex;
    vertexFlags = 0;
    while (!c.eof()) {
        const Keyword code = c.ReadToken();
        if (c.eof() || code == Keyword::Code0) break;
        const std::string_view value = c.ReadValue();
        switch (code) {
        case Keyword::Code10: vertex.x = ParseReal(value); break;
        case Keyword::Code20: vertex.y = ParseReal(value); break;
        case Keyword::Code30: vertex.z = ParseReal(value); break;
        case Keyword::Code70: vertexFlags = ParseInteger(value); break;
        default: break;
        }
    }
    return vertex;
}

// Polyline flags: 1 closed, 4 spline-fit (of which the frame control points, vertex flag 16, are
// not drawn); 8 and above mark 3-D polylines and meshes, whose segments are not written.
constexpr std::int32_t kClosed = 1;
constexpr std::int32_t kSplineFit = 4;
constexpr std::int32_t kSplineFrameControlPoint = 16;

struct PolylineState {
    DxfLine segment;  // one object for every segment of the polyline
    DxfVertex current, previous, first;
    int vertexCount = 0;
    std::int32_t flags = 0;
    bool colourGiven = false;
};

void AddPolylineVertex(DxfConversion& c, PolylineState& p, std::int32_t vertexFlags) {
    ++p.vertexCount;
    if (p.vertexCount == 1) {
        p.first = p.current;
    } else {
        DxfLine& s = p.segment;
        s.x1 = p.current.x, s.y1 = p.current.y, s.z1 = p.current.z;
        s.x2 = p.previous.x, s.y2 = p.previous.y, s.z2 = p.previous.z;
        c.extents.Widen(s.x1, s.y1);
        c.extents.Widen(s.x2, s.y2);
        if (!p.colourGiven) {
            ResolveLayerColor(c, s);
            p.colourGiven = true;
        }
        const bool frameControlPoint = (p.flags & kSplineFit) != 0 && (vertexFlags & kSplineFrameControlPoint) != 0;
        if (p.flags >= 0 && p.flags <= 8 && !frameControlPoint) s.writeBin(c.map);
    }
    p.previous = p.current;
}

// The closing segment runs from the last vertex to the first; its z values stay those of the
// segment before it. A polyline of fewer than two vertices has no segment to close.
void ClosePolyline(DxfConversion& c, PolylineState& p) {
    if ((p.flags & kClosed) == 0 || p.vertexCount < 2) return;
    DxfLine& s = p.segment;
    s.x1 = p.current.x, s.y1 = p.current.y;
    s.x2 = p.first.x, s.y2 = p.first.y;
    c.extents.Widen(s.x1, s.y1);
    c.extents.Widen(s.x2, s.y2);
    if (p.flags == kClosed) s.writeBin(c.map);
}

void ReadPolylineEntity(DxfConversion& c) {
    PolylineState p;
    while (!c.eof()) {
        switch (c.ReadToken()) {
        case Keyword::Code0: break;
        case Keyword::Code8: p.segment.layer = c.ReadValue(); break;
        case Keyword::Code62:
            p.segment.colour = ParseInteger(c.ReadValue());
            p.colourGiven = true;
            break;
        case Keyword::Code70:
            p.flags = ParseInteger(c.ReadValue());
            if (p.flags >= 128) p.flags -= 128;
            break;
        case Keyword::Vertex: {
            std::int32_t vertexFlags = 0;
            p.current = ReadVertexEntity(c, vertexFlags);
            if (c.eof()) return;
            AddPolylineVertex(c, p, vertexFlags);
            break;
        }
        case Keyword::SeqEnd: ClosePolyline(c, p); return;
        default: c.ReadValue(); break;  // the value of any other group
        }
    }
}

// INSERT: group code and value pairs up to a group code "0".
void SkipEntity(DxfConversion& c) {
    while (!c.eof()) {
        if (c.ReadToken() == Keyword::Code0) return;
        c.ReadValue();
    }
}

// The header's box replaces the running extents only when it is a real box: both corners given,
// every value finite, and max above min on both axes. Writers leave placeholders there (0, 0 and
// 0, 0; 1e20 and -1e20), which would scale the base map to nothing.
void KeepDrawingExtents(DxfConversion& c) {
    DrawingExtents e = c.extents;
    const HeaderExtent& low = c.extMin;
    const HeaderExtent& high = c.extMax;
    if (low.given() && high.given() && high.x > low.x && high.y > low.y)
        e.minX = low.x, e.minY = low.y, e.maxX = high.x, e.maxY = high.y;
    c.extentsText = ExtentsText(e.minX, e.maxX, e.minY, e.maxY);
}

}  // namespace

void ReadEntitiesSection(DxfConversion& c) {
    while (!c.eof()) {
        switch (c.ReadToken()) {
        case Keyword::Code0: break;
        case Keyword::Line: ReadLineEntity(c); break;
        case Keyword::Arc: ReadArcEntity(c); break;
        case Keyword::Circle: ReadCircleEntity(c); break;
        case Keyword::Text: ReadTextEntity(c); break;
        case Keyword::Point: ReadPointEntity(c); break;
        case Keyword::Solid: ReadSolidEntity(c); break;
        case Keyword::Polyline: ReadPolylineEntity(c); break;
        case Keyword::Insert: SkipEntity(c); break;
        case Keyword::EndSec: KeepDrawingExtents(c); return;
        default:  // an entity the map does not draw (3DFACE, LWPOLYLINE ...): up to the next "0"
            while (!c.eof() && c.ReadToken() != Keyword::Code0) {
            }
            break;
        }
    }
}

}  // namespace kestrin
