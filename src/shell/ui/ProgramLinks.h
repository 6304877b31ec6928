#pragma once
// The one wiring of the program: every link through which a lower layer reaches the desktop, the
// windows and the engines above it, installed together for as long as the object lives. main()
// holds one beside the main window; each slot gets back what it held when the object goes.
#include <memory>
#include <string>
#include <vector>

namespace tembrel {

class frmMainMDI;

class ProgramLinks {
public:
    explicit ProgramLinks(frmMainMDI& window);
    ~ProgramLinks();
    ProgramLinks(const ProgramLinks&) = delete;
    ProgramLinks& operator=(const ProgramLinks&) = delete;

private:
    struct Installed;
    std::unique_ptr<Installed> installed_;
};

// The links of the program that nothing has installed, by name: without one the program runs on
// with a do-nothing object (diagrams without points, blank ion labels, no page) and says nothing.
// Empty while a ProgramLinks lives.
std::vector<std::string> MissingProgramLinks();

}  // namespace tembrel
