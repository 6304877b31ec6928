// Writes the demo database into the folder named on the command line; the build runs it.
// Messages of the program's code go to standard error (the interface that stands in while no
// window is installed); a failed step fails the run and leaves no demo files behind.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "DemoDatabase.h"
#include "base/PathHelpers.h"
#include "chemistry/ParameterCodeHooks.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_demo_database <output folder>\n";
        return 2;
    }
    tembrel::ChemistryHooksSlot::Install(tembrel::MakeParameterCodeHooks());
    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    if (tembrel::demo::MakeDemoDatabase(tembrel::PathText(folder))) return 0;
    std::error_code ec;
    for (const char* extension : {".QX3", ".MSK", ".CFG"})
        std::filesystem::remove(folder / (std::string(tembrel::demo::DemoBaseName) + extension), ec);
    return 1;
}
