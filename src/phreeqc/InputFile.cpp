#include "phreeqc/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "base/AtomicFile.h"
#include "base/FileFaults.h"
#include "base/PathHelpers.h"
#include "base/RegularFile.h"
#include "base/TextHelpers.h"
#include "platform/UserInterface.h"

namespace tembrel {

namespace {

void readError(const std::string& path, const ShownText& reason) {
    Message(ShownText("Error reading file ") + ShownPath(path) + ShownText(": ") + reason);
}

// The word after "SOLUTION" at position at of line: past the first blank behind its first letter
// and any blanks after it, up to the next blank.
std::string_view solutionWord(std::string_view line, std::size_t at) {
    std::size_t blank = line.find(' ', at + 1);
    if (blank == std::string_view::npos) return {};
    while (blank < line.size() && line[blank] == ' ') ++blank;
    std::size_t end = line.find(' ', blank);
    if (end == std::string_view::npos) end = line.size();
    return line.substr(blank, end - blank);
}

// Where "SOLUTION" first stands in the line, in any case; npos when nowhere.
std::size_t findSolution(std::string_view line) {
    constexpr std::string_view word = "solution";
    for (std::size_t at = 0; at + word.size() <= line.size(); ++at) {
        if ((line[at] | 0x20) != 's') continue;
        std::size_t k = 1;
        while (k < word.size() && (line[at + k] | 0x20) == word[k]) ++k;
        if (k == word.size()) return at;
    }
    return std::string_view::npos;
}

void writeError(const std::string& path, std::string_view reason) {
    Message(ShownText("The block could not be added to ") + ShownPath(path) + ShownText(": " + std::string(reason)),
            mb::Exclamation);
}

// Cuts text at every CR and every LF and calls line with each piece but the last, which is
// returned: the start of a line that the next block completes. A line end is searched for once
// however the file ends its lines, so a file of CR ends alone costs no more than one of LF.
template <class Line>
std::string_view wholeLines(std::string_view text, Line& line) {
    auto find = [text](char c, std::size_t from) {
        const std::size_t at = text.find(c, from);
        return at == std::string_view::npos ? text.size() : at;
    };
    std::size_t start = 0, lf = find('\n', 0), cr = find('\r', 0);
    for (std::size_t lineEnd = std::min(lf, cr); lineEnd < text.size(); lineEnd = std::min(lf, cr)) {
        line(text.substr(start, lineEnd - start));
        start = lineEnd + 1;
        if (lf < start) lf = find('\n', start);
        if (cr < start) cr = find('\r', start);
    }
    return text.substr(start);
}

// Calls line with every line of the file (ended by CR, LF or the file's end), read block by block
// through one buffer: an input file of thousands of blocks is never held whole. The reason when the file cannot be
// read, or when it holds a zero byte and so is no text.
template <class Line>
std::optional<std::string> forEachLine(const std::string& path, Line line) {
    constexpr std::size_t Block = std::size_t{1} << 20;
    std::vector<char> buffer(Block);
    // Without O_NONBLOCK, opening a FIFO would wait for a writer that may never come.
    const int fd = ::open(FileSystemPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::string(std::strerror(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::string(S_ISDIR(st.st_mode) ? "Is a directory" : "not a regular file");
    }
    std::optional<std::string> failed;
    std::size_t kept = 0;
    for (;;) {
        if (kept == buffer.size()) buffer.resize(buffer.size() * 2);  // a line longer than a block
        const ssize_t got = ::read(fd, buffer.data() + kept, buffer.size() - kept);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            failed = std::strerror(errno);
            break;
        }
        if (std::memchr(buffer.data() + kept, '\0', static_cast<std::size_t>(got))) {
            failed = "the file is not a text file";
            break;
        }
        const std::string_view filled(buffer.data(), kept + static_cast<std::size_t>(got));
        if (got == 0) {
            if (!filled.empty()) line(filled);
            break;
        }
        const std::string_view rest = wholeLines(filled, line);
        kept = rest.size();
        std::memmove(buffer.data(), rest.data(), kept);
    }
    ::close(fd);
    if (buffer.size() > Block) {
        buffer.resize(Block);
        buffer.shrink_to_fit();
    }
    return failed;
}

bool firstLineEndsInCrLf(int fd) {
    char buffer[4096];
    const ssize_t got = ::pread(fd, buffer, sizeof buffer, 0);
    if (got <= 0) return false;
    const std::string_view start(buffer, static_cast<std::size_t>(got));
    const std::size_t lf = start.find('\n');
    return lf != std::string_view::npos && lf > 0 && start[lf - 1] == '\r';
}

}  // namespace

void OpenFile(const std::string& path, SolutionList& solutions) {
    if (std::optional<ShownText> refusal = RefuseSpecialFile(path)) {
        solutions.Reset();
        Message(*refusal, mb::Exclamation);
        return;
    }
    if (!FileExists(path)) {
        const FileResult created = WriteFileUnflushed(path, "");
        if (!created) {
            readError(path, created.error);
            solutions.Reset();
            return;
        }
    }
    solutions.Reset();
    const std::optional<std::string> failed = forEachLine(path, [&solutions](std::string_view line) {
        const std::size_t at = findSolution(line);
        if (at == std::string_view::npos) return;
        const std::string_view word = solutionWord(line, at);
        if (!word.empty()) solutions.Add(word, "", 0);
    });
    if (failed) {
        // Nothing of a file that is no text counts, however far it was read.
        solutions.Reset();
        readError(path, *failed);
    }
}

OutputFiles SetOutputFile(std::string_view inputPath) {
    std::string folder;
    const std::string name = StripPath(inputPath, folder);
    const std::size_t dot = name.rfind('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string base = (folder.empty() ? std::string() : folder + "/") + stem;
    return {base + ".out", base + ".pun"};
}

bool AppendInputBlock(const std::string& path, std::string_view text) {
    if (std::optional<ShownText> refusal = RefuseSpecialFile(path)) {
        Message(*refusal, mb::Exclamation);
        return false;
    }
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        writeError(path, std::strerror(errno));
        return false;
    }
    struct stat before {};
    ::fstat(fd, &before);
    std::string withCrLf;
    std::string_view bytes = text;
    if (firstLineEndsInCrLf(fd)) {
        for (char c : text) {
            if (c == '\n') withCrLf += '\r';
            withCrLf += c;
        }
        bytes = withCrLf;
    }
    std::optional<std::string> fault = InjectedFileFault(FileStep::Write, path);
    const std::size_t upTo = fault ? BytesBeforeInjectedFault(bytes.size()) : bytes.size();
    std::size_t done = 0;
    std::optional<std::string> failed;
    while (!failed && done < upTo) {
        const ssize_t put = ::write(fd, bytes.data() + done, upTo - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) failed = std::strerror(put < 0 ? errno : ENOSPC);
        else done += static_cast<std::size_t>(put);
    }
    if (failed) fault = failed;
    if (!fault) fault = InjectedFileFault(FileStep::Sync, path);
    if (!fault && ::fsync(fd) != 0) fault = std::strerror(errno);
    if (fault) {
        // Nothing half-written stays behind.
        [[maybe_unused]] const int cut = ::ftruncate(fd, before.st_size);
        ::close(fd);
        writeError(path, *fault);
        return false;
    }
    ::close(fd);
    return true;
}

}  // namespace tembrel
