#include "base/AtomicFile.h"

#include "base/FileFaults.h"
#include "base/PathHelpers.h"
#include "base/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <system_error>
#include <thread>

namespace tembrel {
namespace {

std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string systemError() { return std::strerror(errno); }

mode_t currentUmask() {
    mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

// Starts writing a file's bytes to the disk without waiting for them: the flush that must come
// (or the next replacement's) then finds them written or on their way, and the flushes of the
// several files of one replacement overlap instead of following one another. Only a hint: what
// the flush reports is what counts.
void startWritingOut(int fd) { ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); }

void syncFolder(const std::string& folder) {
    int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace

constexpr std::string_view TemporarySuffix = ".tmp-";
constexpr std::size_t TemporaryLetters = 6;  // mkostemp's XXXXXX

TemporaryFile::TemporaryFile(const std::string& besidePath) : beside_(besidePath) {
    if (auto fault = InjectedFileFault(FileStep::Open, besidePath)) {
        error_ = *fault;
        return;
    }
    std::string pattern = FileSystemPath(besidePath).string() + std::string(TemporarySuffix) + "XXXXXX";
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) {
        error_ = systemError();
        return;
    }
    path_ = pattern;
    // The replacement keeps the permissions of the file it replaces.
    struct stat st {};
    if (::stat(FileSystemPath(besidePath).c_str(), &st) == 0) ::fchmod(fd_, st.st_mode & 07777);
    else ::fchmod(fd_, 0666 & ~currentUmask());
}

TemporaryFile::~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!path_.empty()) ::unlink(path_.c_str());
}

FileResult TemporaryFile::Write(std::string_view bytes) {
    if (fd_ < 0) return {false, error_};
    const std::optional<std::string> fault = InjectedFileFault(FileStep::Write, beside_);
    const char* p = bytes.data();
    size_t left = fault ? BytesBeforeInjectedFault(bytes.size()) : bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd_, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return {false, systemError()};
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (fault) return {false, *fault};
    startWritingOut(fd_);
    return {};
}

FileResult TemporaryFile::flushAndClose(const std::string& target) {
    if (fd_ < 0) return {false, error_};
    if (auto fault = InjectedFileFault(FileStep::Sync, target)) return {false, *fault};
    if (::fsync(fd_) != 0) return {false, systemError()};
    return close(target);
}

FileResult TemporaryFile::close(const std::string& target) {
    int fd = fd_;
    fd_ = -1;
    auto fault = InjectedFileFault(FileStep::Close, target);
    if (::close(fd) != 0) return {false, systemError()};
    if (fault) return {false, *fault};
    return {};
}

FileResult TemporaryFile::renameTo(const std::string& target) {
    if (auto fault = InjectedFileFault(FileStep::Rename, target)) return {false, *fault};
    if (auto kind = SpecialFileKind(target)) return {false, *kind + ", not a regular file"};
    if (::rename(path_.c_str(), FileSystemPath(target).c_str()) != 0) return {false, systemError()};
    path_.clear();
    return {};
}

FileResult TemporaryFile::CommitTo(const std::string& target) {
    if (auto r = flushAndClose(target); !r) return r;
    if (auto r = renameTo(target); !r) return r;
    syncFolder(folderOf(FileSystemPath(target).string()));
    return {};
}

FileResult TemporaryFile::CommitAsNewFile(const std::string& target) {
    if (auto r = flushAndClose(target); !r) return r;
    if (auto fault = InjectedFileFault(FileStep::Rename, target)) return {false, *fault};
    const std::string native = FileSystemPath(target).string();
    int renamed = ::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, native.c_str(), RENAME_NOREPLACE);
    if (renamed != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without the no-replace rename: a hard link fails the same way on an
        // existing name.
        renamed = ::link(path_.c_str(), native.c_str());
        if (renamed == 0) ::unlink(path_.c_str());
    }
    if (renamed != 0) return {false, systemError()};
    path_.clear();
    syncFolder(folderOf(native));
    return {};
}

