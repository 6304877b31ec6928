#pragma once
// What one conversion keeps while it reads a drawing: the open drawing and map file, the layer
// table, the header extents, the running extents and the extents file's text once the ENTITIES
// section has ended. Every call of dxf_2_bin makes a fresh one, so no conversion inherits
// anything from the one before it.
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "DxfEntities.h"
#include "DxfKeywords.h"
#include "DxfLineReader.h"
#include "MapFileWriter.h"
#include "ObjList.h"

namespace kestrin {

// $EXTMIN or $EXTMAX of the HEADER section.
struct HeaderExtent {
    bool xGiven = false;
    bool yGiven = false;
    double x = -1.0;
    double y = -1.0;

    bool given() const { return xGiven && yGiven && std::isfinite(x) && std::isfinite(y); }
};

// The box of every point the entities reached so far. A coordinate that is not finite (the edge
// of a circle near the largest Double) widens nothing, so no extent ever becomes infinite.
struct DrawingExtents {
    double minX = 99999999.0;
    double minY = 99999999.0;
    double maxX = -99999999.0;
    double maxY = -99999999.0;

    void Widen(double x, double y) {
        if (std::isfinite(x)) {
            if (x <= minX) minX = x;
            if (x >= maxX) maxX = x;
        }
        if (std::isfinite(y)) {
            if (y <= minY) minY = y;
            if (y >= maxY) maxY = y;
        }
    }
};

// The LAYER table: the layers in table order, and the colour of the first layer of each name
// without regard to case, so that an entity's colour is found without walking the table.
class LayerTable {
public:
    void Add(std::unique_ptr<DxfLayer> layer);
    // The colour of the first layer of that name (ASCII letters compared without case), 0 when
    // the table has no such layer.
    std::int32_t ColourOf(std::string_view name);

private:
    static void LowerCase(std::string_view name, std::string& out);

    ObjList<DxfLayer> layers_;
    std::unordered_map<std::string, std::int32_t> colourByName_;
    std::string key_;  // reused for every lookup
};

struct DxfConversion {
    DxfConversion(DxfLineReader& drawing, MapFileWriter& mapFile) : reader(drawing), map(mapFile) {}

    // The next line as a keyword.
    Keyword ReadToken() { return LookupToken(reader.ReadDxfLine()); }
    // The next line as a value.
    std::string_view ReadValue() { return reader.ReadDxfLine(); }
    bool eof() const { return reader.eof(); }

    DxfLineReader& reader;
    MapFileWriter& map;
    LayerTable layers;
    HeaderExtent extMin;
    HeaderExtent extMax;
    DrawingExtents extents;
    // The extents file as the last ENTITIES section left it; written when the conversion ends.
    std::optional<std::string> extentsText;
};

}  // namespace kestrin
