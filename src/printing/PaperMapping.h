#pragma once
// The paper list of the page setup and its two numberings: the position 1 to 13 in the list,
// which the page and the templates hold, and the printer's standard paper-size code. Each
// mapping knows only the papers of the list.
#include <array>
#include <optional>

namespace tembrel {

// The texts of the Size lists, blanks as the lists have always shown them.
inline constexpr std::array<const char*, 13> PaperListTexts = {
    "Letter, 8 1/2 x 11 in. ", "Legal, 8 1/2 x 14 in. ", "Executive, 7 1/2 x 10 1/2 in.",
    "Tabloid, 11 x 17 in. ",   " Ledger, 17 x 11 in. ",  "Statement, 5 1/2 x 8 1/2 in. ",
    "Folio, 8 1/2 x 13 in.",   "A3, 297 x 420 mm ",      "A4, 210 x 297 mm",
    "A5, 148 x 210 mm ",       "B4, 250 x 354 mm ",      "B5, 182 x 257 mm ",
    "Quarto, 215 x 275 mm "};
inline constexpr std::array<const char*, 2> OrientationListTexts = {"Portrait", "Landscape"};

inline constexpr int PaperLetter = 1;
inline constexpr int PaperA4 = 9;

// The position of a printer paper code; nothing for a code outside the list.
std::optional<int> PrinterToPreviewPaper(int printerPaperCode);
// The printer paper code of a position; nothing for a position outside 1 to 13.
std::optional<int> PreviewToPrinterPaper(int paperPos);

// The paper a new sheet starts with: the printer's when the list has it, otherwise A4, or Letter
// where the locale measures in inches.
int FirstSheetPaper(std::optional<int> printerPaperCode, bool inches);

}  // namespace tembrel
