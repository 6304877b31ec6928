#include "Floors.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

namespace tembrel::bench {
namespace {

constexpr std::size_t Block = 1u << 20;

// The one buffer every floor reads through, touched once before the first timing.
std::vector<char>& buffer() {
    static std::vector<char> b(Block, 0);
    return b;
}

bool writeAll(int fd, const char* data, std::size_t n) {
    while (n > 0) {
        ssize_t put = ::write(fd, data, n);
        if (put <= 0) return false;
        data += put;
        n -= static_cast<std::size_t>(put);
    }
    return true;
}

std::int64_t copyInto(int from, int to) {
    std::vector<char>& b = buffer();
    std::int64_t bytes = 0;
    ssize_t got = 0;
    while ((got = ::read(from, b.data(), b.size())) > 0) {
        if (!writeAll(to, b.data(), static_cast<std::size_t>(got))) return -1;
        bytes += got;
    }
    return bytes;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

double parseLines(std::string_view text) {
    double sum = 0;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (!lineEnd) lineEnd = end;
        while (p < lineEnd) {
            while (p < lineEnd && (*p == ' ' || *p == '\t' || *p == '\r')) ++p;
            const char* field = p;
            while (p < lineEnd && *p != ' ' && *p != '\t' && *p != '\r') ++p;
            double value = 0;
            if (p > field && std::from_chars(field, p, value).ec == std::errc()) sum += value;
        }
        if (lineEnd == end) break;
        p = lineEnd + 1;
    }
    return sum;
}

}  // namespace

double DecodeValuesOfEveryRecord(const std::string& path, int recordLength, const std::vector<std::size_t>& offsets,
                                 int dateOffset) {
    static std::vector<char> records;
    const auto length = static_cast<std::size_t>(recordLength);
    records.resize(Block / length * length, 1);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    double sum = 0;
    ssize_t got = 0;
    while ((got = ::read(fd, records.data(), records.size())) > 0)
        for (const char* r = records.data(); r + length <= records.data() + got; r += length) {
            for (std::size_t at : offsets) {
                float v = 0;
                std::memcpy(&v, r + at, sizeof v);
                if (v > -998) sum += v;
            }
            if (dateOffset >= 0) {
                double d = 0;
                std::memcpy(&d, r + dateOffset, sizeof d);
                sum += d;
            }
        }
    ::close(fd);
    return sum;
}

std::int64_t SequentialRead(const std::string& path) {
    std::vector<char>& b = buffer();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    std::int64_t bytes = 0;
    ssize_t got = 0;
    while ((got = ::read(fd, b.data(), b.size())) > 0) bytes += got;
    ::close(fd);
    asm volatile("" : : "r"(b.data()) : "memory");
    return bytes;
}

std::int64_t DurableCopy(const std::string& source, const std::string& target) {
    int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return 0;
    std::string temporary = target + ".tmp-XXXXXX";
    int to = ::mkostemp(temporary.data(), O_CLOEXEC);
    std::int64_t bytes = to < 0 ? -1 : copyInto(from, to);
    ::close(from);
    if (to < 0) return 0;
    bool ok = bytes >= 0 && ::fsync(to) == 0;
    ok = ::close(to) == 0 && ok;
    if (!ok || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return 0;
    }
    int folder = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return bytes;
}

std::int64_t DurableCopies(const std::vector<std::pair<std::string, std::string>>& sourcesAndTargets,
                           const std::vector<std::string>& alsoFlushed) {
    std::vector<std::string> temporaries;
    std::int64_t bytes = 0;
    bool ok = true;
    for (const auto& [source, target] : sourcesAndTargets) {
        int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
        std::string temporary = target + ".tmp-XXXXXX";
        int to = from < 0 ? -1 : ::mkostemp(temporary.data(), O_CLOEXEC);
        if (to >= 0) temporaries.push_back(temporary);
        const std::int64_t copied = to < 0 ? -1 : copyInto(from, to);
        ok = ok && copied >= 0 && ::fsync(to) == 0;
        if (to >= 0) ok = ::close(to) == 0 && ok;
        if (from >= 0) ::close(from);
        bytes += copied > 0 ? copied : 0;
    }
    for (const std::string& path : alsoFlushed) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        ok = ok && fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
    }
    for (std::size_t i = 0; i < temporaries.size(); ++i)
        ok = ok && ::rename(temporaries[i].c_str(), sourcesAndTargets[i].second.c_str()) == 0;
    if (!ok) {
        for (const std::string& temporary : temporaries) ::unlink(temporary.c_str());
        return 0;
    }
    std::vector<std::string> folders;
    for (const auto& copy : sourcesAndTargets)
        if (std::find(folders.begin(), folders.end(), folderOf(copy.second)) == folders.end())
            folders.push_back(folderOf(copy.second));
    for (const std::string& f : folders) {
        int folder = ::open(f.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }
    return bytes;
}

std::int64_t PlainCopy(const std::string& source, const std::string& target) {
    int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return 0;
    // A new file: truncating the old one would make the file system write it out first.
    ::unlink(target.c_str());
    int to = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    std::int64_t bytes = to < 0 ? 0 : copyInto(from, to);
    ::close(from);
    if (to >= 0) ::close(to);
    return bytes;
}

std::int64_t WriteOnce(const std::string& path, std::string_view bytes) {
    ::unlink(path.c_str());
    const int to = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (to < 0) return 0;
    std::int64_t written = 0;
    while (written < static_cast<std::int64_t>(bytes.size())) {
        const ssize_t n = ::write(to, bytes.data() + written, bytes.size() - static_cast<std::size_t>(written));
        if (n <= 0) break;
        written += n;
    }
    ::close(to);
    return written;
}

double DecodeEveryValue(std::string_view records, int recordLength, int headerLength) {
    double sum = 0;
    const auto length = static_cast<std::size_t>(recordLength);
    for (std::size_t record = 0; record + length <= records.size(); record += length)
        for (std::size_t slot = record + static_cast<std::size_t>(headerLength); slot + 5 <= record + length;
             slot += 5) {
            float value;
            std::memcpy(&value, records.data() + slot + 1, sizeof value);
            if (records[slot] == 0 && value > -998) sum += value;
        }
    return sum;
}

double DecodeOneValuePerRecord(std::string_view records, int recordLength, int offset) {
    double sum = 0;
    const auto length = static_cast<std::size_t>(recordLength);
    const auto at = static_cast<std::size_t>(offset);
    for (std::size_t record = 0; record + length <= records.size(); record += length) {
        float value;
        std::memcpy(&value, records.data() + record + at + 1, sizeof value);
        if (records[record + at] == 0 && value > -998) sum += value;
    }
    return sum;
}

double ParseEveryNumber(const std::string& path) {
    std::vector<char>& b = buffer();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    double sum = 0;
    std::size_t kept = 0;  // the start of a line that the next block completes
    ssize_t got = 0;
    while ((got = ::read(fd, b.data() + kept, b.size() - kept)) > 0) {
        std::size_t filled = kept + static_cast<std::size_t>(got);
        const void* lastEnd = ::memrchr(b.data(), '\n', filled);
        std::size_t whole = lastEnd ? static_cast<std::size_t>(static_cast<const char*>(lastEnd) - b.data()) + 1
                                    : (filled == b.size() ? filled : 0);
        sum += parseLines(std::string_view(b.data(), whole));
        kept = filled - whole;
        std::memmove(b.data(), b.data() + whole, kept);
    }
    ::close(fd);
    return sum + parseLines(std::string_view(b.data(), kept));
}

std::int64_t NumbersIn(std::string_view text) {
    std::int64_t count = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \r\n", at);
        if (start == std::string_view::npos) break;
        std::size_t end = text.find_first_of(" \r\n", start);
        if (end == std::string_view::npos) end = text.size();
        double value = 0;
        const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, value);
        if (ec == std::errc() && ptr == text.data() + end) ++count;
        at = end;
    }
    return count;
}

std::int64_t WriteNumberTexts(std::int64_t count) {
    char text[64];
    std::int64_t written = 0;
    // Values of the size reports show: from thousandths to tens of thousands.
    double value = 0.001;
    for (std::int64_t i = 0; i < count; ++i) {
        const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3).ptr;
        written += end - text;
        value = value < 50000 ? value * 1.37 : 0.001;
    }
    return written;
}

}  // namespace tembrel::bench
