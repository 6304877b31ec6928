#include "database/RecordView.h"

#include "base/ByteCodec.h"
#include "database/DatabaseState.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

// The offset of code's slot in the record, or none when the bytes do not hold it whole.
bool slotAt(int code, const RecordLayout& layout, std::string_view bytes, std::size_t& at) {
    if (code < layout.FirstValueParameter || code > layout.ParameterCount) return false;
    at = HeaderLength + static_cast<std::size_t>(code - layout.FirstValueParameter) * SlotLength;
    return at + SlotLength <= bytes.size();
}

}  // namespace

RecordLayout RecordLayout::OfOpenDatabase() {
    const DatabaseState& db = Database();
    return {db.FirstValueParameter, db.ParameterCount, db.UseApproximate};
}

ValueSlot RecordView::Slot(int code) const {
    std::size_t at = 0;
    if (!slotAt(code, *layout_, bytes_, at)) return {};
    return DecodeSlot(bytes_.data() + at);
}

RecordRead::RecordRead(int n, const RecordLayout& layout) : view_(n, {}, layout) {
    const DatabaseState& db = Database();
    if (n < 1) return;
    bytes_.resize(static_cast<std::size_t>(db.RecordLength()));
    std::string error;
    const std::uint64_t offset = static_cast<std::uint64_t>(n - 1) * bytes_.size();
    bytes_.resize(db.DatabaseFile.Read(offset, bytes_.data(), bytes_.size(), &error));
    // A failed read is told as a failed read of the values would be.
    if (!error.empty()) ShowError("Function", "Element", error);
    view_ = RecordView(n, bytes_, layout);
}

double RecordView::Date() const { return HasHeader() ? GetDouble(bytes_, header_offset::DATE) : MissingDate; }

}  // namespace tembrel
