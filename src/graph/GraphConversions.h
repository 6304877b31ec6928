#pragma once
// Copies between the live graph records and their stored forms, in either direction. Storing
// puts each text into its fixed width (blank-padded, cut when longer); restoring cuts each fixed
// text at its first NUL (a field never set holds NULs) and trims its blanks, so keywords, formats
// and font names compare as the user typed them.
#include <cstdint>
#include <string>

#include "graph/GraphRecords.h"
#include "graph/StoredGraphRecords.h"

namespace tembrel {

enum class AssignDirection : std::int16_t {
    Store = 0,    // live record into the stored one
    Restore = 1,  // stored record into the live one
};

// The state section of a stored graph (glyph axis included), not its X and Y axes, ion set or
// Schoeller list. CoordsStale, SlotFree and RedrawEnabled never pass; neither does entry 0 of
// the three glyph lists. A restored GlyphParamCount is kept within the lists' 0 to 10 entries,
// and a restored base-map path loses its trailing blanks and gets "/" for "\".
void Assign_Graphstate(GraphState& state, StoredGraphState& stored, AssignDirection direction);

void Assign_Axes(GraphAxis& axis, StoredAxis& stored, AssignDirection direction);

// Corners 1 to 3 of the ion set; entry 0 never passes.
void Assign_Ternary(IonSet& ions, StoredGraphState& stored, AssignDirection direction);

// The Schoeller list: 100 characters, restored untrimmed (cut at a NUL only).
void Assign_frmSchoellerParams(StoredGraphState& stored, std::string& text, AssignDirection direction);

// A symbol group is stored field for field; its legend is restored as stored, cut at a NUL.
StoredSymbolGroup StoreSymbolGroup(const SymbolGroup& group);
SymbolGroup RestoreSymbolGroup(const StoredSymbolGroup& stored);

StoredCurve StoreCurve(const Curve& curve);
Curve RestoreCurve(const StoredCurve& stored);

}  // namespace tembrel