namespace {

// The file at native opened to be written over where it lies, when it is a plain file of no other
// name; -1 otherwise. Its length in length.
int openToWriteOver(const std::string& native, off_t& length) {
    // Never through a link, nor waiting on a FIFO.
    int fd = ::open(native.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink != 1) {
        ::close(fd);
        return -1;
    }
    length = st.st_size;
    return fd;
}

}  // namespace

FileResult WriteFileUnflushed(const std::string& path, std::string_view bytes) {
    const std::optional<std::string> writeFault = InjectedFileFault(FileStep::Write, path);
    if (writeFault && BytesBeforeInjectedFault(bytes.size()) == 0) return {false, *writeFault};
    const std::string native = FileSystemPath(path).string();
    // An existing file is written over, neither truncated first nor removed: that frees its blocks
    // and takes new ones, and on a file system that discards freed blocks at once (ext4 mounted
    // with "discard") each is a wait for the disk; a file truncated to nothing or renamed over is
    // also pushed to the disk at once by ext4, and the next replacement would wait for that write.
    if (auto fault = InjectedFileFault(FileStep::Open, path)) return {false, *fault};
    off_t oldLength = 0;
    int fd = openToWriteOver(native, oldLength);
    if (fd < 0) {
        if (auto kind = SpecialFileKind(path)) return {false, *kind + ", not a regular file"};
        // Anything else is replaced by a new file, with the permissions of the one it replaces.
        struct stat st {};
        const mode_t mode = ::stat(native.c_str(), &st) == 0 ? (st.st_mode & 07777) : (0666 & ~currentUmask());
        if (auto fault = InjectedFileFault(FileStep::Unlink, path)) return {false, *fault};
        if (::unlink(native.c_str()) != 0 && errno != ENOENT) return {false, systemError()};
        fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0) return {false, systemError()};
    }
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    auto giveUp = [&](const std::string& error) -> FileResult {
        ::close(fd);
        ::unlink(native.c_str());
        return {false, error};
    };
    const std::size_t upTo = writeFault ? BytesBeforeInjectedFault(bytes.size()) : bytes.size();
    while (left > bytes.size() - upTo) {
        ssize_t n = ::pwrite(fd, p, left - (bytes.size() - upTo), static_cast<off_t>(bytes.size() - left));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return giveUp(n < 0 ? systemError() : "nothing could be written");
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    if (writeFault) return giveUp(*writeFault);
    if (oldLength > static_cast<off_t>(bytes.size()) && ::ftruncate(fd, static_cast<off_t>(bytes.size())) != 0)
        return giveUp(systemError());
    startWritingOut(fd);
    auto fault = InjectedFileFault(FileStep::Close, path);
    if (::close(fd) != 0 || fault) {
        const std::string error = fault ? *fault : systemError();
        ::unlink(native.c_str());
        return {false, error};
    }
    return {};
}

FileResult FlushFileToDisk(const std::string& path) {
    if (auto fault = InjectedFileFault(FileStep::Sync, path)) return {false, *fault};
    int fd = ::open(FileSystemPath(path).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return {false, systemError()};
    const bool flushed = ::fsync(fd) == 0;
    const std::string error = flushed ? std::string() : systemError();
    ::close(fd);
    if (!flushed) return {false, error};
    return {};
}

FileResult FlushToDisk(const std::string& path) {
    if (FileResult r = FlushFileToDisk(path); !r) return r;
    syncFolder(folderOf(FileSystemPath(path).string()));
    return {};
}

int RemoveTemporaryFilesOf(const std::string& target) {
    const std::filesystem::path native = FileSystemPath(target);
    const std::string prefix = native.filename().string() + std::string(TemporarySuffix);
    const std::filesystem::path folder = native.has_parent_path() ? native.parent_path() : ".";
    int removed = 0;
    std::error_code ec;
    for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() != prefix.size() + TemporaryLetters || name.compare(0, prefix.size(), prefix) != 0) continue;
        const bool lettersOnly = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                                             [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
        std::error_code removing;
        if (lettersOnly && it->is_regular_file(removing) && std::filesystem::remove(it->path(), removing)) ++removed;
    }
    return removed;
}

