#pragma once
// Whole-file rewrites that never leave a half-written file under the real name: the bytes go to
// a unique temporary file in the same folder, are flushed to the disk, and only then renamed over
// the target. A failure leaves the old file as it was and removes the temporary one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ShownText.h"

// Paths are the file system's bytes, as everywhere in the core (PathHelpers.h).

namespace tembrel {

struct FileResult {
    bool ok = true;
    ShownText error;  // when !ok, the system's description, with the path where one is named
    explicit operator bool() const { return ok; }
};

FileResult WriteFileAtomically(const std::string& path, std::string_view bytes);

// Replaces the file at path without flushing anything, for a copy that only has to be on the disk
// before something else changes (a backup of a file that is still there): a plain file of that
// one name is written over, anything else there is removed and a new file written; a failure
// leaves no half-written file. FlushToDisk makes it durable when that time comes.
FileResult WriteFileUnflushed(const std::string& path, std::string_view bytes);
// Flushes a file and its folder to the disk.
FileResult FlushToDisk(const std::string& path);
// Flushes a file's bytes only. Its name reaches the disk with the next flush of its folder, which
// the caller makes (CommitTo and CommitTogether flush the folder of what they rename).
FileResult FlushFileToDisk(const std::string& path);

struct Replacement;
class CommitSteps;

// A temporary file beside a target, for callers that write in several steps (a compressed or
// converted database). Removed on destruction unless committed. Its name is the target's with
// ".tmp-" and six letters or digits added.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& besidePath);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool ok() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }
    const std::string& error() const { return error_; }
    // The descriptor, open for reading and writing.
    int fd() const { return fd_; }

    FileResult Write(std::string_view bytes);
    // fsync, close and rename over target; after success the temporary file is gone.
    FileResult CommitTo(const std::string& target);
    // The same, but only when no file of the name target exists yet (a backup never replaces
    // another file).
    FileResult CommitAsNewFile(const std::string& target);

private:
    friend class CommitSteps;
    FileResult flushAndClose(const std::string& target);
    FileResult close(const std::string& target);
    FileResult renameTo(const std::string& target);

    std::string beside_;
    std::string path_;
    std::string error_;
    int fd_ = -1;
};

// Removes what a crash left of the temporary files of target: the files beside it named exactly
// as TemporaryFile names them, and nothing else. The number removed.
int RemoveTemporaryFilesOf(const std::string& target);

struct WholeFile {
    std::string path;
    std::string bytes;
};

// A temporary file, written, that is to take the name target.
struct Replacement {
    TemporaryFile* file;
    std::string target;
};

// A file written earlier without a flush (the copy of a settings file made at opening) that must
// be on the disk before a commit changes any target. flushed is set once the commit has tried.
struct EarlierFile {
    std::string path;
    std::optional<FileResult> flushed;
};

// Several temporary files that replace their targets as one step (a compressed database with its
// settings): every file is flushed to the disk before any target changes, then each takes its
// target's name in turn, in the order given. When one cannot, every target already replaced gets
// back what it held before: the old file put back, or the new one removed where there was none.
// Each folder is flushed once, after the last rename. The error names the target that failed.
// The files are flushed at the same time, so that their waits for the disk overlap.
FileResult CommitTogether(const std::vector<Replacement>& replacements);
// The same, with the files of earlier flushed together with the new ones; when one of them cannot
// be, nothing is renamed.
FileResult CommitTogether(const std::vector<Replacement>& replacements, std::vector<EarlierFile>& earlier);

class KeptAside;

// The files that a commit replaced, each kept under a second name until the caller knows that the
// new files serve (a rebuilt database that must open first): PutBack gives every target its old
// file again, or removes the new one where there was none; otherwise the kept files are removed
// when this goes.
class KeptFiles {
public:
    KeptFiles();
    ~KeptFiles();
    KeptFiles(const KeptFiles&) = delete;
    KeptFiles& operator=(const KeptFiles&) = delete;
    void PutBack();

private:
    friend FileResult CommitTogether(const std::vector<Replacement>& replacements, KeptFiles& kept);
    std::vector<std::unique_ptr<KeptAside>> files_;
};

// CommitTogether that keeps every replaced file aside, the last one too, for the caller to put
// back later. After a failure the targets hold what they held before, as with CommitTogether.
FileResult CommitTogether(const std::vector<Replacement>& replacements, KeptFiles& kept);

// Writes several files as one step (a database with its companions): every file goes to its
// temporary file first and every existing file of those names is kept aside, then each takes its
// name in turn. When one cannot, every name is given back what it held before: the old file put
// back, or the new one removed where there was none. The error names the file that failed.
FileResult WriteFilesTogether(const std::vector<WholeFile>& files);

// No file the program reads whole is larger: the largest database is 32,767 records of 5,270
// bytes.
inline constexpr std::uint64_t LargestWholeFile = 256u << 20;

// Reads a whole file; false with the system's description on failure. Only a regular file is
// read: a FIFO or a device is refused without waiting on it, and so is a folder. A file longer
// than maxBytes is refused before anything is allocated for it.
bool ReadWholeFile(const std::string& path, std::string& bytes, std::string* error = nullptr,
                   std::uint64_t maxBytes = LargestWholeFile);
// The same into bytes whose memory is reused, so that a large file read again faults in no fresh
// pages; after a failure bytes holds nothing of use.
bool ReadWholeFileReusing(const std::string& path, std::string& bytes, std::string* error = nullptr,
                          std::uint64_t maxBytes = LargestWholeFile);
// The file's first maxBytes at most: a longer file is read only that far.
bool ReadFileStart(const std::string& path, std::uint64_t maxBytes, std::string& bytes, std::string* error = nullptr);

}  // namespace tembrel
