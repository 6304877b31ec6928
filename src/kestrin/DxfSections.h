#pragma once
// The sections of a drawing: the dispatch after "0" "SECTION", the HEADER (drawing extents), the
// TABLES (layers) and the layer-colour lookup. The ENTITIES section is DxfEntityReaders.
#include "DxfConversion.h"

namespace kestrin {

// Called after "0" "SECTION"; returns after the section's "ENDSEC" or at the end of the file.
void ReadSection(DxfConversion& c);

// Gives the entity the colour of the first layer of its layer name (without regard to case),
// 0 when the layer table has no such layer.
void ResolveLayerColor(DxfConversion& c, DxfEntity& entity);

}  // namespace kestrin