FileResult WriteFileAtomically(const std::string& path, std::string_view bytes) {
    TemporaryFile tmp(path);
    if (!tmp.ok()) return {false, tmp.error()};
    if (auto r = tmp.Write(bytes); !r) return r;
    return tmp.CommitTo(path);
}

namespace {

// Letters and digits chosen at random, as many as a temporary file's name has.
std::string randomLetters() {
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 engine{std::random_device{}()};
    std::string letters(TemporaryLetters, ' ');
    for (char& c : letters) c = Letters[engine() % (sizeof Letters - 1)];
    return letters;
}

}  // namespace

// A target's existing file, kept under a second name while its replacement takes its place, so
// that a failure can put it back as it was (the same file, not a copy, where the file system has
// hard links). Its name is not a temporary file's: should the program end half-way, opening
// never removes it. Removed on destruction unless put back.
class KeptAside {
public:
    explicit KeptAside(const std::string& target) : path_(target), target_(FileSystemPath(target).string()) {}
    ~KeptAside() {
        if (!kept_.empty()) ::unlink(kept_.c_str());
    }
    KeptAside(const KeptAside&) = delete;
    KeptAside& operator=(const KeptAside&) = delete;

    // Keeps the target aside when there is one; false with the system's description otherwise.
    FileResult Keep() {
        struct stat st {};
        if (::lstat(target_.c_str(), &st) != 0) {
            if (errno == ENOENT) return {};  // nothing to keep: a failure removes the new file
            return {false, systemError()};
        }
        for (int attempt = 0; attempt < 100; ++attempt) {
            // The second name is linked straight away: a file made first only to find a free name
            // would cost the folder two changes more, each on its way to the disk.
            std::string name = target_ + ".kept-" + randomLetters();
            if (::link(target_.c_str(), name.c_str()) == 0) {
                kept_ = name;
                existed_ = true;
                return {};
            }
            if (errno == EEXIST) continue;
            if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK && errno != EXDEV)
                return {false, systemError()};
            return copy(st);  // a file system without hard links
        }
        return {false, "no name was free to keep " + ShownPath(path_) + " aside"};
    }
    // Puts the kept file back under the target's name, or removes the target when there was none.
    void PutBack() {
        if (!existed_) {
            ::unlink(target_.c_str());
            return;
        }
        if (::rename(kept_.c_str(), target_.c_str()) == 0) kept_.clear();
    }

private:
    // Keeps a copy of the target's bytes with its permissions instead.
    FileResult copy(const struct stat& st) {
        std::string bytes, error;
        if (!ReadWholeFile(path_, bytes, &error)) return {false, error};
        std::string name = target_ + ".kept-XXXXXX";
        int fd = ::mkostemp(name.data(), O_CLOEXEC);
        if (fd < 0) return {false, systemError()};
        kept_ = name;
        existed_ = true;
        ::fchmod(fd, st.st_mode & 07777);
        std::size_t done = 0;
        while (done < bytes.size()) {
            ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        const bool whole = done == bytes.size() && ::fsync(fd) == 0;
        ::close(fd);
        if (!whole) return {false, "a copy of " + ShownPath(path_) + " could not be kept aside"};
        return {};
    }

    std::string path_;    // as the core names it
    std::string target_;  // in the file system's encoding
    std::string kept_;
    bool existed_ = false;
};

KeptFiles::KeptFiles() = default;
KeptFiles::~KeptFiles() = default;

void KeptFiles::PutBack() {
    for (auto it = files_.rbegin(); it != files_.rend(); ++it) (*it)->PutBack();
    files_.clear();
}

// The steps of a commit of several files, for the commits below.
class CommitSteps {
public:
    static int Descriptor(const Replacement& r) { return r.file->fd_; }
    static const std::string& Error(const Replacement& r) { return r.file->error_; }
    static FileResult Close(const Replacement& r) { return r.file->close(r.target); }
    static FileResult Rename(const Replacement& r) { return r.file->renameTo(r.target); }
};

