#include "records/GridFile.h"

#include "base/AtomicFile.h"
#include "base/ByteCodec.h"
#include "base/PathHelpers.h"
#include "database/DatabaseState.h"
#include "platform/UserInterface.h"

namespace tembrel {

namespace {

// One past the last column with a heading or with text in any row.
int WrittenColumns(const GridCells& grid) {
    int last = grid.Rows() > 0 ? -1 : grid.Cols() - 1;
    for (int r = 0; r < grid.Rows(); ++r)
        for (int c = grid.Cols() - 1; c > last; --c)
            if (!TrimBlanks(grid.Text(r, c)).empty()) {
                last = c;
                break;
            }
    return last + 1;
}

}  // namespace

std::string GridFileText(const GridCells& grid) {
    const int cols = WrittenColumns(grid);
    std::string text;
    for (int r = 0; r < grid.Rows(); ++r) {
        bool empty = true;
        for (int c = 0; c < cols; ++c) {
            const std::string cell = TrimBlanks(grid.Text(r, c));
            empty = empty && cell.empty();
            text.append(cell).push_back('\t');
        }
        text.append("\r\n");
        if (empty) break;
    }
    return text;
}

bool SaveGridData(const GridCells& grid) {
    const std::string& folder = Database().WorkPath;
    std::string path = folder.empty() || folder.back() == '/' ? folder + "Untitled.DAT" : folder + "/Untitled.DAT";
    if (!ShowFileDialog("Save Data...", 2, "All Files (*.*)|*.*|Text (tab separated) (*.TXT)|*.TXT", fd::OverwritePrompt,
                        fd::Save, path))
        return false;
    BusyPointer busy;
    if (FileResult written = WriteFileAtomically(path, GridFileText(grid)); !written) {
        ShowError("sub", "SaveGridData", written.error);
        return false;
    }
    return true;
}

}  // namespace tembrel
