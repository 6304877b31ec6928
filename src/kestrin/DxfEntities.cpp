#include "DxfEntities.h"

#include <initializer_list>
#include <utility>

#include "DxfGroupWriter.h"
#include "MapFileWriter.h"

namespace kestrin {
namespace {

// The map file keeps a text's rotation in radians with pi taken as 3.141592.
constexpr double kPi = 3.141592;

// Numeric groups in the order given.
void WriteNumberGroups(std::string& out, std::initializer_list<std::pair<int, double>> groups) {
    for (const auto& [code, value] : groups) WriteDxfGroup(out, code, value);
}

void WriteCorners(std::string& out, const std::array<DxfCorner, 4>& corners) {
    for (int i = 0; i < 4; ++i) {
        const DxfCorner& k = corners[static_cast<std::size_t>(i)];
        WriteNumberGroups(out, {{10 + i, k.x}, {20 + i, k.y}, {30 + i, k.z}});
    }
}

// A face or solid record: the four corners in the order of their groups.
void WriteCornerRecord(MapFileWriter& out, MapRecord record, const std::array<DxfCorner, 4>& corners) {
    for (std::size_t i = 0; i < 4; ++i) {
        record.coordinates[3 * i] = corners[i].x;
        record.coordinates[3 * i + 1] = corners[i].y;
        record.coordinates[3 * i + 2] = corners[i].z;
    }
    out.Write(record);
}

}  // namespace

void DxfEntity::writeDxf(std::string& out) const {
    WriteDxfGroup(out, 8, layer);
    WriteDxfGroup(out, 62, colour);
}

void DxfEntity::writeBin(MapFileWriter&) const {}

MapRecord DxfEntity::BaseRecord(MapRecordKind kind) const {
    MapRecord record;
    record.kind = kind;
    record.colour = colour;
    return record;
}

void DxfLayer::writeDxf(std::string& out) const {
    WriteDxfGroup(out, 0, "LAYER");
    WriteDxfGroup(out, 2, layer);
    WriteDxfGroup(out, 70, flags);
    WriteDxfGroup(out, 62, colour);
    WriteDxfGroup(out, 6, linetype);
}

void DxfLine::writeDxf(std::string& out) const {
    WriteDxfGroup(out, 0, "LINE");
    DxfEntity::writeDxf(out);
    WriteNumberGroups(out, {{10, x1}, {20, y1}, {30, z1}, {11, x2}, {21, y2}, {31, z2}});
}

void DxfLine::writeBin(MapFileWriter& out) const {
    MapRecord record = BaseRecord(MapRecordKind::Line);
    record.coordinates = {x1, y1, z1, x2, y2, z2};
    out.Write(record);
}

void DxfArc::writeDxf(std::string& out) const {
    WriteDxfGroup(out, 0, "ARC");
    DxfEntity::writeDxf(out);
    WriteNumberGroups(out, {{10, x}, {20, y}, {30, z}, {40, radius}, {50, startAngle}, {51, endAngle}});
}

void DxfArc::writeBin(MapFileWriter& out) const {
    MapRecord record = BaseRecord(MapRecordKind::Arc);
    record.coordinates = {x, y, radius, startAngle, endAngle};
    out.Write(record);
}

void DxfCircle::writeBin(MapFileWriter& out) const {
    MapRecord record = BaseRecord(MapRecordKind::Circle);
    record.coordinates = {x, y, radius};
    out.Write(record);
}

void Dxf3DFace::writeDxf(std::string& out) const {
    WriteDxfGroup(out, 0, "3DFACE");
    DxfEntity::writeDxf(out);
    WriteCorners(out, corners);
    WriteDxfGroup(out, 70, 0);
}

void Dxf3DFace::writeBin(MapFileWriter& out) const { WriteCornerRecord(out, BaseRecord(MapRecordKind::Face), corners); }

void DxfText::writeBin(MapFileWriter& out) const {
    MapRecord record = BaseRecord(MapRecordKind::Text);
    record.coordinates = {x, y};
    record.text = text_;
    record.height = height;
    record.widthFactor = widthFactor;
    record.justification = justification;
    record.rotation = rotation * kPi / 180.0;
    out.Write(record);
}

void DxfSolid::writeDxf(std::string& out) const {
    WriteDxfGroup(out, 0, "SOLID");
    DxfEntity::writeDxf(out);
    WriteCorners(out, corners);
}

void DxfSolid::writeBin(MapFileWriter& out) const { WriteCornerRecord(out, BaseRecord(MapRecordKind::Solid), corners); }

void DxfPoint::writeBin(MapFileWriter& out) const {
    MapRecord record = BaseRecord(MapRecordKind::Point);
    record.coordinates = {x, y};
    out.Write(record);
}

}  // namespace kestrin
