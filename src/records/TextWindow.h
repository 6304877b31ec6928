#pragma once
// The text window's document: what it shows (its kind, file and caption), and what its menus and
// buttons do with it: open, save, print and find, and step through the samples in a report of
// one sample. The window (records/ui/frmTextScrType) holds the text the user edits and shows what
// is decided here; every rule is tested without a screen.
#include <string>
#include <string_view>

#include "platform/ShownText.h"
#include "records/RecordWindow.h"
#include "records/TextFile.h"

namespace tembrel {

// DocType: what a text window shows.
namespace doc_type {
inline constexpr int PlainText = 0;      // 0 and 1: a text file
inline constexpr int PhreeqcInput = 2;   // the caption follows the file; Save As tells the input builder
inline constexpr int PhreeqcOutput = 3;  // the caption follows the file
inline constexpr int Listing = 4;        // a listing such as "Print Records..."
inline constexpr int OneSample = 5;      // a report of one sample: "<<", "<", ">", ">>" step through the list
}  // namespace doc_type

// What a document asks of the window that shows it. Texts are Windows-1252 with "\n" between
// lines; positions count characters.
class TextWindowView {
public:
    virtual ~TextWindowView() = default;
    virtual std::string Text() const = 0;
    // Replaces the whole text (the caret goes to its start).
    virtual void SetText(const std::string& text) = 0;
    virtual void AppendText(const std::string& text) = 0;
    // Where the caret is: the end of the selection, where a search goes on from.
    virtual int Caret() const = 0;
    // Selects the characters and gives the window the focus.
    virtual void Select(int start, int length) = 0;
    virtual void ShowCaption(const ShownText& caption) = 0;
    virtual void ShowNavigation(bool shown) = 0;
    // Shows the window and makes it the main window's active child.
    virtual void Activate() = 0;
    virtual void Close() = 0;
};

// Where what first stands in text at or after position from, case aside (npos when nowhere).
std::size_t FindInText(std::string_view text, std::string_view what, std::size_t from);

class TextDocument final : public RecordWindow {
public:
    explicit TextDocument(TextWindowView& view) : view_(view) {}
    TextDocument(const TextDocument&) = delete;
    TextDocument& operator=(const TextDocument&) = delete;

    int DocType() const { return docType_; }
    // Stores the kind; the navigation buttons show exactly for a report of one sample.
    void SetDocType(int docType);
    const std::string& Filename() const { return filename_; }
    // The creator names the file the window shows: for the PHREEQC kinds the caption becomes the
    // path; then the file is loaded. A file that cannot be read leaves the text as it was.
    void SetFilename(const std::string& path);
    // The caption's bytes (a path in it as the file system spells it).
    const std::string& Caption() const { return caption_; }
    void SetCaption(const ShownText& caption);
    // Set by every change of the text, loading included.
    bool TextChanged() const { return textChanged_; }
    void NoteTextChanged() { textChanged_ = true; }

    // The report handed over from memory: the text replaced, or the text appended.
    void ReplaceText(const std::string& text);
    void AppendText(const std::string& text);
    std::string Text() const { return view_.Text(); }
    // Shows the window and makes it the active child.
    void Activate() { view_.Activate(); }

    // The File menu. New names the file the text will be saved to (asking before an existing one
    // is replaced, which happens only when the text is saved); Open shows a file the user chooses
    // (a file that cannot be shown is named in a message and the window stays as it was); Save
    // writes the file the user named, asking for a name first when the program chose it or none
    // is set; Save As asks for a name and writes there; Print prints the text through the report
    // scratch file after the printer dialog; Printer Setup shows that dialog; Quit closes.
    void FileNew();
    void FileOpen();
    void FileSave();
    void FileSaveAs();
    void FilePrint();
    void PrinterSetup();
    void Quit() { view_.Close(); }
    // Edit > Find: asks for a text and selects it from the caret on (case aside); beeps when it
    // is not there.
    void Find();
    // "<<", "<", ">", ">>" (move_to:: actions): the report of another listed sample.
    void Navigate(int action);
    // What the window shows for record n when it steps to it (a report of one sample), by its
    // caption; other kinds of window show nothing.
    void ShowRecord(int n) override;

    // Loads the file the user chose; false, after a message, when it cannot be shown.
    bool OpenUserFile(const std::string& path);

private:
    bool load(const std::string& path, bool userFile, bool tell);
    bool write(const std::string& path);
    void setFilenameOnly(const std::string& path, bool byUser);

    TextWindowView& view_;
    int docType_ = doc_type::PlainText;
    std::string filename_;
    // True when the user named the file (Open, New, Save As), not the program.
    bool filenameByUser_ = false;
    std::string caption_;
    bool textChanged_ = false;
    TextFileForm form_;
};

}  // namespace tembrel
