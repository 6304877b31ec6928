#include "records/ui/TextScreens.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/ui/TopmostWindow.h"
#include "records/HeaderListing.h"
#include "records/ui/frmSearch.h"
#include "records/ui/frmTableSettings.h"
#include "records/ui/frmTextScrType.h"
#include "window/ShellLink.h"
#include "window/ui/ChildHostLink.h"

namespace tembrel {
namespace {

QMdiArea* programArea() { return ChildHost().ChildArea(); }

class QtTextScreens final : public TextScreenLink {
public:
    std::shared_ptr<TextDocument> NewWindow() override {
        QMdiArea* area = programArea();
        return area ? frmTextScrType::Create(*area)->SharedDocument() : nullptr;
    }
    TextDocument* ActiveWindow() override {
        QMdiArea* area = programArea();
        QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
        auto* window = sub ? qobject_cast<frmTextScrType*>(sub->widget()) : nullptr;
        return window ? &window->Document() : nullptr;
    }
};

}  // namespace

std::unique_ptr<TextScreenLink> MakeTextScreens() { return std::make_unique<QtTextScreens>(); }

void PlugRecordViewCommands(CommandPlugs& plugs) {
    PlugMenuCommand(plugs, MenuArray::Records, {3}, [](int) {
        if (QMdiArea* area = programArea()) frmTableSettings::Show(*area);
    });
    PlugMenuCommand(plugs, MenuArray::Records, {4}, [](int) {
        if (QMdiArea* area = programArea()) frmSearch::Show(*area);
    });
    PlugMenuCommand(plugs, MenuArray::Report, {10}, [](int) { PrintHeaders(MainShell().ReportPath()); });
}

}  // namespace tembrel
