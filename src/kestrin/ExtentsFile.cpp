#include "ExtentsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include "DxfNumbers.h"
#include "FileDescriptor.h"

namespace kestrin {

bool WriteExtentsFile(const std::string& path, double minX, double maxX, double minY, double maxY) {
    std::string text;
    for (double value : {minX, maxX, minY, maxY}) {
        AppendFixed(text, value);
        text += '\n';
    }
    FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!file.valid()) return false;
    const bool whole = file.WriteAll(text);
    if (file.Close() && whole) return true;
    ::unlink(path.c_str());
    return false;
}

}  // namespace kestrin
