#pragma once
// The open map file: records are appended as each entity ends and go to the disk in blocks, so
// memory does not grow with the drawing. A failed write (a full disk) is remembered: the
// conversion then fails and the cut map file is removed.
#include <string>

#include "FileDescriptor.h"
#include "MapFileFormat.h"

namespace kestrin {

class MapFileWriter {
public:
    // Creates the file, or empties an existing one. False when it cannot be created.
    bool Create(const std::string& path);
    void Write(const MapRecord& record);
    // Writes what is left and closes the file; false when any write failed.
    bool Close();

private:
    void Flush();

    static constexpr std::size_t kBlock = 64 * 1024;
    FileDescriptor file_;
    std::string pending_;
    bool failed_ = false;
};

}  // namespace kestrin
