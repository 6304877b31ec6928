#include "MapFileWriter.h"

#include <fcntl.h>

#include <cerrno>

namespace kestrin {

bool MapFileWriter::Create(const std::string& path) {
    file_ = FileDescriptor(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    pending_.clear();
    pending_.reserve(kBlock + 1024);
    failed_ = !file_.valid();
    return file_.valid();
}

void MapFileWriter::Write(const MapRecord& record) {
    if (failed_) return;
    AppendMapRecord(pending_, record);
    if (pending_.size() >= kBlock) Flush();
}

void MapFileWriter::Flush() {
    const char* data = pending_.data();
    std::size_t left = pending_.size();
    while (left > 0 && !failed_) {
        const ssize_t written = ::write(file_.get(), data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            failed_ = true;
            break;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    pending_.clear();
}

bool MapFileWriter::Close() {
    if (!file_.valid()) return false;
    Flush();
    const bool closed = file_.Close();
    return closed && !failed_;
}

}  // namespace kestrin
