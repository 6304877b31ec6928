#include "shell/ui/MainWindowLinks.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include "graph/OptionDialogs.h"
#include "platform/ui/QtText.h"
#include "records/TextWindows.h"
#include "shell/ui/WindowTables.h"
#include "shell/ui/frmMainMDI.h"
#include "shell/ui/frmStartup.h"
#include "window/ui/MdiChild.h"
#include "window/ui/WindowPositions.h"
#include "workspace/ui/frmCreateDatabase.h"

namespace tembrel {
namespace {

void closeWithFrame(QWidget* window) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) sub->close();
    else window->close();
}

QWidget* windowNamed(const char* name) {
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

class MainWindowCommands final : public MainWindowLink {
public:
    explicit MainWindowCommands(frmMainMDI& window) : window_(&window) {}

    void UnloadDataWindows() override {
        CloseWindowsNamed({"frmMix", "frmStatInput", "frmCompareSamples", "frmInputScreen", "frmTable", "frmTableSettings", "frmSearch", "frmImportText",
                           "frmGridScrType", "frmInfo"});
    }
    void UnloadDatabaseDialogs() override {
        CloseWindowsNamed({"frmSymbolGroups", "frmAssignSymbol", "frmPreferences", "frmAvailParams", "frmParamList"});
        // An options window in creation mode has no graph window to close it with the database.
        for (const std::string& form : OptionDialogForms()) CloseWindowsNamed({form.c_str()});
    }
    void EmptyWindowTables() override { shellWindows().GridWindows.Clear(); }
    void SetMainCaption(const ShownText& caption) override {
        if (window_) window_->setWindowTitle(ToQt(caption));
    }

    void ShowSplash() override {
        if (window_) window_->ShowSplash();
    }
    void CloseSplash() override {
        if (window_) window_->CloseSplash();
    }
    void HideSplash() override {
        if (window_ && window_->Splash()) window_->Splash()->hide();
    }
    void ShowMainWindow() override {
        if (!window_) return;
        window_->showMaximized();
        if (window_->Splash()) window_->Splash()->raise();
    }
    void CloseDocumentWindows() override {
        CloseTextWindows();
        shellWindows().GridWindows.CloseAll();
        if (window_)
            for (QMdiSubWindow* sub : window_->mdiArea()->subWindowList())
                if (MdiChild* child = AsMdiChild(sub)) child->ClosingWithDatabase();
        CloseWindowsNamed({"frmPhrExport", "frmPhrImport"});
    }
    void SaveRecordListPosition() override {
        if (QWidget* list = windowNamed("frmRecList")) {
            list->setFocus();
            SaveFormPosition("list", *list);
        }
    }
    void CloseAboutBox() override { CloseWindowsNamed({"frmAboutBox"}); }
    void CloseMainWindow() override {
        if (window_) window_->close();
    }
    void EndProgram() override {
        if (window_) window_->EndProgram();
    }
    std::optional<CreateResult> RunCreateDatabase(std::function<bool()> beforeCreate) override {
        return window_ ? RunCreateDatabaseDialog(window_, std::move(beforeCreate), window_->HasTemplateEditor())
                       : std::nullopt;
    }
    void ShowTemplateEditor() override {
        if (window_) window_->ShowTemplateEditor();
    }

private:
    QPointer<frmMainMDI> window_;
};

}  // namespace

std::unique_ptr<MainWindowLink> MakeMainWindowLink(frmMainMDI& window) {
    return std::make_unique<MainWindowCommands>(window);
}

void CloseWindowsNamed(std::initializer_list<const char*> names) {
    // Collected first: closing a window may delete others.
    QList<QPointer<QWidget>> found;
    for (QWidget* w : QApplication::allWidgets())
        for (const char* name : names)
            if (w->objectName() == name) found << w;
    for (const QPointer<QWidget>& w : found)
        if (w) closeWithFrame(w);
}

}  // namespace tembrel
