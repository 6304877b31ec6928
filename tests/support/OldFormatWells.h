#pragma once
// Databases of the old format (template version 3.5) for the conversion: records laid out as the
// old program wrote them, and the wells template marked with the old version.
#include <cstdint>
#include <string>
#include <vector>

namespace tembrel::testing {

struct OldRecord {
    std::string site, location, date, geology, lithology, reference, project, sampleId, wtype, comment;
    std::int16_t status = 0;
    std::int16_t index = 0;  // 0: its position in the file, as the program wrote it
    float firstValue = -999;
};

// The old header, field by field as the layout gives it: texts of 30, 30, 8, 10, 20, 30, 10,
// 10, 20 and 40 characters, then status and DBINDEX as Integers; ten value slots follow.
std::string OldRecordBytes(const OldRecord& r);

OldRecord Dated(const std::string& site, const std::string& date);

// The records one after the other, each without an index of its own given its position.
std::string OldDatabaseBytes(const std::vector<OldRecord>& records);

// The wells template (tests/fixtures/database_file/wells.MSK) with "VERSION 3.5" as its first
// line, after beforeVersion.
std::string OldWellsTemplate(const std::string& beforeVersion = "");

}  // namespace tembrel::testing
