#include "ReplacementFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <cstdio>

namespace kestrin {
namespace {

// The target's name with six random characters added; a name too long for the folder takes a
// short one of the library's own instead.
std::string TemporaryPattern(const std::string& target) {
    constexpr std::string_view kRandom = ".XXXXXX";
    const std::size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::size_t nameLength = target.size() - folder.size();
    if (nameLength + kRandom.size() <= NAME_MAX) return target + std::string(kRandom);
    return folder + ".kestrin" + std::string(kRandom);
}

// The mode a new file of the target's name would have: the target's own when it exists, else
// what the process's umask leaves of 0666. mkostemp makes its file 0600, which would keep every
// other user of a shared folder from reading the map.
mode_t ModeFor(const std::string& target) {
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0) return status.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

}  // namespace

bool ReplacementFile::Create(const std::string& target) {
    Discard();
    target_ = target;
    temporary_ = TemporaryPattern(target);
    file_ = FileDescriptor(::mkostemp(temporary_.data(), O_CLOEXEC));
    failed_ = !file_.valid();
    if (failed_) temporary_.clear();
    else ::fchmod(file_.get(), ModeFor(target));
    return !failed_;
}

bool ReplacementFile::Write(std::string_view bytes) {
    if (!failed_ && !file_.WriteAll(bytes)) failed_ = true;
    return !failed_;
}

bool ReplacementFile::Commit() {
    if (temporary_.empty()) return false;
    bool ok = !failed_ && ::fsync(file_.get()) == 0;
    ok = file_.Close() && ok;
    ok = ok && std::rename(temporary_.c_str(), target_.c_str()) == 0;
    if (ok) temporary_.clear();
    Discard();
    return ok;
}

void ReplacementFile::Discard() {
    file_.Close();
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    failed_ = false;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
    ReplacementFile file;
    return file.Create(path) && file.Write(bytes) && file.Commit();
}

}  // namespace kestrin
