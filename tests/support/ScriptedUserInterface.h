#pragma once
// A UserInterface for tests: records every message, question, dialog and progress call, and
// answers from queues the test fills. An empty queue answers a message box with its default
// button and a dialog with "cancelled".
#include <deque>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/UserInterface.h"

namespace tembrel {

// Readable failures of shown texts: each path piece in brackets.
inline void PrintTo(const ShownText& text, std::ostream* out) {
    *out << '"';
    for (const ShownText::Piece& piece : text.Pieces()) *out << (piece.path ? "[" + piece.bytes + "]" : piece.bytes);
    *out << '"';
}

}  // namespace tembrel

namespace tembrel::testing {

struct RecordedMessage {
    std::string text;  // the bytes of every piece of the shown text, one after the other
    int style = 0;
    std::string title;
    int answer = 0;
    ShownText shown;  // the text with its paths marked as paths
};

class ScriptedUserInterface final : public UserInterface {
public:
    int MsgBox(const ShownText& text, int style, const std::string& title) override;
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                        const std::string& defaultText) override;
    std::optional<std::string> FileDialog(const FileDialogRequest& request) override;
    std::optional<std::uint32_t> ColorDialog(std::uint32_t initial) override;
    std::optional<FontChoice> FontDialog(const FontChoice& initial, bool withColor) override;
    bool PrinterDialog(int flags) override;
    void ProgressStage(const std::string& text) override;
    void ProgressValue(int percent) override;
    void ProgressDone() override;
    void SetBusy(bool busy) override;
    void Beep() override { ++beeps; }

    // Answers, consumed in order.
    std::deque<int> answers;
    std::deque<std::optional<std::string>> inputs;
    std::deque<std::optional<std::string>> files;  // nullopt = cancel
    std::deque<std::optional<std::uint32_t>> colors;
    std::deque<std::optional<FontChoice>> fonts;
    std::deque<bool> printers;  // false = cancel

    // What happened.
    std::vector<RecordedMessage> messages;
    std::vector<FileDialogRequest> fileRequests;
    std::vector<std::string> progressLog;  // "stage:<text>", "value:<n>", "done"
    int busyDepth = 0;
    int busyCalls = 0;
    int beeps = 0;
    std::vector<int> printerDialogs;  // the flags of each printer dialog

    // The texts of all messages, for compact assertions.
    std::vector<std::string> texts() const;
};

// Installs a fresh scripted interface for the lifetime of the object and gives access to it.
class ScopedScriptedUI : public UserInterfaceSlot::Scope<ScriptedUserInterface> {
public:
    ScopedScriptedUI() : Scope(std::make_unique<ScriptedUserInterface>()) {}
};

}  // namespace tembrel::testing
