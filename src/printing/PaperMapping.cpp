/*
 * Translates between list positions and printer paper codes with one table, searched in one
 * direction and indexed in the other, so both stay in step.
 */
#include "printing/PaperMapping.h"

namespace tembrel {

namespace {

// The printer code of each position of the list.
constexpr std::array<int, 13> printerCodes = {1, 5, 7, 3, 4, 6, 14, 8, 9, 11, 12, 13, 15};

}  // namespace

std::optional<int> PrinterToPreviewPaper(int printerPaperCode) {
    // Code 5 stands at index 1 and gives position 2.
    for (std::size_t i = 0; i < printerCodes.size(); ++i)
        if (printerCodes[i] == printerPaperCode) return static_cast<int>(i) + 1;
    return std::nullopt;
}

std::optional<int> PreviewToPrinterPaper(int paperPos) {
    // Checked before the subtraction, since position 0 would wrap to a huge index.
    if (paperPos < 1 || paperPos > static_cast<int>(printerCodes.size())) return std::nullopt;
    return printerCodes[static_cast<std::size_t>(paperPos - 1)];
}

int FirstSheetPaper(std::optional<int> printerPaperCode, bool inches) {
    if (printerPaperCode)
        if (std::optional<int> pos = PrinterToPreviewPaper(*printerPaperCode)) return *pos;
    return inches ? PaperLetter : PaperA4;
}

}  // namespace tembrel
