#include "shell/ui/ChildHostCommands.h"

#include <QPointer>
#include <utility>

#include "shell/ShellState.h"
#include "shell/ui/frmAboutBox.h"
#include "shell/ui/frmMainMDI.h"

namespace tembrel {
namespace {

class ChildHostCommands final : public ChildHostLink {
public:
    explicit ChildHostCommands(frmMainMDI& window) : window_(&window) {}

    QMdiArea* ChildArea() override { return window_ ? window_->mdiArea() : nullptr; }
    void ArrangeWindows(int n) override {
        if (window_) window_->ArrangeWindows(n);
    }
    void WhenWindowsArranged(QObject& receiver, std::function<void()> told) override {
        if (window_) QObject::connect(window_, &frmMainMDI::WindowsArranged, &receiver, std::move(told));
    }
    void WhenInfoWindowHidden(QObject& receiver, std::function<void()> told) override {
        if (window_) QObject::connect(window_, &frmMainMDI::InfoWindowHidden, &receiver, std::move(told));
    }
    void ShowAboutBox(QWidget* owner) override {
        frmAboutBox about(owner);
        about.exec();
    }
    void ChildCommandsChanged() override { NotifyShellViewChanged(); }

private:
    QPointer<frmMainMDI> window_;
};

}  // namespace

std::unique_ptr<ChildHostLink> MakeChildHostLink(frmMainMDI& window) {
    return std::make_unique<ChildHostCommands>(window);
}

}  // namespace tembrel
