#include "reports/ReportRecord.h"

#include <algorithm>

#include "base/NumberText.h"
#include "database/DatabaseState.h"

namespace tembrel {

bool ReportRecord::Read(int n, const ReportProcedure& procedure) {
    const DatabaseState& db = Database();
    n_ = n;
    layout_ = RecordLayout::OfOpenDatabase();
    bytes_.assign(static_cast<std::size_t>(std::max(db.RecordLength(), 0)), '\0');
    std::string error;
    const std::size_t got = n >= 1 && !bytes_.empty()
                                ? db.DatabaseFile.Read(static_cast<std::uint64_t>(n - 1) * bytes_.size(),
                                                       bytes_.data(), bytes_.size(), &error)
                                : 0;
    if (!bytes_.empty() && bytes_.size() >= static_cast<std::size_t>(HeaderLength) && got == bytes_.size()) return true;
    ReportFailure(procedure, "record " + PlainNumberText(static_cast<long long>(n)) + " cannot be read" +
                                 (error.empty() ? "" : ": " + error));
    return false;
}

}  // namespace tembrel
