#pragma once
// The one read of a record that a report of one sample makes: the record's bytes, whole, from
// which its header and every value are taken.
#include <string>

#include "database/RecordView.h"
#include "database/SampleRecord.h"
#include "reports/ReportOutput.h"

namespace tembrel {

class ReportRecord {
public:
    // Reads record n of the open database whole; false, after "<the procedure's prefix>record n
    // cannot be read", when the file does not hold it whole or the read fails.
    bool Read(int n, const ReportProcedure& procedure);

    int Number() const { return n_; }
    std::string_view Bytes() const { return bytes_; }
    RecordView View() const { return RecordView(n_, bytes_, layout_); }
    SampleHeader Header() const { return DecodeHeader(bytes_.data()); }

private:
    int n_ = 0;
    std::string bytes_;
    RecordLayout layout_;
};

}  // namespace tembrel
