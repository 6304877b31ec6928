#pragma once
// The ENTITIES section: each supported entity becomes a map record as soon as it ends (a
// polyline one record per segment), every entity widens the running extents, and the end of the
// section writes the extents file.
#include "DxfConversion.h"

namespace kestrin {

// Called after "2" "ENTITIES"; returns after "ENDSEC" or at the end of the file.
void ReadEntitiesSection(DxfConversion& c);

}  // namespace kestrin
