#pragma once
// TextWindows: the text windows of the open database, numbered from 1 in the order NewTextScreen
// made them. Reports, listings and the PHREEQC interface make their windows here:
//
//     const int n = NewTextScreen();                 // 0 when no window could be made
//     if (TextDocument* window = TextWindow(n)) {
//         window->SetDocType(doc_type::OneSample);    // the window shows and becomes active
//         window->SetCaption("Isotopes:" + GetSampleID(record));
//         window->ReplaceText(report);               // or ActiveTextWindow()->ReplaceText(...)
//     }
//
// A closed window leaves its number empty; the table is emptied when a database opens and, with
// its windows closed, when the database closes.
#include <memory>
#include <string>

#include "platform/Installable.h"
#include "records/TextWindow.h"

namespace tembrel {

// What the table asks of the window layer: a new window with its document, and which one is the
// main window's active child. The program installs it with the main window; until then no
// window can be made.
class TextScreenLink {
public:
    virtual ~TextScreenLink() = default;
    // A new text window, shown and active; nullptr when none could be made.
    virtual std::shared_ptr<TextDocument> NewWindow() = 0;
    // The document of the main window's active child when that is a text window, else nullptr.
    virtual TextDocument* ActiveWindow() = 0;
};

class NoTextScreens final : public TextScreenLink {
public:
    std::shared_ptr<TextDocument> NewWindow() override { return nullptr; }
    TextDocument* ActiveWindow() override { return nullptr; }
};

using TextScreenSlot = Installable<TextScreenLink, NoTextScreens>;

// Makes a new text window and appends it to TextWindows; its number, or 0 after "Error in Sub
// NewTextScreen: " when none could be made.
int NewTextScreen();
// The window of number n, or nullptr when it is closed or n names none.
TextDocument* TextWindow(int n);
// The highest number given since the table was last emptied.
int TextWindowCount();
// The active child's document when it is a text window (where reports are handed over).
TextDocument* ActiveTextWindow();
// Closes every window of the table and empties it (the database closes).
void CloseTextWindows();
// Empties the table and leaves the windows open (a database opens).
void EmptyTextWindows();

// A new window of that kind and caption on a file, made only when the file can be shown: a file
// that is missing, unreadable, too large or binary is named in a message and no window is made
// (0). The file is the user's unless it is the report scratch file.
int NewTextScreenOnFile(const std::string& path, int docType, const ShownText& caption);

// A new listing window "Print Records..." (kind 4) showing the report scratch file; false when a
// step failed, after "Error in sub NewPrintForm: " and its description.
bool NewPrintForm(const std::string& scratchPath);

}  // namespace tembrel
