#pragma once
// Fill_CB_Samples: the open graphs of one diagram type that show one sample each (pie, radial,
// Stiff), as the "Sample" list of their options window shows them.
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

struct SampleGraphList {
    // Per entry, in graph id order: the graph id and the record-list line of its sample (empty
    // when the sample lies outside the record table or its header cannot be read).
    std::vector<int> GraphIds;
    std::vector<std::string> Lines;
    // The entry of the graph asked for, -1 when it is not among them.
    int Selected = -1;
};

// The graphs in use whose type keyword is exactly keyword, graph id `edited` selected.
SampleGraphList Fill_CB_Samples(std::string_view keyword, int edited);

}  // namespace tembrel
