/*
 * Carries the core's messages, questions, file dialogs, busy state and progress to the interface
 * ui() returns, fetched at each call instead of being kept. Message, AskYesNo and ShowError differ
 * in the style and text they pass to MsgBox. BusyPointer and Progress send their closing call from
 * the destructor, so it also goes out on an early return or an exception.
 */
#include "platform/UserInterface.h"

#include "platform/FileDialogFilter.h"

#include <cstdio>

namespace tembrel {
int SilentUserInterface::MsgBox(const ShownText& text, int style, const std::string& title) {
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.Bytes().c_str());
    return DefaultAnswer(style);
}

int DefaultAnswer(int style) {
    static constexpr int buttons[6][3] = {
        {vbOK, vbOK, vbOK},      {vbOK, vbCancel, vbCancel}, {vbAbort, vbRetry, vbIgnore},
        {vbYes, vbNo, vbCancel}, {vbYes, vbNo, vbNo},        {vbRetry, vbCancel, vbCancel},
    };
    // Yes/No with the second button as default is 4 + 256 = 260: set 4, button 1, so vbNo. Sets of
    // fewer than three buttons repeat their last one, which keeps a third-button default inside
    // the table.
    int set = style & mb::ButtonMask;
    if (set > 5) set = 0;
    int which = (style & mb::DefaultMask) == mb::DefaultButton2   ? 1
                : (style & mb::DefaultMask) == mb::DefaultButton3 ? 2
                                                                  : 0;
    return buttons[set][which];
}

std::string ErrorText(std::string_view kind, std::string_view procedure, std::string_view description) {
    std::string text = "Error in ";
    text.append(kind).append(" ").append(procedure).append(": ").append(description);
    return text;
}

void ShowError(std::string_view kind, std::string_view procedure, const ShownText& description) {
    // The description is added as a ShownText, not passed to ErrorText, so that paths in it stay
    // path pieces.
    ui().MsgBox(ErrorText(kind, procedure, "") + description, mb::Critical, ProductName);
}

int Message(const ShownText& text, int style) { return ui().MsgBox(text, style, ProductName); }

int AskYesNo(const ShownText& question) { return ui().MsgBox(question, mb::YesNo | mb::Question, ProductName); }

bool ShowFileDialog(const std::string& title, int filterIndex, const std::string& filter, int flags, int action,
                    std::string& fileName) {
    // The fields follow the struct's order, which is not the order of the parameters.
    FileDialogRequest request{title, filter, filterIndex, flags, action, fileName};
    // Recorded before the dialog runs and not put back on cancel; an index set while it is open
    // replaces this one.
    SetChosenFileFilter(filterIndex);
    auto chosen = ui().FileDialog(request);
    if (!chosen) return false;
    fileName = *chosen;
    return true;
}

namespace {
int chosenFilter = 1;
}  // namespace

int ChosenFileFilter() { return chosenFilter; }
void SetChosenFileFilter(int index) { chosenFilter = index; }

BusyPointer::BusyPointer() { ui().SetBusy(true); }
BusyPointer::~BusyPointer() { ui().SetBusy(false); }

// A total of 0 or less becomes 1, so Step never divides by zero.
Progress::Progress(const std::string& stage, long total) : total_(total > 0 ? total : 1) { ui().ProgressStage(stage); }

Progress::~Progress() { ui().ProgressDone(); }

void Progress::Stage(const std::string& stage) { ui().ProgressStage(stage); }

void Progress::Step(long done) {
    // Out-of-range counts still give 0 to 100; fractions are cut off, so 2 of 3 gives 66.
    long clamped = done < 0 ? 0 : (done > total_ ? total_ : done);
    int percent = static_cast<int>(100 * clamped / total_);
    // The gauge moves only when its figure changes, so a loop over 32,767 records does not
    // repaint the status bar 32,767 times.
    if (percent == last_) return;
    last_ = percent;
    ui().ProgressValue(percent);
}

}  // namespace tembrel
