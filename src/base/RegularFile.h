#pragma once
// Every file the program reads or replaces must be a regular file. A FIFO under a file's name would
// make a read wait for a writer that may never come, and a FIFO, a device, a socket or a folder is
// nothing the program may replace with a file of its own.
#include <optional>
#include <string>
#include <string_view>

#include "platform/ShownText.h"

namespace tembrel {

// What stands at path when it is not a regular file ("a FIFO", "a device", "a socket", "a
// folder"); nothing for a regular file, a link to one, or no file at all.
std::optional<std::string> SpecialFileKind(std::string_view path);
// The one message that refuses it: "<path> is a FIFO, not a regular file: it was neither read
// nor replaced."
ShownText SpecialFileRefusal(std::string_view path, std::string_view kind);
// Both at once: the refusal when something other than a regular file stands at path.
std::optional<ShownText> RefuseSpecialFile(std::string_view path);

}  // namespace tembrel
