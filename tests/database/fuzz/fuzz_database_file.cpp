// Database files of any bytes under a template of any size: opening, reading every header and
// value, converting and appending never crash and never read outside the file.
//
// Input: one byte for the number of stored parameters, one for the approximate-values switch,
// then the database file.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFolder.h"
#include "SyntheticTemplate.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "database/SampleText.h"
#include "database/UnitFactor.h"

namespace {

using namespace tembrel;

void readEverything() {
    int count = RecordCount();
    const DatabaseState& db = Database();
    for (int n = 0; n <= count + 1 && n < 300; ++n) {
        SampleHeader h;
        GetHeader(n, h);
        DefaultSampleTitle(h);
        GetSampleID(n);
        for (int code = -1; code <= db.ParameterCount + 4; ++code) {
            Element(n, code);
            ValueSlot slot;
            getPar(n, code, slot);
            for (int u = 1; u <= 6; ++u) {
                float f = 1;
                getFactor(u, 1, code, f, n);
            }
            GetCellString(h, n, code, 2);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    ResetDatabaseState();
    ResetRecordsState();
    tembrel::testing::UseSyntheticTemplate(data[0] % 64);
    Database().UseApproximate = data[1] & 1;
    std::string pattern = tembrel::testing::FuzzFilePattern("fuzz-database");
    char* path = pattern.data();
    int fd = mkstemp(path);
    if (fd < 0) return 0;
    const char* bytes = reinterpret_cast<const char*>(data + 2);
    size_t left = size - 2;
    while (left > 0) {
        ssize_t put = write(fd, bytes, left);
        if (put <= 0) break;
        bytes += put;
        left -= static_cast<size_t>(put);
    }
    close(fd);
    if (OpenDatabaseFile(path)) {
        InitIndArr();
        readEverything();
        SampleHeader h;
        int n = 0;
        if (NewRecord(h, n)) {
            ValueSlot slot{1, 2.5f};
            SaveElement(n, Database().FirstValueParameter, unit::MeqPerL, slot);
            SaveHeader(n, h);
        }
        readEverything();
    }
    ResetDatabaseState();
    ResetRecordsState();
    unlink(path);
    return 0;
}
