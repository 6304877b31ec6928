#include "reports/OnceEachMessage.h"

#include <set>
#include <string>

namespace tembrel {
namespace {

// Passes everything on to the interface it found, but a message box whose text and style it has
// passed already, which gets its default answer.
class Forwarder final : public UserInterface {
public:
    explicit Forwarder(UserInterface& next) : next_(next) {}

    int MsgBox(const ShownText& text, int style, const std::string& title) override {
        if (!shown_.insert({text.Bytes(), style}).second) return DefaultAnswer(style);
        return next_.MsgBox(text, style, title);
    }
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override {
        return next_.InputBox(prompt, title, defaultText);
    }
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override { return next_.FileDialog(request); }
    std::optional<std::uint32_t> ColorDialog(std::uint32_t initial) override { return next_.ColorDialog(initial); }
    std::optional<FontChoice> FontDialog(const FontChoice& initial, bool withColor) override {
        return next_.FontDialog(initial, withColor);
    }
    bool PrinterDialog(int flags) override { return next_.PrinterDialog(flags); }
    void ProgressStage(const std::string& text) override { next_.ProgressStage(text); }
    void ProgressValue(int percent) override { next_.ProgressValue(percent); }
    void ProgressDone() override { next_.ProgressDone(); }
    void SetBusy(bool busy) override { next_.SetBusy(busy); }
    void Beep() override { next_.Beep(); }

private:
    UserInterface& next_;
    std::set<std::pair<std::string, int>> shown_;
};

}  // namespace

OnceEachMessage::OnceEachMessage() {
    UserInterface& current = ui();
    previous_ = UserInterfaceSlot::Install(std::make_unique<Forwarder>(current));
}

OnceEachMessage::~OnceEachMessage() { UserInterfaceSlot::Install(std::move(previous_)); }

}  // namespace tembrel
