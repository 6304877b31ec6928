#pragma once
// The map file: the drawing records that kestrin writes beside a DXF drawing and that the Map
// diagram draws as its base map. The converter writes with AppendMapRecord and the program reads
// with ReadMapRecord, both from this one header, so writer and reader cannot drift apart.
// Header-only and standard C++ only: the program includes it without linking the library.
//
// The file has no header, no count and no trailer: record after record to its end. A record is
// Int32 kind, Int32 colour and a payload by kind; all numbers are little-endian, Int32 a 32-bit
// signed integer, Double an IEEE 754 number of 8 bytes.
//
//   kind        payload                                                       record bytes
//   0 line      x1, y1, z1, x2, y2, z2                                        56
//   1 arc       centre x, centre y, radius, start angle, end angle (degrees)  48
//   2 circle    centre x, centre y, radius                                    32
//   3 face      corners 1 to 4, each x, y, z                                  104
//   4 text      x, y; Int32 n; n bytes (text and its NUL, none when n = 0);   56 + n
//               height; width factor; Int32 justification; rotation (radians)
//   5 solid     corners 1 to 4, each x, y, z                                  104
//   6 point     x, y                                                          24
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrin {

enum class MapRecordKind : std::int32_t {
    Line = 0,
    Arc = 1,
    Circle = 2,
    Face = 3,
    Text = 4,
    Solid = 5,
    Point = 6,
};

// The Doubles of a record that stand right after its colour (for a text: x and y).
constexpr std::size_t CoordinateCount(MapRecordKind kind) {
    switch (kind) {
    case MapRecordKind::Line: return 6;
    case MapRecordKind::Arc: return 5;
    case MapRecordKind::Circle: return 3;
    case MapRecordKind::Face: return 12;
    case MapRecordKind::Text: return 2;
    case MapRecordKind::Solid: return 12;
    case MapRecordKind::Point: return 2;
    }
    return 0;
}

constexpr bool IsMapRecordKind(std::int32_t kind) { return kind >= 0 && kind <= 6; }

struct MapRecord {
    MapRecordKind kind = MapRecordKind::Line;
    std::int32_t colour = 0;
    // CoordinateCount(kind) values in file order; the rest stay 0.
    std::array<double, 12> coordinates{};
    // Text records only. No text is stored as n = 0; a text is stored with its NUL (n = size + 1).
    std::optional<std::string> text;
    double height = 1.0;
    double widthFactor = 1.0;
    std::int32_t justification = 0;
    double rotation = 0.0;  // radians
};

namespace map_bytes {

inline void PutInt32(std::string& out, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    const char bytes[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                           static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
    out.append(bytes, 4);
}

inline void PutDouble(std::string& out, double value) {
    const auto u = std::bit_cast<std::uint64_t>(value);
    char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>((u >> (8 * i)) & 0xFF);
    out.append(bytes, 8);
}

inline std::int32_t GetInt32(const char* p) {
    std::uint32_t u = 0;
    for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(p[i]);
    return static_cast<std::int32_t>(u);
}

inline double GetDouble(const char* p) {
    std::uint64_t u = 0;
    for (int i = 7; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(p[i]);
    return std::bit_cast<double>(u);
}

}  // namespace map_bytes

inline void AppendMapRecord(std::string& out, const MapRecord& record) {
    map_bytes::PutInt32(out, static_cast<std::int32_t>(record.kind));
    map_bytes::PutInt32(out, record.colour);
    const std::size_t count = CoordinateCount(record.kind);
    for (std::size_t i = 0; i < count; ++i) map_bytes::PutDouble(out, record.coordinates[i]);
    if (record.kind != MapRecordKind::Text) return;
    if (record.text) {
        map_bytes::PutInt32(out, static_cast<std::int32_t>(record.text->size() + 1));
        out.append(*record.text);
        out.push_back('\0');
    } else {
        map_bytes::PutInt32(out, 0);
    }
    map_bytes::PutDouble(out, record.height);
    map_bytes::PutDouble(out, record.widthFactor);
    map_bytes::PutInt32(out, record.justification);
    map_bytes::PutDouble(out, record.rotation);
}

enum class MapReadStatus {
    Record,   // one record decoded, offset moved past it
    End,      // offset stands at the end of the bytes
    Damaged,  // an unknown kind or a record cut short: nothing after it can be read
};

// Decodes the record at offset. The file has no lengths by which a bad record could be passed
// over, so a damaged record ends the reading; offset then stays where the record began.
inline MapReadStatus ReadMapRecord(std::string_view bytes, std::size_t& offset, MapRecord& record) {
    if (offset >= bytes.size()) return MapReadStatus::End;
    std::size_t pos = offset;
    auto available = [&](std::size_t n) { return bytes.size() - pos >= n; };
    const char* data = bytes.data();

    if (!available(8)) return MapReadStatus::Damaged;
    const std::int32_t kind = map_bytes::GetInt32(data + pos);
    if (!IsMapRecordKind(kind)) return MapReadStatus::Damaged;
    MapRecord r;
    r.kind = static_cast<MapRecordKind>(kind);
    r.colour = map_bytes::GetInt32(data + pos + 4);
    pos += 8;
    const std::size_t count = CoordinateCount(r.kind);
    if (!available(8 * count)) return MapReadStatus::Damaged;
    for (std::size_t i = 0; i < count; ++i, pos += 8) r.coordinates[i] = map_bytes::GetDouble(data + pos);

    if (r.kind == MapRecordKind::Text) {
        if (!available(4)) return MapReadStatus::Damaged;
        const std::int32_t n = map_bytes::GetInt32(data + pos);
        pos += 4;
        if (n < 0 || !available(static_cast<std::size_t>(n) + 28)) return MapReadStatus::Damaged;
        // The last of the n bytes is the text's NUL.
        if (n > 0) r.text = std::string(data + pos, static_cast<std::size_t>(n) - 1);
        pos += static_cast<std::size_t>(n);
        r.height = map_bytes::GetDouble(data + pos);
        r.widthFactor = map_bytes::GetDouble(data + pos + 8);
        r.justification = map_bytes::GetInt32(data + pos + 16);
        r.rotation = map_bytes::GetDouble(data + pos + 20);
        pos += 28;
    }
    record = std::move(r);
    offset = pos;
    return MapReadStatus::Record;
}

}  // namespace kestrin
