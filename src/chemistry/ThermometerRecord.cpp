#include "chemistry/ThermometerRecord.h"

#include <algorithm>
#include <cmath>

#include "base/NumberText.h"

namespace tembrel {
namespace {

// A fixed-length text as the record holds it: cut to its width or padded with blanks.
std::string Fixed(std::string_view text, size_t width) {
    std::string fixed(text.substr(0, width));
    fixed.resize(width, ' ');
    return fixed;
}

// 0 for a value no Long holds: the conversion itself would be undefined for it.
std::int32_t RoundedLong(float value) {
    if (!(std::fabs(value) < 2147483647.0f)) return 0;
    return static_cast<std::int32_t>(RoundHalfEven(value));
}

bool finite(float value) { return std::isfinite(value); }

std::string StoredText(std::string_view text) { return TrimBlanks(CutAtNul(text)); }

}  // namespace

ThermometerRecord ThermometerToRecord(const cThermometer& t) {
    ThermometerRecord r;
    r.active = t.mActive ? -1 : 0;
    r.shortName = Fixed(t.mShortName, ShortNameWidth);
    r.name = Fixed(t.mName, NameWidth);
    r.reference = Fixed(t.mRef, ReferenceWidth);
    r.range = Fixed(t.mRange, RangeWidth);
    r.X = t.mX;
    r.Y = t.mY;
    r.plus = static_cast<std::int16_t>(t.mPlus);
    r.par1 = t.mPar1;
    r.par2 = t.mPar2;
    r.N1Rounded = RoundedLong(t.mN1);
    r.N2Rounded = RoundedLong(t.mN2);
    r.N1 = t.mN1;
    r.N2 = t.mN2;
    r.type = static_cast<std::int16_t>(t.mType);
    return r;
}

void WriteThermometerRecord(ByteWriter& out, const ThermometerRecord& r) {
    out.Integer(r.active);
    out.Fixed(r.shortName, ShortNameWidth);
    out.Fixed(r.name, NameWidth);
    out.Fixed(r.reference, ReferenceWidth);
    out.Fixed(r.range, RangeWidth);
    out.Single(r.X);
    out.Single(r.Y);
    out.Integer(r.plus);
    out.Counted(r.par1);
    out.Counted(r.par2);
    out.Long(r.N1Rounded);
    out.Long(r.N2Rounded);
    out.Single(r.N1);
    out.Single(r.N2);
    out.Integer(r.type);
}

bool ReadThermometerRecord(ByteReader& in, ThermometerRecord& r) {
    ThermometerRecord read;
    read.active = in.Integer();
    read.shortName = in.Fixed(ShortNameWidth);
    read.name = in.Fixed(NameWidth);
    read.reference = in.Fixed(ReferenceWidth);
    read.range = in.Fixed(RangeWidth);
    read.X = in.Single();
    read.Y = in.Single();
    read.plus = in.Integer();
    read.par1 = in.Counted();
    read.par2 = in.Counted();
    read.N1Rounded = in.Long();
    read.N2Rounded = in.Long();
    read.N1 = in.Single();
    read.N2 = in.Single();
    read.type = in.Integer();
    if (!in.ok()) return false;
    if (!finite(read.X) || !finite(read.Y) || !finite(read.N1) || !finite(read.N2)) return false;
    r = std::move(read);
    return true;
}

void AddStoredThermometer(cThermometers& list, const ThermometerRecord& r) {
    const std::string shortName = StoredText(r.shortName);
    list.Add(r.active != 0, r.type, shortName, StoredText(r.name), StoredText(r.range), StoredText(r.reference), r.X,
             r.Y, r.plus, StoredText(r.par1), StoredText(r.par2), r.N1, r.N2, shortName);
}

void WriteThermometerList(ByteWriter& out, const cThermometers& list) {
    const int count = std::min(list.Count(), MaxThermometerCount);
    out.Integer(static_cast<std::int16_t>(count));
    for (int position = 1; position <= count; ++position)
        WriteThermometerRecord(out, ThermometerToRecord(*list.Item(position)));
}

bool ReadThermometerList(ByteReader& in, cThermometers& list) {
    list.Clear();
    const int count = in.Integer();
    if (!in.ok() || count < 0 || count > MaxThermometerCount) return false;
    for (int i = 0; i < count; ++i) {
        ThermometerRecord record;
        if (!ReadThermometerRecord(in, record)) {
            list.Clear();
            return false;
        }
        AddStoredThermometer(list, record);
    }
    return true;
}

}  // namespace tembrel
