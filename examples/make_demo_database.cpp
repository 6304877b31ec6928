// Writes the demo database and its graphs into the folder named on the command line; the build runs it.
// Messages of the program's code go to standard error (the interface that stands in while no
// window is installed); a failed step fails the run and leaves no demo files behind.
#include <filesystem>
#include <iostream>
#include <system_error>

#include "DemoDatabase.h"
#include "DemoGraphs.h"
#include "base/PathHelpers.h"
#include "chemistry/ParameterCodeHooks.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_demo_database <output folder>\n";
        return 2;
    }
    tembrel::ChemistryHooksSlot::Install(tembrel::MakeParameterCodeHooks());
    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    const std::string text = tembrel::PathText(folder);
    if (tembrel::demo::MakeDemoDatabase(text) && tembrel::demo::MakeDemoGraphs(text)) return 0;
    std::error_code ec;
    for (const char* extension : {".QX3", ".MSK", ".CFG", ".GRF"})
        std::filesystem::remove(folder / (std::string(tembrel::demo::DemoBaseName) + extension), ec);
    return 1;
}
