#pragma once
// The one door from the core to the user: message boxes, questions, the common dialogs, the
// progress gauge and the busy pointer. The program installs a Qt implementation; tests install
// a scripted one that records every message and answers from a queue.
//
// Texts crossing this interface are in the files' single-byte code page (Windows-1252), and the
// Qt side converts them at its boundary; but a path is the file system's own bytes: a text that
// names one is a ShownText, and a file dialog's proposed and chosen names are paths.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Installable.h"
#include "platform/ShownText.h"

namespace tembrel {

inline constexpr const char* ProductName = "Tembrel";

// Message-box style flags, combinable by addition as the message texts of the program expect.
namespace mb {
inline constexpr int OKOnly = 0;
inline constexpr int OKCancel = 1;
inline constexpr int AbortRetryIgnore = 2;
inline constexpr int YesNoCancel = 3;
inline constexpr int YesNo = 4;
inline constexpr int RetryCancel = 5;
inline constexpr int Critical = 16;
inline constexpr int Question = 32;
inline constexpr int Exclamation = 48;
inline constexpr int Information = 64;
inline constexpr int DefaultButton2 = 256;
inline constexpr int DefaultButton3 = 512;
inline constexpr int ButtonMask = 0x0F;
inline constexpr int IconMask = 0xF0;
inline constexpr int DefaultMask = 0xF00;
}  // namespace mb

// The button pressed.
enum MsgResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// The button a message box answers with when nobody presses one (its default button).
int DefaultAnswer(int style);

// File dialog flags the callers pass.
namespace fd {
inline constexpr int OverwritePrompt = 2;
inline constexpr int FileMustExist = 4096;
inline constexpr int Open = 1;
inline constexpr int Save = 2;
}  // namespace fd

struct FileDialogRequest {
    std::string title;
    std::string filter;  // pairs of description and pattern separated by "|"
    int filterIndex = 1;
    int flags = 0;
    int action = fd::Open;
    std::string fileName;  // proposed name, a path; may hold a folder
};

struct FontChoice {
    std::string name;
    float size = 8;
    bool bold = false;
    bool italic = false;
    std::uint32_t color = 0;  // RGB Long, red in the low byte
};

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // Shows a message box; returns the button pressed (vbOK ... vbNo).
    virtual int MsgBox(const ShownText& text, int style, const std::string& title) = 0;
    // An input box; nullopt when cancelled.
    virtual std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                                const std::string& defaultText) = 0;
    // Open or save dialog; the chosen path (the file system's bytes), or nullopt when cancelled.
    virtual std::optional<std::string> FileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<std::uint32_t> ColorDialog(std::uint32_t initial) = 0;
    virtual std::optional<FontChoice> FontDialog(const FontChoice& initial, bool withColor) = 0;
    // The printer dialog (flags as the common dialog takes them): the printer chosen there is
    // the program's printer for the rest of the run. False when cancelled.
    virtual bool PrinterDialog(int flags) = 0;

    // Progress, reported one way: a stage text in status panel 1, the gauge shown with a value
    // 0..100, then everything cleared and hidden.
    virtual void ProgressStage(const std::string& text) = 0;
    virtual void ProgressValue(int percent) = 0;
    virtual void ProgressDone() = 0;

    virtual void SetBusy(bool busy) = 0;
    virtual void Beep() = 0;
};

// Stands in until the program or a test installs an interface: every question gets its
// default button, every message goes to standard error so that nothing is lost silently.
// Tests and benchmarks that need one answer of their own derive from it.
class SilentUserInterface : public UserInterface {
public:
    int MsgBox(const ShownText& text, int style, const std::string& title) override;
    std::optional<std::string> InputBox(const std::string&, const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> FileDialog(const FileDialogRequest&) override { return std::nullopt; }
    std::optional<std::uint32_t> ColorDialog(std::uint32_t) override { return std::nullopt; }
    std::optional<FontChoice> FontDialog(const FontChoice&, bool) override { return std::nullopt; }
    bool PrinterDialog(int) override { return false; }
    void ProgressStage(const std::string&) override {}
    void ProgressValue(int) override {}
    void ProgressDone() override {}
    void SetBusy(bool) override {}
    void Beep() override {}
};

using UserInterfaceSlot = Installable<UserInterface, SilentUserInterface>;
// The installed interface, or the silent one.
inline UserInterface& ui() { return UserInterfaceSlot::Get(); }

// "Error in <kind> <procedure>: <description>" with the error icon and the product name as title.
// kind is "sub", "Sub", "function", "Function" or "procedure", as the procedure has it.
std::string ErrorText(std::string_view kind, std::string_view procedure, std::string_view description);
void ShowError(std::string_view kind, std::string_view procedure, const ShownText& description);

// A message with the product name as title.
int Message(const ShownText& text, int style = mb::OKOnly);

// The Yes/No question with Yes the default; returns vbYes or vbNo.
int AskYesNo(const ShownText& question);

// Runs the open or save dialog. Returns true and the chosen name in fileName, or false with
// fileName unchanged when the user cancelled.
bool ShowFileDialog(const std::string& title, int filterIndex, const std::string& filter, int flags, int action,
                    std::string& fileName);

// The busy pointer for the lifetime of the object.
class BusyPointer {
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

// A long operation's progress: the stage text on construction, the gauge at each step, and
// the gauge hidden and the text cleared when it ends, however it ends.
class Progress {
public:
    explicit Progress(const std::string& stage, long total = 100);
    ~Progress();
    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;
    void Stage(const std::string& stage);
    // Reports done out of the total given at construction.
    void Step(long done);

private:
    long total_;
    int last_ = -1;
};

}  // namespace tembrel
