#include "printing/ui/PrintWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "printing/SheetComposition.h"
#include "printing/SheetSession.h"
#include "printing/ui/frmPreview.h"
#include "printing/ui/frmPrinterOptions.h"

namespace tembrel {
namespace {

// Shows the preview; a preview that was not shown gets the page composed, which nothing composes
// while it is hidden.
void ShowPreview(QMdiArea& area) {
    const bool wasShown = PreviewWindow().PreviewShown();
    frmPreview::Open(area);
    if (SheetSession* sheet = ActiveSheet(); sheet && !wasShown) sheet->Redraw();
}

class QtPrintWindows final : public PrintWindowsLink {
public:
    explicit QtPrintWindows(QMdiArea& area) : area_(&area) {
        // The options only hide on Close while the preview shows their sheet.
        frmPrinterOptions::PreviewIsOpen() = [] { return frmPreview::Loaded() != nullptr; };
    }
    ~QtPrintWindows() override {
        frmPrinterOptions::PreviewIsOpen() = [] { return false; };
    }
    QtPrintWindows(const QtPrintWindows&) = delete;
    QtPrintWindows& operator=(const QtPrintWindows&) = delete;

    void ShowPrintOptions() override {
        if (!area_) return;
        const bool loaded = frmPrinterOptions::Loaded() != nullptr;
        frmPrinterOptions& options = frmPrinterOptions::Open();
        if (!loaded) {
            QPointer<QMdiArea> area = area_;
            QObject::connect(&options, &frmPrinterOptions::PreviewRequested, &options, [area] {
                if (area) ShowPreview(*area);
            });
            // "Close" leaves the focus on the preview.
            QObject::connect(&options, &frmPrinterOptions::Hidden, &options, [area] {
                frmPreview* preview = frmPreview::Loaded();
                auto* sub = preview ? qobject_cast<QMdiSubWindow*>(preview->parentWidget()) : nullptr;
                if (area && sub) area->setActiveSubWindow(sub);
            });
        }
        ShowPreview(*area_);
    }

private:
    QPointer<QMdiArea> area_;
};

}  // namespace

std::unique_ptr<PrintWindowsLink> MakePrintWindowsLink(QMdiArea& area) {
    return std::make_unique<QtPrintWindows>(area);
}

}  // namespace tembrel
