#pragma once
// A file written under a temporary name in its target's folder and renamed over the target only
// when it is whole and on the disk. The target is never opened, so it is never truncated, and a
// symbolic link of the target's name is replaced by the new file instead of being written
// through. Whatever is not committed is removed again.
#include <string>
#include <string_view>

#include "FileDescriptor.h"

namespace kestrin {

class ReplacementFile {
public:
    ReplacementFile() = default;
    ~ReplacementFile() { Discard(); }
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Makes the temporary file beside target. False when the folder takes no new file.
    bool Create(const std::string& target);
    // False when a write fails (a full disk); the file then never replaces the target.
    bool Write(std::string_view bytes);
    // Flushes the file to the disk and renames it over the target. False when any step failed
    // or a write failed before; the temporary file is gone either way.
    bool Commit();
    // Removes the temporary file; the target stays as it was.
    void Discard();

private:
    std::string target_;
    std::string temporary_;
    FileDescriptor file_;
    bool failed_ = false;
};

// Writes the bytes to path through a ReplacementFile.
bool ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace kestrin
