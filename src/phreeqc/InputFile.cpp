#include "phreeqc/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "base/AtomicFile.h"
#include "base/FileFaults.h"
#include "base/PathHelpers.h"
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
    if (!FileExists(path)) {
        const FileResult created = WriteFileUnflushed(path, "");
        if (!created) {
            readError(path, created.error);
            solutions.Reset();
            return;
        }
    }
    solutions.Reset();
    std::string bytes, error;
    if (!ReadWholeFile(path, bytes, &error)) {
        readError(path, error);
        return;
    }
    if (bytes.find('\0') != std::string::npos) {
        readError(path, "the file is not a text file");
        return;
    }
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const std::size_t end = rest.find_first_of("\r\n");
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        const std::size_t at = findSolution(line);
        if (at == std::string_view::npos) continue;
        const std::string_view word = solutionWord(line, at);
        if (!word.empty()) solutions.Add(word, "", 0);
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
    const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_CLOEXEC);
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
    std::size_t done = 0;
    while (!fault && done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) fault = std::strerror(put < 0 ? errno : ENOSPC);
        else done += static_cast<std::size_t>(put);
    }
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