namespace {

FileResult failed(const std::string& target, const FileResult& result) {
    return {false, ShownPath(target) + ": " + result.error};
}

// Flushes the files at the same time, each but the first on a thread of its own: one after the
// other, each flush would wait for the disk to empty its cache again, where together they share
// the waits. Each file's errno, 0 when it is on the disk.
std::vector<int> flushAtOnce(const std::vector<int>& fds) {
    std::vector<int> errors(fds.size(), 0);
    auto flush = [&fds, &errors](std::size_t i) {
        if (::fsync(fds[i]) != 0) errors[i] = errno;
    };
    std::vector<std::jthread> helpers;
    helpers.reserve(fds.size());
    for (std::size_t i = 1; i < fds.size(); ++i) {
        try {
            helpers.emplace_back(flush, i);
        } catch (const std::system_error&) {
            flush(i);  // no thread to be had: this one waits in turn
        }
    }
    if (!fds.empty()) flush(0);
    // Joined before errors is handed back: a copy or move of it made before the joins would leave
    // the helpers writing into what it was.
    helpers.clear();
    return errors;
}

// Every file of a commit on the disk and the new ones closed. The steps are checked in order, the
// earlier files first, before any flush begins: a step that fails stops the rest, and a file not
// yet tried stays unflushed.
FileResult flushAll(const std::vector<Replacement>& replacements, std::vector<EarlierFile>& earlier) {
    std::vector<int> fds, opened;
    auto closeOpened = [&opened] {
        for (int fd : opened) ::close(fd);
        opened.clear();
    };
    for (EarlierFile& e : earlier) {
        if (auto fault = InjectedFileFault(FileStep::Sync, e.path)) e.flushed = FileResult{false, *fault};
        else if (int fd = ::open(FileSystemPath(e.path).c_str(), O_RDONLY | O_CLOEXEC); fd >= 0) opened.push_back(fd);
        else e.flushed = FileResult{false, systemError()};
        if (e.flushed) {
            closeOpened();
            return failed(e.path, *e.flushed);
        }
    }
    fds = opened;
    for (const Replacement& r : replacements) {
        std::optional<std::string> fault;
        if (CommitSteps::Descriptor(r) < 0) fault = CommitSteps::Error(r);
        else fault = InjectedFileFault(FileStep::Sync, r.target);
        if (fault) {
            closeOpened();
            return failed(r.target, {false, *fault});
        }
        fds.push_back(CommitSteps::Descriptor(r));
    }
    const std::vector<int> errors = flushAtOnce(fds);
    closeOpened();
    for (std::size_t i = 0; i < earlier.size(); ++i)
        earlier[i].flushed = errors[i] == 0 ? FileResult{} : FileResult{false, std::strerror(errors[i])};
    for (std::size_t i = 0; i < fds.size(); ++i)
        if (errors[i] != 0) {
            const std::string& path = i < earlier.size() ? earlier[i].path : replacements[i - earlier.size()].target;
            return failed(path, {false, std::strerror(errors[i])});
        }
    for (const Replacement& r : replacements)
        if (FileResult closed = CommitSteps::Close(r); !closed) return failed(r.target, closed);
    return {};
}

// keepCount targets are kept aside in kept; with dropKept they go once every target has its new
// file.
FileResult commitKeeping(const std::vector<Replacement>& replacements, std::vector<EarlierFile>& earlier,
                         std::size_t keepCount, std::vector<std::unique_ptr<KeptAside>>& kept, bool dropKept) {
    if (FileResult flushed = flushAll(replacements, earlier); !flushed) return flushed;
    for (std::size_t i = 0; i < keepCount; ++i) {
        kept.push_back(std::make_unique<KeptAside>(replacements[i].target));
        if (FileResult r = kept.back()->Keep(); !r) {
            kept.clear();
            return failed(replacements[i].target, r);
        }
    }
    std::vector<std::string> folders;
    for (std::size_t i = 0; i < replacements.size(); ++i) {
        const Replacement& r = replacements[i];
        if (FileResult renamed = CommitSteps::Rename(r); !renamed) {
            for (std::size_t done = 0; done < i; ++done) kept[done]->PutBack();
            kept.clear();
            return failed(r.target, renamed);
        }
        std::string folder = folderOf(FileSystemPath(r.target).string());
        if (std::find(folders.begin(), folders.end(), folder) == folders.end()) folders.push_back(std::move(folder));
    }
    // Removing a file waits for the disk as well: the kept files go while the folders are flushed.
    std::jthread dropping;
    if (dropKept && !kept.empty()) {
        try {
            dropping = std::jthread([&kept] { kept.clear(); });
        } catch (const std::system_error&) {
            kept.clear();
        }
    }
    for (const std::string& folder : folders) syncFolder(folder);
    return {};
}

}  // namespace

