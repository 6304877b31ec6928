#include "ExtentsFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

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
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(file.get(), text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        done += static_cast<std::size_t>(written);
    }
    if (file.Close() && done == text.size()) return true;
    ::unlink(path.c_str());
    return false;
}

}  // namespace kestrin
