#pragma once
// The report scratch file UNTITLED.TXT in the program folder: every report, listing and query
// writes it whole, text windows print through it, and exit deletes it. Nothing of value lives
// only there, so it is written in place and not flushed: a write that fails or is cut short
// loses at most the last scratch.
#include <string>
#include <string_view>

#include "base/AtomicFile.h"

namespace tembrel {

// The scratch file's path (ReportPath): UNTITLED.TXT in the program folder.
std::string ReportScratchPath();

// Replaces the file's content with bytes.
FileResult WriteScratchFile(const std::string& path, std::string_view bytes);

}  // namespace tembrel
