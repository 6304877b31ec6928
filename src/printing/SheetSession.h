#pragma once
// The one page layout sheet of the run, shared by the print options window and the preview
// window: the sheet, and the rooms that keep what the windows show of it (the plots and their
// Axis boxes, the automatic layout, the legends, the templates, the page setup), whose rules are
// the sheet's, and the composed page. It starts when the print options first open and ends when
// the preview closes, when the last graph goes, or when a graph file replaces the graphs. The
// windows only show what it holds and pass on what the user does; after an action that changes
// the page it asks for one redraw.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "graph/PageSurface.h"
#include "platform/Installable.h"
#include "printing/Sheet.h"
#include "printing/SheetAutoLayout.h"
#include "printing/SheetLegends.h"
#include "printing/SheetPageSetup.h"
#include "printing/SheetPlacement.h"
#include "printing/SheetPlots.h"
#include "printing/SheetTemplates.h"

namespace tembrel {

class SheetSession;

// Composes the page of a sheet (RefreshSheet). The composition installs itself; until it does a
// redraw composes nothing.
class SheetComposer {
public:
    virtual ~SheetComposer() = default;
    virtual void RefreshSheet(SheetSession& session) = 0;
};
class NoSheetComposer final : public SheetComposer {
public:
    void RefreshSheet(SheetSession&) override {}
};
using SheetComposerSlot = Installable<SheetComposer, NoSheetComposer>;

// What the sheet starts from: the templates file and the printer the run uses.
struct SheetStart {
    std::string templatesPath;
    std::optional<int> printerPaperCode;  // the printer's standard paper-size code, if any
    int printerOrientation = 1;           // 1 portrait, 2 landscape
    bool inches = false;                  // the locale measures in inches
};

// A window's ears: Changed after the sheet changed from outside the window (the graphs, the
// layout, the templates), Ended when the sheet is gone and the windows are to close.
struct SheetListener {
    std::function<void()> Changed;
    std::function<void()> Ended;
};

class SheetSession {
public:
    // Runs InitPrintOptions.
    explicit SheetSession(const SheetStart& start);
    SheetSession(const SheetSession&) = delete;
    SheetSession& operator=(const SheetSession&) = delete;

    Sheet& sheet() { return sheet_; }
    const Sheet& sheet() const { return sheet_; }
    // The page the composition draws on and the preview shows, prints and exports: the one page
    // the drawing layer's "PREVIEW" draws into.
    static PageSurface& page();

    SheetPlots& plots() { return plots_; }
    const SheetPlots& plots() const { return plots_; }
    SheetPlacement& placement() { return placement_; }
    const SheetPlacement& placement() const { return placement_; }
    SheetAutoLayout& autoLayout() { return autoLayout_; }
    const SheetAutoLayout& autoLayout() const { return autoLayout_; }
    SheetLegends& legends() { return legends_; }
    const SheetLegends& legends() const { return legends_; }
    SheetTemplates& templates() { return templates_; }
    const SheetTemplates& templates() const { return templates_; }
    SheetPageSetup& pageSetup() { return pageSetup_; }
    const SheetPageSetup& pageSetup() const { return pageSetup_; }

    // The print options window is shown: the page-setup reactions work only then.
    bool visible() const { return visible_; }
    void SetVisible(bool shown) { visible_ = shown; }

    // Drops what names a graph that is gone, lays the plots out when AutoPos asks for it, and
    // has the page composed once (SheetComposer::RefreshSheet).
    void Redraw();
    long redrawCount() const { return redraws_; }

    int Listen(SheetListener listener);
    void Unlisten(int id);
    // Tells every listener that the sheet changed.
    void NotifyChanged();

private:
    friend void EndSheet();
    void InitPrintOptions(const SheetStart& start);

    Sheet sheet_;
    bool visible_ = false;
    bool initialising_ = false;
    long redraws_ = 0;

    SheetTemplates templates_;
    SheetPageSetup pageSetup_;
    SheetPlots plots_;
    SheetPlacement placement_;
    SheetAutoLayout autoLayout_;
    SheetLegends legends_;

    std::map<int, SheetListener> listeners_;
    int nextListener_ = 1;
};

// The sheet of the run, or nullptr when none is open.
SheetSession* ActiveSheet();
// The sheet of the run, started (InitPrintOptions) when none is open.
SheetSession& StartSheet(const SheetStart& start);
// Ends the sheet: its listeners hear Ended, then it is gone. Nothing when none is open.
void EndSheet();

}  // namespace tembrel
