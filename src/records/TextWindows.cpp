/*
 * Keeps a numbered table of text windows and makes new ones through the installed window layer.
 * The table holds weak references, so it does not keep a closed window alive, and numbers are not
 * reused until the table is emptied. Windows on a file or a listing are made by taking a number,
 * looking up its document and then filling it.
 */
#include "records/TextWindows.h"

#include <vector>

#include "base/ScratchFile.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

// Entry 0 is an empty placeholder, so a window's number is also its index and 0 can mean failure.
std::vector<std::weak_ptr<TextDocument>>& table() {
    static std::vector<std::weak_ptr<TextDocument>> windows(1);
    return windows;
}

}  // namespace

int NewTextScreen() {
    std::shared_ptr<TextDocument> window = TextScreenSlot::Get().NewWindow();
    if (!window) {
        ShowError("Sub", "NewTextScreen", "the text window could not be made");
        return 0;
    }
    table().push_back(window);
    return TextWindowCount();
}

TextDocument* TextWindow(int n) {
    if (n < 1 || n > TextWindowCount()) return nullptr;
    // The temporary shared pointer is gone on return, so the result is valid only while the
    // window's owner keeps the document. Look it up again by number instead of storing it.
    return table()[static_cast<std::size_t>(n)].lock().get();
}

int TextWindowCount() { return static_cast<int>(table().size()) - 1; }

TextDocument* ActiveTextWindow() { return TextScreenSlot::Get().ActiveWindow(); }

void CloseTextWindows() {
    // Taken out first: a window that closes may drop its entry.
    std::vector<std::weak_ptr<TextDocument>> windows;
    windows.swap(table());
    table().resize(1);
    for (const std::weak_ptr<TextDocument>& entry : windows)
        if (std::shared_ptr<TextDocument> window = entry.lock()) window->Quit();
}

void EmptyTextWindows() { table().assign(1, {}); }

int NewTextScreenOnFile(const std::string& path, int docType, const ShownText& caption) {
    ShownText error;
    // A trial read whose content is dropped: it reports a bad file before any window exists.
    // SetFilename reads the file again.
    if (!ReadTextFile(path, path != ReportScratchPath(), error)) {
        Message(error, mb::Exclamation);
        return 0;
    }
    const int n = NewTextScreen();
    if (TextDocument* window = TextWindow(n)) {
        // The order matters: the kind decides whether SetFilename puts the path in the caption,
        // and the given caption must come last to replace that path.
        window->SetDocType(docType);
        window->SetFilename(path);
        window->SetCaption(caption);
    }
    return n;
}

bool NewPrintForm(const std::string& scratchPath) {
    const int n = NewTextScreen();
    TextDocument* window = TextWindow(n);
    if (!window) return false;
    window->SetDocType(doc_type::Listing);
    window->SetCaption("Print Records...");
    ShownText error;
    // Unlike in NewTextScreenOnFile, the window already exists here and stays open when the read
    // fails.
    std::optional<TextFileContent> content = ReadTextFile(scratchPath, false, error);
    if (!content) {
        ShowError("sub", "NewPrintForm", error);
        return false;
    }
    window->ReplaceText(content->text);
    return true;
}

}  // namespace tembrel
