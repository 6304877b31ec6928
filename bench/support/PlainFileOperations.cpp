#include "PlainFileOperations.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace tembrel::bench {
namespace {

constexpr std::size_t Block = 1u << 20;

template <class Use>
std::int64_t readBlocks(const std::string& path, Use use) {
    std::vector<char> buffer(Block);
    std::int64_t bytes = 0;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    ssize_t got = 0;
    while ((got = ::read(fd, buffer.data(), buffer.size())) > 0) {
        use(buffer.data(), static_cast<std::size_t>(got));
        bytes += got;
    }
    ::close(fd);
    return bytes;
}

}  // namespace

std::int64_t SequentialRead(const std::string& path) {
    return readBlocks(path, [](const char* data, std::size_t) { asm volatile("" : : "r"(data) : "memory"); });
}

void MeasureSequentialRead(benchmark::State& state, const std::string& path) {
    std::int64_t bytes = 0;
    for (auto _ : state) bytes += SequentialRead(path);
    state.SetBytesProcessed(bytes);
}

std::string ReadAll(const std::string& path) {
    std::string bytes;
    readBlocks(path, [&bytes](const char* data, std::size_t n) { bytes.append(data, n); });
    return bytes;
}

void WriteAll(const std::string& path, const std::string& bytes, bool flush) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    for (std::size_t done = 0; done < bytes.size();) {
        ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put <= 0) break;
        done += static_cast<std::size_t>(put);
    }
    if (flush) ::fsync(fd);
    ::close(fd);
}

}  // namespace tembrel::bench
