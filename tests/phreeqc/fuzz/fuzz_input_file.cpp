// PHREEQC input files of any bytes attached to the builder: reading one never crashes, and every
// solution it finds has a name of its own word and a number within the Integer range.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFolder.h"
#include "phreeqc/InputFile.h"

namespace {

void check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string pattern = tembrel::testing::FuzzFilePattern("fuzz-phreeqc-input");
    char* path = pattern.data();
    const int fd = mkstemp(path);
    if (fd < 0) return 0;
    size_t done = 0;
    while (done < size) {
        const ssize_t put = write(fd, data + done, size - done);
        if (put <= 0) break;
        done += static_cast<size_t>(put);
    }
    close(fd);
    tembrel::SolutionList list;
    tembrel::OpenFile(path, list);
    unlink(path);
    for (int i = 1; i <= list.Count(); ++i) {
        const tembrel::SolutionEntry& e = list.Entry(i);
        check(e.name.rfind("Solution ", 0) == 0 && e.name.size() > 9);
        check(e.number >= -32767 && e.number <= 32767);
        check(e.saved == 0);
    }
    return 0;
}
