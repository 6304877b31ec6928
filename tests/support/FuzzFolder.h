#pragma once
// Where a fuzz entry writes its files: a RAM file system when the machine has one, since a fuzzer
// writes thousands of files a second and a disk would make it wait on each.
#include <unistd.h>

#include <string>

namespace tembrel::testing {

// A mkstemp or mkdtemp pattern for name: "/dev/shm/<name>-XXXXXX", or under /tmp without it.
inline std::string FuzzFilePattern(const char* name) {
    const char* base = ::access("/dev/shm", W_OK) == 0 ? "/dev/shm/" : "/tmp/";
    return std::string(base) + name + "-XXXXXX";
}

}  // namespace tembrel::testing
