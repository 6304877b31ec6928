#include "database/SampleRecord.h"

#include <cmath>

#include "base/ByteCodec.h"
#include "base/NumberText.h"

namespace tembrel {
namespace {

template <std::size_t N>
void putText(std::string& out, int offset, const FixedField<N>& text) {
    std::memcpy(out.data() + offset, text.bytes.data(), N);
}

template <std::size_t N>
void getText(const char* in, int offset, FixedField<N>& text) {
    std::memcpy(text.bytes.data(), in + offset, N);
}

}  // namespace

HeaderBytes EncodeHeader(const SampleHeader& h) {
    namespace at = header_offset;
    std::string out(HeaderLength, ' ');
    putText(out, at::SITE, h.SITE);
    putText(out, at::Location, h.Location);
    PutDouble(out, at::DATE, h.DATE);
    PutDouble(out, at::TIME, h.TIME);
    putText(out, at::GEOLOGY, h.GEOLOGY);
    putText(out, at::LITHOLOGY, h.LITHOLOGY);
    putText(out, at::REFERENCE, h.REFERENCE);
    putText(out, at::PROJECT, h.PROJECT);
    putText(out, at::SAMPLEID, h.SAMPLEID);
    putText(out, at::WTYPE, h.WTYPE);
    putText(out, at::COMMENT, h.COMMENT);
    PutInteger(out, at::Status, h.Status);
    PutInteger(out, at::DBINDEX, h.DBINDEX);
    HeaderBytes bytes;
    std::memcpy(bytes.data(), out.data(), HeaderLength);
    return bytes;
}

SampleHeader DecodeHeader(const char* in) {
    namespace at = header_offset;
    std::string_view all(in, HeaderLength);
    SampleHeader h;
    getText(in, at::SITE, h.SITE);
    getText(in, at::Location, h.Location);
    h.DATE = GetDouble(all, at::DATE);
    h.TIME = GetDouble(all, at::TIME);
    getText(in, at::GEOLOGY, h.GEOLOGY);
    getText(in, at::LITHOLOGY, h.LITHOLOGY);
    getText(in, at::REFERENCE, h.REFERENCE);
    getText(in, at::PROJECT, h.PROJECT);
    getText(in, at::SAMPLEID, h.SAMPLEID);
    getText(in, at::WTYPE, h.WTYPE);
    getText(in, at::COMMENT, h.COMMENT);
    h.Status = GetInteger(all, at::Status);
    h.DBINDEX = GetInteger(all, at::DBINDEX);
    return h;
}

ValueSlot DecodeSlot(const char* in) {
    ValueSlot slot;
    slot.Qualifier = static_cast<std::uint8_t>(in[0]);
    slot.Value = GetSingle(std::string_view(in, SlotLength), 1);
    // No program writes a value that is not finite: such bytes are damage, and a NaN or an
    // infinity would pass every range check of the calculations. They read as no value.
    if (!std::isfinite(slot.Value)) slot.Value = MissingValue;
    return slot;
}

std::string EncodeFreshRecord(const SampleHeader& header, int slotCount) {
    std::string record;
    record.reserve(HeaderLength + static_cast<std::size_t>(slotCount) * SlotLength);
    HeaderBytes h = EncodeHeader(header);
    record.append(h.data(), h.size());
    SlotBytes fresh = EncodeSlot(ValueSlot{});
    for (int i = 0; i < slotCount; ++i) record.append(fresh.data(), fresh.size());
    return record;
}

bool IsKnownStatus(std::int16_t status) { return status == DeletedStatus || (status >= -1 && status <= 2); }

std::string SelfDescriptionProblem(long long n, std::int16_t status, std::int16_t index) {
    // Asked of every record at every opening: the text is made only for a record that has one.
    if (index == n && IsKnownStatus(status)) return {};
    const std::string record = "record " + PlainNumberText(n);
    if (index != n) return record + " gives " + PlainNumberText(static_cast<long long>(index)) + " as its number";
    return record + " has the status " + PlainNumberText(static_cast<long long>(status)) +
           ", which the program never writes";
}

void AppendRecord(std::string& bytes, const SampleHeader& header, const std::vector<ValueSlot>& slots) {
    const HeaderBytes h = EncodeHeader(header);
    bytes.append(h.data(), h.size());
    for (const ValueSlot& slot : slots) {
        const SlotBytes s = EncodeSlot(slot);
        bytes.append(s.data(), s.size());
    }
}

}  // namespace tembrel
