#include "shell/MainWindowLink.h"

#include <utility>

#include "shell/ShellState.h"

namespace tembrel {
namespace {

class NoMainWindow final : public MainWindowLink {
public:
    void ShowSplash() override {}
    void CloseSplash() override {}
    void ShowMainWindow() override {}
    void CloseDocumentWindows() override {}
    void SaveRecordListPosition() override {}
    void CloseAboutBox() override {}
    void CloseMainWindow() override {}
    void EndProgram() override {}
    std::optional<CreateResult> RunCreateDatabase(std::function<bool()>) override { return std::nullopt; }
    void ShowTemplateEditor() override {}
};

}  // namespace

std::shared_ptr<MainWindowLink> InstallMainWindowLink(std::shared_ptr<MainWindowLink> link) {
    std::swap(Shell().MainWindow, link);
    return link;
}

MainWindowLink& MainWindow() {
    static NoMainWindow none;
    const auto& installed = Shell().MainWindow;
    return installed ? *installed : none;
}

}  // namespace tembrel
