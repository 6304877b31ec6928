#pragma once
// The program's UserInterface: Qt message boxes and common dialogs, the status bar's stage text
// and progress gauge, and the wait cursor.
#include <QPointer>

#include "platform/UserInterface.h"

class QWidget;
class QStatusBar;
class QProgressBar;
class QLabel;

namespace tembrel {

class QtUserInterface final : public UserInterface {
public:
    QtUserInterface() = default;
    // The window the dialogs belong to when the user is in none of the program's other windows,
    // and the status bar that shows progress.
    void Attach(QWidget* parent, QLabel* stagePanel, QProgressBar* gauge);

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
    void Beep() override;

private:
    // The window a message or a common dialog belongs to and opens above: the dialog or window
    // the user is working in (an option dialog kept on top, say), else the attached one.
    QWidget* owner() const;

    QPointer<QWidget> parent_;
    QPointer<QLabel> stage_;
    QPointer<QProgressBar> gauge_;
    int busyDepth_ = 0;
};

// Turns a "description|pattern|description|pattern" filter into Qt's form, with each pattern
// matching both cases.
QStringList FileDialogFilters(const std::string& filter);

}  // namespace tembrel
