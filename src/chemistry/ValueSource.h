#pragma once
// Fillvalue of one code in one unit over many records, for the passes that read a record once
// and take several values out of its bytes (the diagrams' point tables): what does not change
// from record to record (the kind of code, its unit factor) is worked out once, so a stored value
// costs a decode and a multiplication. Codes whose value is computed from others (calculated
// quantities, geothermometers, expressions) go through Fillvalue itself.
#include "database/RecordView.h"

namespace tembrel {

class ValueSource {
public:
    // No value for any record.
    ValueSource() = default;
    // The code in the unit, resolved against the open database.
    ValueSource(int code, int unitCode);

    int Code() const { return code_; }
    // Fillvalue(record.Number(), code, unit) of the record in view: -999 when it has none.
    float Of(const RecordView& record) const;

private:
    enum class Kind { None, Stored, StoredByDensity, Date, Index, Computed };
    Kind kind_ = Kind::None;
    int code_ = 0;
    int unit_ = 0;
    float factor_ = 1;
};

}  // namespace tembrel
