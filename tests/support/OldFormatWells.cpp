#include "OldFormatWells.h"

#include "TempFolder.h"
#include "base/ByteCodec.h"

namespace tembrel::testing {

std::string OldRecordBytes(const OldRecord& r) {
    ByteWriter w;
    w.Fixed(r.site, 30);
    w.Fixed(r.location, 30);
    w.Fixed(r.date, 8);
    w.Fixed(r.geology, 10);
    w.Fixed(r.lithology, 20);
    w.Fixed(r.reference, 30);
    w.Fixed(r.project, 10);
    w.Fixed(r.sampleId, 10);
    w.Fixed(r.wtype, 20);
    w.Fixed(r.comment, 40);
    w.Integer(r.status);
    w.Integer(r.index);
    for (int slot = 0; slot < 10; ++slot) {
        w.Byte(slot == 1 ? 1 : 0);
        w.Single(slot == 0 ? r.firstValue : static_cast<float>(slot * 1.5));
    }
    return w.take();
}

OldRecord Dated(const std::string& site, const std::string& date) {
    OldRecord r;
    r.site = site;
    r.date = date;
    return r;
}

std::string OldDatabaseBytes(const std::vector<OldRecord>& records) {
    std::string data;
    for (std::size_t k = 0; k < records.size(); ++k) {
        OldRecord r = records[k];
        if (r.index == 0) r.index = static_cast<std::int16_t>(k + 1);
        data += OldRecordBytes(r);
    }
    return data;
}

std::string OldWellsTemplate(const std::string& beforeVersion) {
    std::string mask = ReadFileBytes(Fixture("database_file/wells.MSK"));
    mask.replace(0, mask.find('\n'), "VERSION 3.5\r");
    mask.insert(0, beforeVersion);
    return mask;
}

}  // namespace tembrel::testing
