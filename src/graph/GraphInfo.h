#pragma once
// The Info window's contents: the values of the sample just identified in a graph window, or of
// the histogram class just clicked, by the graph's type keyword.
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

struct InfoCell {
    int Row = 0;
    int Col = 0;
    std::string Text;
    bool operator==(const InfoCell&) const = default;
};

struct InfoContents {
    std::string Caption;
    std::vector<InfoCell> Cells;
    // One past the highest row and column written.
    int Rows() const;
    int Cols() const;
};

// What identifying point (its entry in the graph's point table; 0 for a one-sample graph or a
// histogram) of record (0 for a histogram) shows. type is the keyword of what was hit; count,
// from and to are a histogram click's hits and class bounds; innerHeight is the graph window's
// drawing height in twips (a time graph's value is read back from the point's height). A failure
// shows "Error in Sub frmGraphScrType_showInfo: " and gives what was written before it.
InfoContents showInfo(int graph, int point, int record, std::string_view type, int count, float from, float to,
                      float innerHeight);

}  // namespace tembrel
