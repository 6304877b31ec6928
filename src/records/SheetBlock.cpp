/*
 * Converts between a block of grid cells and clipboard text, with tabs between cells and line
 * breaks between rows.
 */
#include "records/SheetBlock.h"

#include <algorithm>

#include "records/GridFile.h"

namespace tembrel {

// The selection may have been dragged in any direction, so the corners are sorted first: rows 5 to
// 2 with lastRow 4 give 2 to 4. A block wholly below lastRow gets a bottom above its top, and
// BlockText returns an empty text for it.
SheetBlock NormalBlock(int row, int col, int rowSel, int colSel, int lastRow) {
    SheetBlock block{std::min(row, rowSel), std::max(row, rowSel), std::min(col, colSel), std::max(col, colSel)};
    block.bottom = std::min(block.bottom, lastRow);
    return block;
}

std::string BlockText(const GridCells& grid, const SheetBlock& block) {
    std::string text;
    for (int r = block.top; r <= block.bottom; ++r) {
        if (r > block.top) text += '\r';
        for (int c = block.left; c <= block.right; ++c) {
            if (c > block.left) text += '\t';
            text += grid.Text(r, c);
        }
    }
    return text;
}

std::vector<std::vector<std::string>> SplitClipboardText(std::string_view text) {
    std::vector<std::vector<std::string>> rows;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        std::vector<std::string>& cells = rows.emplace_back();
        // Runs once more after the last tab, so "A" and a tab give two cells, and a blank line
        // gives one empty cell.
        for (std::size_t from = 0;;) {
            const std::size_t tab = line.find('\t', from);
            cells.emplace_back(line.substr(from, tab == std::string_view::npos ? std::string_view::npos : tab - from));
            if (tab == std::string_view::npos) break;
            from = tab + 1;
        }
        at = end;
        // CR LF counts as one break. A break at the very end adds no row, as the outer loop then
        // stops.
        if (at < text.size() && text[at] == '\r') ++at;
        if (at < text.size() && text[at] == '\n') ++at;
    }
    return rows;
}

}  // namespace tembrel
