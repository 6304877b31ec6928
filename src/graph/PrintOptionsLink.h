#pragma once
// What the graph engine asks of the page layout: the print options window lists the open
// graphs under their captions, and the preview window goes when the last graph does. The page
// layout installs its link; until it does there is no such window, and the calls do nothing.
#include "platform/Installable.h"

namespace tembrel {

class PrintOptionsLink {
public:
    virtual ~PrintOptionsLink() = default;
    // When the print options window is loaded, it refills its list of available plots from the
    // captions of the graphs in use; otherwise nothing.
    virtual void FillAvailablePlots() = 0;
    // Closes the preview window when it is open.
    virtual void ClosePreview() = 0;
    // Closes the print options window when it is loaded (its list names graphs that are gone).
    virtual void ClosePrintOptions() = 0;
};

class NoPrintOptions final : public PrintOptionsLink {
public:
    void FillAvailablePlots() override {}
    void ClosePreview() override {}
    void ClosePrintOptions() override {}
};

using PrintOptionsSlot = Installable<PrintOptionsLink, NoPrintOptions>;
inline PrintOptionsLink& PrintOptions() { return PrintOptionsSlot::Get(); }

// What a graph window's File > Print opens: the print options with the page they lay out. The
// page layout's windows install it; until they do, Print does nothing.
class PrintWindowsLink {
public:
    virtual ~PrintWindowsLink() = default;
    virtual void ShowPrintOptions() = 0;
};

class NoPrintWindows final : public PrintWindowsLink {
public:
    void ShowPrintOptions() override {}
};

using PrintWindowsSlot = Installable<PrintWindowsLink, NoPrintWindows>;
inline PrintWindowsLink& PrintWindows() { return PrintWindowsSlot::Get(); }

}  // namespace tembrel