FileResult CommitTogether(const std::vector<Replacement>& replacements) {
    std::vector<EarlierFile> none;
    return CommitTogether(replacements, none);
}

FileResult CommitTogether(const std::vector<Replacement>& replacements, std::vector<EarlierFile>& earlier) {
    // The last target never has to be given back: nothing comes after it that could fail.
    std::vector<std::unique_ptr<KeptAside>> kept;
    return commitKeeping(replacements, earlier, replacements.empty() ? 0 : replacements.size() - 1, kept, true);
}

FileResult CommitTogether(const std::vector<Replacement>& replacements, KeptFiles& kept) {
    kept.PutBack();
    std::vector<EarlierFile> none;
    return commitKeeping(replacements, none, replacements.size(), kept.files_, false);
}

FileResult WriteFilesTogether(const std::vector<WholeFile>& files) {
    std::vector<std::unique_ptr<TemporaryFile>> written;
    std::vector<Replacement> replacements;
    for (const WholeFile& file : files) {
        auto temp = std::make_unique<TemporaryFile>(file.path);
        if (!temp->ok()) return {false, ShownPath(file.path) + ": " + temp->error()};
        if (FileResult r = temp->Write(file.bytes); !r) return {false, ShownPath(file.path) + ": " + r.error};
        replacements.push_back({temp.get(), file.path});
        written.push_back(std::move(temp));
    }
    return CommitTogether(replacements);
}

namespace {

// Up to maxBytes + 1 bytes of a regular file into out (its memory reused), so that the caller sees
// whether it is longer.
bool readRegularFile(const std::string& path, std::uint64_t maxBytes, std::string& out, std::string* error) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer that may never come.
    int fd = ::open(FileSystemPath(path).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = systemError();
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (error) *error = S_ISDIR(st.st_mode) ? "Is a directory" : "not a regular file";
        ::close(fd);
        return false;
    }
    out.clear();
    out.reserve(static_cast<size_t>(std::min<std::uint64_t>(static_cast<std::uint64_t>(st.st_size), maxBytes + 1)));
    char buf[1 << 16];
    while (out.size() <= maxBytes) {
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(sizeof buf, maxBytes + 1 - out.size()));
        ssize_t n = ::read(fd, buf, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = systemError();
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

std::string sizeText(std::uint64_t bytes) { return std::to_string(bytes) + " bytes"; }

}  // namespace

bool ReadWholeFile(const std::string& path, std::string& bytes, std::string* error, std::uint64_t maxBytes) {
    std::string read;
    if (!ReadWholeFileReusing(path, read, error, maxBytes)) return false;
    bytes = std::move(read);
    return true;
}

bool ReadWholeFileReusing(const std::string& path, std::string& bytes, std::string* error, std::uint64_t maxBytes) {
    struct stat st {};
    if (::stat(FileSystemPath(path).c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        static_cast<std::uint64_t>(st.st_size) > maxBytes) {
        if (error)
            *error = "the file is " + sizeText(static_cast<std::uint64_t>(st.st_size)) + " long, more than the " +
                     sizeText(maxBytes) + " it can be";
        return false;
    }
    if (!readRegularFile(path, maxBytes, bytes, error)) return false;
    if (bytes.size() > maxBytes) {  // it grew while it was read
        if (error) *error = "the file is longer than the " + sizeText(maxBytes) + " it can be";
        return false;
    }
    return true;
}

bool ReadFileStart(const std::string& path, std::uint64_t maxBytes, std::string& bytes, std::string* error) {
    std::string read;
    if (!readRegularFile(path, maxBytes, read, error)) return false;
    if (read.size() > maxBytes) read.resize(static_cast<std::size_t>(maxBytes));
    bytes = std::move(read);
    return true;
}

}  // namespace tembrel
