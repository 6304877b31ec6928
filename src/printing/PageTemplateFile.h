#pragma once
// The page templates file, TEMPLATES.TXT: one block a template, one TAB-separated record a line,
// lines ended by CR LF, numbers as signed-number text with ".". The reader takes any line end,
// keywords in any order and case, and upper-cases every text but a picture's path.
#include <string>
#include <string_view>
#include <vector>

#include "printing/PageTemplates.h"

namespace tembrel {

struct TemplateFileRead {
    Templates templates;
    // Lines of a known keyword that could not be read (too few fields, a number out of range),
    // left out: how many, and the first one (its 1-based line number and text).
    long badLines = 0;
    long firstBadLine = 0;
    std::string firstBadText;
    // Blocks whose name another block had taken already, kept under a new name: "OLD" -> "OLD1".
    std::vector<std::pair<std::string, std::string>> renamed;
    // Blocks that ended without their "#END" line (at the next name line or the file's end), kept.
    std::vector<std::string> unclosed;

    bool clean() const { return badLines == 0 && renamed.empty() && unclosed.empty(); }
};

TemplateFileRead ParseTemplateFile(std::string_view bytes);
std::string TemplateFileText(const Templates& templates);

// "none" and the title block for A4 portrait paper, as a new installation has them.
Templates DefaultTemplates(const std::string& logoPath);

}  // namespace tembrel
