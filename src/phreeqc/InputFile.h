#pragma once
// The PHREEQC input file the builder works on: attaching it (and finding the solutions it already
// defines), the names of the output files PHREEQC writes beside it, and appending a block.
#include <string>
#include <string_view>

#include "phreeqc/SolutionList.h"

namespace tembrel {

// OpenFile: creates a missing file, resets the list, and adds an entry for every line that holds
// "SOLUTION" (any case): the word after the blanks that follow that word (so SOLUTION blocks,
// USE solution and SAVE solution lines and -solutions lines all count). A file that cannot be
// read, or that is no text, gives "Error reading file " + path + ":" + the reason, and the list
// keeps what was read before.
void OpenFile(const std::string& path, SolutionList& solutions);

// SetOutputFile: the output (.out) and selected-output (.pun) files of an input file: its last
// extension replaced, in the input's folder ("/w/a.b.IN" gives "/w/a.b.out").
struct OutputFiles {
    std::string Output, SelectedOutput;
};
OutputFiles SetOutputFile(std::string_view inputPath);

// The lines of text (each ended by LF) appended at the end of the file and flushed to the disk,
// with CR LF instead when the file's first line ends so. False after one message when the file
// is gone or cannot be written; the file then keeps its former length.
bool AppendInputBlock(const std::string& path, std::string_view text);

}  // namespace tembrel
