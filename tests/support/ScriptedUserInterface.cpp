#include "ScriptedUserInterface.h"

namespace tembrel::testing {

namespace {
template <typename T>
T takeOr(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
}
}  // namespace

int ScriptedUserInterface::MsgBox(const ShownText& text, int style, const std::string& title) {
    int answer = takeOr(answers, DefaultAnswer(style));
    messages.push_back({text.Bytes(), style, title, answer, text});
    return answer;
}

std::optional<std::string> ScriptedUserInterface::InputBox(const std::string& prompt, const std::string& title,
                                                           const std::string&) {
    messages.push_back({prompt, -1, title, 0, prompt});
    return takeOr<std::optional<std::string>>(inputs, std::nullopt);
}

std::optional<std::string> ScriptedUserInterface::FileDialog(const FileDialogRequest& request) {
    fileRequests.push_back(request);
    return takeOr<std::optional<std::string>>(files, std::nullopt);
}

std::optional<std::uint32_t> ScriptedUserInterface::ColorDialog(std::uint32_t) {
    return takeOr<std::optional<std::uint32_t>>(colors, std::nullopt);
}

std::optional<FontChoice> ScriptedUserInterface::FontDialog(const FontChoice&, bool) {
    return takeOr<std::optional<FontChoice>>(fonts, std::nullopt);
}

void ScriptedUserInterface::ProgressStage(const std::string& text) { progressLog.push_back("stage:" + text); }
void ScriptedUserInterface::ProgressValue(int percent) { progressLog.push_back("value:" + std::to_string(percent)); }
void ScriptedUserInterface::ProgressDone() { progressLog.push_back("done"); }

void ScriptedUserInterface::SetBusy(bool busy) {
    busyDepth += busy ? 1 : -1;
    ++busyCalls;
}

std::vector<std::string> ScriptedUserInterface::texts() const {
    std::vector<std::string> out;
    for (const auto& m : messages) out.push_back(m.text);
    return out;
}

bool ScriptedUserInterface::PrinterDialog(int flags) {
    printerDialogs.push_back(flags);
    if (printers.empty()) return false;
    const bool chosen = printers.front();
    printers.pop_front();
    return chosen;
}

}  // namespace tembrel::testing
