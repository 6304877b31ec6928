#include "chemistry/ValueSource.h"

#include <cmath>

#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "database/DatabaseState.h"
#include "database/UnitFactor.h"

namespace tembrel {

ValueSource::ValueSource(int code, int unitCode) : code_(code), unit_(unitCode) {
    const DatabaseState& db = Database();
    const WellKnownCodeSet& known = Chemistry().WellKnownCodes;
    if (code <= 0) return;
    if (code == known.DBINDEX) {
        kind_ = Kind::Index;
    } else if (code == known.DATE) {
        kind_ = Kind::Date;
    } else if (code >= 1 && code <= db.ParameterCount) {
        if (!db.IsValueCode(code)) return;
        // A value in ppm is converted with the record's own density.
        if (unitCode == unit::Ppm && code >= db.ParameterGroups[2].First) kind_ = Kind::StoredByDensity;
        else if (getFactor(unit::MgPerL, unitCode, code, factor_, 0)) kind_ = Kind::Stored;
    } else if (code != known.WTYPE && code != known.COMMENT && CodeBeyondTemplate(code)) {
        kind_ = Kind::Computed;
    }
}

float ValueSource::Of(const RecordView& record) const {
    const int n = record.Number();
    if (n <= 0) return MissingValue;
    switch (kind_) {
    case Kind::None: return MissingValue;
    case Kind::Index: return static_cast<float>(n);
    case Kind::Date: return record.HasHeader() ? static_cast<float>(std::floor(record.Date())) : MissingValue;
    case Kind::Stored: {
        const float v = record.Element(code_);
        return v <= -998 ? MissingValue : v * factor_;
    }
    case Kind::StoredByDensity: {
        const float v = record.Element(code_);
        float factor = 1;
        if (v <= -998 || !getFactor(unit::MgPerL, unit_, code_, factor, n)) return MissingValue;
        return v * factor;
    }
    case Kind::Computed: {
        float v = MissingValue;
        return Fillvalue(n, code_, unit_, v) ? v : MissingValue;
    }
    }
    return MissingValue;
}

}  // namespace tembrel
