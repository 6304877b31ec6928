#pragma once
// The analyses of the demo database: published reference analyses typed in from the literature,
// each with the source it was taken from (README.md names them in full), and the symbol groups
// that tell them apart in the diagrams.
#include <cstdint>
#include <string>
#include <vector>

namespace tembrel::demo {

// One value as the source gives it: a template short name, the number, and the unit code it is
// given in (1 mg/l, 2 mmol/l, 5 ppm = mg/kg). Parameters of the general group are stored as
// given, whatever the unit says.
struct TypedValue {
    std::string Name;
    float Value = 0;
    int Unit = 1;
};

struct DemoAnalysis {
    std::string SampleId;
    std::string Site;
    std::string Location;
    std::string Geology;
    std::string Reference;  // short form; the full citation is in README.md
    std::string Comment;
    std::int16_t Group = 0;  // symbol group, 1 .. DemoSymbolGroups().size()
    std::vector<TypedValue> Values;
};

struct DemoSymbolGroup {
    std::string Legend;
    std::int16_t Symbol = 1;  // shape number of the symbol table
    std::int32_t Color = 0;   // RGB Long, red in the low byte
};

// The analyses in record order. Values that the source gives as another species (silicon for
// silica, nitrogen for ammonium and nitrate, the two boron species for boron) are converted here
// with the formula weights of the program's element table.
std::vector<DemoAnalysis> DemoAnalyses();

// Groups 1, 2, ... in order.
std::vector<DemoSymbolGroup> DemoSymbolGroups();

}  // namespace tembrel::demo
