#include "MapFileWriter.h"

namespace kestrin {

bool MapFileWriter::Create(const std::string& path) {
    pending_.clear();
    pending_.reserve(kBlock + 1024);
    return file_.Create(path);
}

void MapFileWriter::Write(const MapRecord& record) {
    AppendMapRecord(pending_, record);
    if (pending_.size() >= kBlock) Flush();
}

void MapFileWriter::Flush() {
    file_.Write(pending_);
    pending_.clear();
}

bool MapFileWriter::Commit() {
    Flush();
    return file_.Commit();
}

void MapFileWriter::Discard() {
    pending_.clear();
    file_.Discard();
}

}  // namespace kestrin
