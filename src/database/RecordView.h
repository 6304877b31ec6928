#pragma once
// One record's bytes read as the values they hold, for a caller that needs many values of a
// record: the record is read once (or comes in a block, see RecordBlocks) and every value is
// taken from memory with Element's rule, without a read of the file per value.
#include <cstring>
#include <string>
#include <string_view>

#include "database/SampleRecord.h"

namespace tembrel {

// What reading values out of a record's bytes needs of the open database, taken once for a pass
// over many records.
struct RecordLayout {
    int FirstValueParameter = 1;
    int ParameterCount = 0;
    bool UseApproximate = false;
    static RecordLayout OfOpenDatabase();
};

class RecordView {
public:
    // Record n's bytes: its RecordLength bytes, or as many as a file cut short holds.
    RecordView(int n, std::string_view bytes, const RecordLayout& layout) : n_(n), bytes_(bytes), layout_(&layout) {}

    int Number() const { return n_; }
    std::string_view Bytes() const { return bytes_; }
    // Whether the bytes hold the whole header.
    bool HasHeader() const { return bytes_.size() >= static_cast<std::size_t>(HeaderLength); }
    // Element(n, code): the stored value; -999 when missing or qualified while the approximate-
    // values switch is off; -999999 for a code outside the value codes or a slot the bytes do not
    // hold whole.
    float Element(int code) const {
        if (code < layout_->FirstValueParameter || code > layout_->ParameterCount) return OutsideValue;
        const std::size_t at = HeaderLength + static_cast<std::size_t>(code - layout_->FirstValueParameter) * SlotLength;
        if (at + SlotLength > bytes_.size()) return OutsideValue;
        ValueSlot slot;
        slot.Qualifier = static_cast<std::uint8_t>(bytes_[at]);
        std::memcpy(&slot.Value, bytes_.data() + at + 1, sizeof slot.Value);  // little-endian, as the file
        return SlotValue(slot, layout_->UseApproximate);
    }
    // getPar: the slot as stored; a fresh slot when the bytes do not hold it.
    ValueSlot Slot(int code) const;
    // The header's DATE, or -99999 when the bytes do not hold the header.
    double Date() const;

private:
    int n_;
    std::string_view bytes_;
    const RecordLayout* layout_;
};

// Record n of the open database read with one read, for a calculation on one record: its whole
// bytes, or as many as a file cut short holds (none for a record outside the file).
class RecordRead {
public:
    RecordRead(int n, const RecordLayout& layout);
    const RecordView& View() const { return view_; }

private:
    std::string bytes_;
    RecordView view_;
};

}  // namespace tembrel
