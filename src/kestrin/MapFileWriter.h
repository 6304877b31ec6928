#pragma once
// The map file being written: records are appended as each entity ends and go to the disk in
// blocks, so memory does not grow with the drawing. They go to a temporary file beside the map
// file, which replaces the map file only when the conversion commits it; a failed write (a full
// disk) is remembered and makes the commit fail.
#include <string>

#include "MapFileFormat.h"
#include "ReplacementFile.h"

namespace kestrin {

class MapFileWriter {
public:
    // Makes the temporary file beside path. False when the folder takes no new file.
    bool Create(const std::string& path);
    void Write(const MapRecord& record);
    // Writes what is left and puts the file in place of the map file; false when any write
    // failed or the file could not take the map file's name.
    bool Commit();
    // Drops what was written; the map file stays as it was.
    void Discard();

private:
    void Flush();

    static constexpr std::size_t kBlock = 64 * 1024;
    ReplacementFile file_;
    std::string pending_;
};

}  // namespace kestrin
