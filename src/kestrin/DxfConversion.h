#pragma once
// What one conversion keeps while it reads a drawing: the open drawing and map file, the layer
// table, the header extents and the running extents. Every call of dxf_2_bin makes a fresh one,
// so no conversion inherits anything from the one before it.
#include <cstdint>
#include <string>
#include <string_view>

#include "DxfEntities.h"
#include "DxfKeywords.h"
#include "DxfLineReader.h"
#include "MapFileWriter.h"
#include "ObjList.h"

namespace kestrin {

// $EXTMIN or $EXTMAX of the HEADER section.
struct HeaderExtent {
    bool given = false;
    double x = -1.0;
    double y = -1.0;
};

// The box of every point the entities reached so far.
struct DrawingExtents {
    double minX = 99999999.0;
    double minY = 99999999.0;
    double maxX = -99999999.0;
    double maxY = -99999999.0;

    void Widen(double x, double y) {
        if (x <= minX) minX = x;
        if (x >= maxX) maxX = x;
        if (y <= minY) minY = y;
        if (y >= maxY) maxY = y;
    }
};

struct DxfConversion {
    DxfConversion(DxfLineReader& drawing, MapFileWriter& mapFile, std::string extents)
        : reader(drawing), map(mapFile), extentsPath(std::move(extents)) {}

    // The next line as a keyword.
    Keyword ReadToken() { return LookupToken(reader.ReadDxfLine()); }
    // The next line as a value.
    std::string_view ReadValue() { return reader.ReadDxfLine(); }
    bool eof() const { return reader.eof(); }

    DxfLineReader& reader;
    MapFileWriter& map;
    std::string extentsPath;
    ObjList<DxfLayer> layers;
    HeaderExtent extMin;
    HeaderExtent extMax;
    DrawingExtents extents;
};

}  // namespace kestrin
