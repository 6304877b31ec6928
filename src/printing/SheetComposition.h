#pragma once
// Composing the page of the sheet: the free titles or the chosen page template, every plot by its
// diagram's own drawing, and the legends, drawn afresh into the page the preview shows.
#include <memory>

#include "platform/Installable.h"
#include "printing/SheetSession.h"

namespace tembrel {

// Whether the preview window is shown. The preview installs its answer; until it does there is no
// preview, and no page is composed.
class PreviewWindowLink {
public:
    virtual ~PreviewWindowLink() = default;
    virtual bool PreviewShown() const = 0;
};
class NoPreviewWindow final : public PreviewWindowLink {
public:
    bool PreviewShown() const override { return false; }
};
using PreviewWindowSlot = Installable<PreviewWindowLink, NoPreviewWindow>;
inline const PreviewWindowLink& PreviewWindow() { return PreviewWindowSlot::Get(); }

// Redraws the whole page of the sheet while the preview is shown; otherwise nothing. The drawing
// errors of one page show as one message. A redraw asked for while the page is being drawn (a
// graph that closes during its own drawing) is left to the one under way, which drops the plots
// and legends of graphs that went.
void RefreshSheet(SheetSession& session);

// The composer the sheet's redraws call: RefreshSheet.
std::unique_ptr<SheetComposer> MakeSheetComposer();

}  // namespace tembrel
