#pragma once
// The mode word that tells handlers what is under way, for the whole run: "NEW", "PIPERNEW" or
// "DUROVNEW" while an option dialog sets up a new graph (and while windows are arranged);
// "PIPER" or "DUROV" while the Piper/Durov dialog edits an open graph; "SELECTING" while the
// record list is refilled or its selection changed by program; "DELETING" while graph windows
// are closed; "EDIT" while the entry screen is active; "CHANGE" while the spreadsheet changes
// its unit; the import file's path while the import dialog is open; "" otherwise. Handlers read
// it to skip work that the operation under way redoes (a list click redraws no graph while it is
// set). It belongs to no open database, so the database reset leaves it alone.
#include <string>

namespace tembrel {

std::string& GraphMode();
void ResetGraphMode();

// Sets the mode while it lives and puts back the mode it found, so an operation that runs inside
// another (a list rebuilt while an import dialog holds its path) leaves the outer mode standing.
class GraphModeScope {
public:
    explicit GraphModeScope(std::string mode);
    ~GraphModeScope();
    GraphModeScope(const GraphModeScope&) = delete;
    GraphModeScope& operator=(const GraphModeScope&) = delete;

private:
    std::string previous_;
};

}  // namespace tembrel
