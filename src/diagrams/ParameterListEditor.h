#pragma once
// An ordered list of parameter names as the options windows edit it (pie sectors, radial spokes,
// Stiff rows, the Schoeller columns, the map's glyphs): each entry may carry a fill pattern and a
// colour that move with it. "+" adds a typed name, checked or not as the dialog wants; a drop
// from the floating parameter list appends without a check; "-" and the Delete key remove the
// selected entry; up and down swap it with its neighbour. A list may be capped at the number of
// entries its graph's tables hold.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

struct ListEntry {
    std::string Name;
    int Pattern = 0;           // 0 .. 7, the fill-style numbering of the drawing layer
    std::int32_t Color = 0xFFFFFF;  // an RGB Long, red in the low byte
    bool operator==(const ListEntry&) const = default;
};

// What an edit did: Refused with the reason (and a beep) when the list was left as it was for a
// cause the user must hear; a move at an end is no refusal, merely no change.
struct ListEditResult {
    bool Changed = false;
    bool Refused = false;
    std::string Reason;
};

// The key code of Delete, as key events carry it.
inline constexpr int DeleteKeyCode = 46;

class ParameterListEditor {
public:
    enum class AddCheck { None, ValidPar };
    // limit 0: no cap.
    explicit ParameterListEditor(AddCheck check = AddCheck::None, int limit = 0) : check_(check), limit_(limit) {}

    const std::vector<ListEntry>& Entries() const { return entries_; }
    std::vector<std::string> Names() const;
    int Count() const { return static_cast<int>(entries_.size()); }
    bool Empty() const { return entries_.empty(); }
    int Limit() const { return limit_; }
    // The selected position from 0, -1 for none.
    int Selected() const { return selected_; }
    void Select(int position);

    // The list as a graph or a defaults record gives it; the first entry selected.
    void Assign(std::vector<ListEntry> entries);
    void Clear() { Assign({}); }

    // "+": the typed name (trimmed) appended with the given style, after the check the list was
    // made with; an empty name is no entry. The new entry is not selected, so "+" several times
    // keeps the style frame on the entry being styled.
    ListEditResult Add(std::string_view typed, int pattern = 0, std::int32_t color = 0xFFFFFF);
    // A drop: the dragged name (trimmed) appended without a check.
    ListEditResult Drop(std::string_view dragged, int pattern = 0, std::int32_t color = 0xFFFFFF);
    // "-": the selected entry goes with its style; the entry that takes its place is selected.
    bool Remove();
    // A key in the list: Delete removes; true when the key was the list's.
    bool KeyDown(int keyCode);
    // The selected entry swapped with the one before (after) it, and still selected; nothing at
    // the ends or without a selection.
    bool MoveUp();
    bool MoveDown();
    // The selected entry's style; nothing without a selection.
    bool SetPattern(int pattern);
    bool SetColor(std::int32_t color);

    bool operator==(const ParameterListEditor&) const = default;

private:
    ListEditResult append(std::string name, int pattern, std::int32_t color);
    bool swapWith(int other);

    AddCheck check_;
    int limit_;
    std::vector<ListEntry> entries_;
    int selected_ = -1;
};

}  // namespace tembrel
