#include "MapFileWriter.h"

#include <fcntl.h>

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
    if (!failed_ && !file_.WriteAll(pending_)) failed_ = true;
    pending_.clear();
}

bool MapFileWriter::Close() {
    if (!file_.valid()) return false;
    Flush();
    const bool closed = file_.Close();
    return closed && !failed_;
}

}  // namespace kestrin
