#pragma once
// The page setup of the sheet: the chosen template's paper, orientation and margins carried to
// the page and the printer, and the boxes that edit them.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tembrel {

class SheetSession;
class Template;

// The printer's paper and orientation as the page setup last set them, for printing.
struct PrinterPage {
    std::optional<int> PaperCode;
    int Orientation = 1;  // 1 portrait, 2 landscape
};

enum class MarginSide { Left = 0, Right = 1, Top = 2, Bottom = 3 };

// What both copies of the page-setup controls show.
struct PageSetupControls {
    int SizeIndex = 8;                   // position in the paper list less 1
    int OrientationIndex = 0;            // 0 portrait, 1 landscape
    std::array<std::string, 4> Margins;  // left, right, top, bottom
    bool Border = true;
};

class SheetPageSetup {
public:
    explicit SheetPageSetup(SheetSession& session) : session_(session) {}
    SheetPageSetup(const SheetPageSetup&) = delete;
    SheetPageSetup& operator=(const SheetPageSetup&) = delete;

    const PrinterPage& printer() const { return printer_; }
    // The printer's paper (its standard paper-size code, if any) and orientation (1 portrait,
    // 2 landscape) onto the page and the printer, as the sheet starts.
    void TakePrinter(std::optional<int> paperCode, int orientation, bool inches);

    PageSetupControls PageSetupBoxes() const;
    bool PageSetupEnabled() const;
    // The Page Setup tab clicked while a template is chosen: the two-line message.
    void PageSetupTabClicked();
    // The chosen template's paper and orientation onto the page and the printer; legends
    // moved back onto the printable area.
    void ApplyPageSetup();
    // The chosen template's margins onto the page, its page setup into the boxes, and (when the
    // window is shown) its paper and orientation applied.
    void ShowTemplatePageSetup();
    // The chosen template's margins onto the page.
    void ApplyMargins();
    // A Size or Orientation list choice (either copy): the template takes it, the page follows,
    // one redraw. Nothing while the window is hidden.
    void SetPaperBox(int listIndex);
    void SetOrientationBox(int listIndex);
    // A margin box left with text: false (refused, the box shows the margin it had) for no
    // number, a margin below 0 or one that leaves no printable width or height.
    bool SetMarginBox(MarginSide side, std::string_view text);
    void SetBorderBox(bool ticked);

private:
    // The chosen template while the window is shown: only then do the boxes edit it.
    Template* editedTemplate() const;

    SheetSession& session_;
    PrinterPage printer_;
};

}  // namespace tembrel
