#pragma once
// One class per kind of DXF object the conversion keeps. Each writes itself as a record of the
// map file (writeBin, what the conversion uses) and as DXF groups (writeDxf).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "MapFileFormat.h"

namespace kestrin {

class MapFileWriter;

class DxfEntity {
public:
    DxfEntity() = default;
    virtual ~DxfEntity() = default;

    // Base: group 8 (layer) and group 62 (colour).
    virtual void writeDxf(std::string& out) const;
    // Base: no record. Only the drawing elements have a kind that the map file knows; a record
    // of kind -1 would leave the rest of the file unreadable.
    virtual void writeBin(MapFileWriter& out) const;

    std::string layer = "0";
    std::int32_t colour = 0;

protected:
    DxfEntity(const DxfEntity&) = default;
    DxfEntity& operator=(const DxfEntity&) = default;
    MapRecord BaseRecord(MapRecordKind kind) const;
};

class DxfVertex : public DxfEntity {
public:
    DxfVertex() = default;
    DxfVertex(const DxfVertex&) = default;
    DxfVertex& operator=(const DxfVertex&) = default;

    double x = 0.0, y = 0.0, z = 0.0;
};

class DxfLayer : public DxfEntity {
public:
    void writeDxf(std::string& out) const override;

    std::int32_t flags = 1;
    std::string linetype = "CONTINUOUS";
};

class DxfLine : public DxfEntity {
public:
    void writeDxf(std::string& out) const override;
    void writeBin(MapFileWriter& out) const override;

    double x1 = -1.0, y1 = -1.0, z1 = -1.0;
    double x2 = -1.0, y2 = -1.0, z2 = -1.0;
};

class DxfArc : public DxfEntity {
public:
    void writeDxf(std::string& out) const override;
    void writeBin(MapFileWriter& out) const override;

    double x = -1.0, y = -1.0, z = 0.0;
    double radius = -1.0;
    double startAngle = -1.0, endAngle = -1.0;  // degrees
};

class DxfCircle : public DxfEntity {
public:
    void writeBin(MapFileWriter& out) const override;

    double x = -1.0, y = -1.0, z = 0.0;
    double radius = -1.0;
};

struct DxfCorner {
    double x = 0.0, y = 0.0, z = 0.0;
};

class Dxf3DFace : public DxfEntity {
public:
    void writeDxf(std::string& out) const override;
    void writeBin(MapFileWriter& out) const override;

    std::array<DxfCorner, 4> corners{};
};

class DxfText : public DxfEntity {
public:
    void writeBin(MapFileWriter& out) const override;

    // Replaces any earlier text.
    void setText(std::string_view value) { text_ = std::string(value); }
    const std::optional<std::string>& text() const { return text_; }
    // The n of the map record: the text's length with its NUL, 0 without a text.
    std::int32_t textLength() const { return text_ ? static_cast<std::int32_t>(text_->size() + 1) : 0; }

    double x = -1.0, y = -1.0, z = -1.0;
    double height = 1.0;
    double widthFactor = 1.0;
    std::int32_t justification = 0;
    double rotation = 0.0;  // degrees

private:
    std::optional<std::string> text_;
};

class DxfSolid : public DxfEntity {
public:
    void writeDxf(std::string& out) const override;
    void writeBin(MapFileWriter& out) const override;

    std::array<DxfCorner, 4> corners{};
};

class DxfPoint : public DxfEntity {
public:
    void writeBin(MapFileWriter& out) const override;

    double x = -1.0, y = -1.0, z = 0.0;
};

}  // namespace kestrin
