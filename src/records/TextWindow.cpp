/*
 * Carries out the commands of one text window: loading, saving, printing, searching and stepping
 * between samples. The view holds the text itself, while the document keeps the file name, who
 * chose it, the caption and the form the text was read in. Loading sets that form and saving
 * encodes with it, so the two must stay in step. The document kind decides whether the caption
 * follows the file and whether stepping is possible, so it has to be set before the file name.
 */
#include "records/TextWindow.h"

#include <algorithm>

#include "base/AtomicFile.h"
#include "base/ScratchFile.h"
#include "base/TextHelpers.h"
#include "database/DatabaseState.h"
#include "database/SampleText.h"
#include "platform/UserInterface.h"
#include "records/OneSampleReportLink.h"
#include "records/PhreeqcInputLink.h"
#include "records/RecordList.h"
#include "records/TextPrinting.h"

namespace tembrel {
namespace {

constexpr const char* TextFilter = "All Files (*.*)|*.*|TextFile (*.TXT)|*.TXT";
constexpr int TextFilterIndex = 2;

std::string inWorkFolder(const char* name) {
    const std::string& folder = Database().WorkPath;
    return folder.empty() ? std::string(name) : folder + "/" + name;
}

bool showsPath(int docType) { return docType == doc_type::PhreeqcInput || docType == doc_type::PhreeqcOutput; }

// An exact comparison of strings: another spelling of the same path counts as a user file.
bool isScratchFile(const std::string& path) { return path == ReportScratchPath(); }

}  // namespace

std::size_t FindInText(std::string_view text, std::string_view what, std::size_t from) {
    if (what.empty() || from > text.size()) return std::string_view::npos;
    // Only the part from the start position on is upper-cased, so the hit is relative to it and
    // from is added back. Searching "abcABC" for "bc" from 2 looks in "CABC", finds 2 and returns
    // 4. This needs UpperCase to keep the length of the text.
    const std::string haystack = UpperCase(text.substr(from));
    const std::size_t at = haystack.find(UpperCase(what));
    return at == std::string::npos ? std::string_view::npos : from + at;
}

void TextDocument::SetDocType(int docType) {
    docType_ = docType;
    view_.ShowNavigation(docType == doc_type::OneSample);
}

void TextDocument::SetFilename(const std::string& path) {
    // The name is set before the load and stays even when the load fails, which happens without a
    // message here. The name counts as the program's, so Save will ask for another.
    setFilenameOnly(path, false);
    load(path, !isScratchFile(path), false);
}

void TextDocument::SetCaption(const ShownText& caption) {
    caption_ = caption.Bytes();
    view_.ShowCaption(caption);
}

void TextDocument::ReplaceText(const std::string& text) {
    view_.SetText(text);
    textChanged_ = true;
}

void TextDocument::AppendText(const std::string& text) {
    view_.AppendText(text);
    textChanged_ = true;
}

void TextDocument::setFilenameOnly(const std::string& path, bool byUser) {
    filename_ = path;
    filenameByUser_ = byUser;
    if (showsPath(docType_)) SetCaption(ShownPath(path));
}

// Text and form change only after a successful read; on failure both keep their old values, so the
// shown text is still saved the way it was read.
bool TextDocument::load(const std::string& path, bool userFile, bool tell) {
    ShownText error;
    std::optional<TextFileContent> content = ReadTextFile(path, userFile, error);
    if (!content) {
        if (tell) Message(error, mb::Exclamation);
        return false;
    }
    form_ = content->form;
    ReplaceText(content->text);
    return true;
}

bool TextDocument::write(const std::string& path) {
    FileResult written = WriteFileAtomically(path, EncodeTextFile(view_.Text(), form_));
    if (!written) Message("The file " + ShownPath(path) + " could not be written: " + written.error, mb::Critical);
    return written.ok;
}

bool TextDocument::OpenUserFile(const std::string& path) {
    // Loaded first, so a file that cannot be shown leaves the old name in place and a later Save
    // still goes to the old file.
    if (!load(path, true, true)) return false;
    setFilenameOnly(path, true);
    return true;
}

void TextDocument::FileNew() {
    std::string name = inWorkFolder("UNTITLED.TXT");
    if (!ShowFileDialog("New File...", TextFilterIndex, TextFilter, fd::OverwritePrompt, fd::Save, name)) return;
    // The text shown becomes a new text: it is written as the program writes its texts.
    form_ = TextFileForm{};
    setFilenameOnly(name, true);
}

void TextDocument::FileOpen() {
    std::string name = inWorkFolder("*.TXT");
    if (!ShowFileDialog("Open File...", TextFilterIndex, TextFilter, fd::FileMustExist, fd::Open, name)) return;
    OpenUserFile(name);
}

void TextDocument::FileSave() {
    // A name the program chose, such as the scratch file, is not a place the user asked to save
    // to.
    if (filename_.empty() || !filenameByUser_) {
        FileSaveAs();
        return;
    }
    write(filename_);
}

void TextDocument::FileSaveAs() {
    // Done before the dialog opens, so the scratch file takes the changed text even when the user
    // then cancels. It uses the default form, not the form of the user's file.
    if (textChanged_) WriteScratchFile(ReportScratchPath(), EncodeTextFile(view_.Text(), TextFileForm{}));
    std::string name = filename_;
    if (!ShowFileDialog("Save file...", TextFilterIndex, TextFilter, fd::OverwritePrompt, fd::Save, name)) return;
    if (!write(name)) return;
    setFilenameOnly(name, true);
    // Reached only after a successful write, so the input builder is not pointed at a file that
    // could not be saved.
    if (docType_ == doc_type::PhreeqcInput) PhreeqcInputBuilder().SetInputfile(name);
}

void TextDocument::FilePrint() {
    if (!ui().PrinterDialog(0)) return;
    const std::string scratch = ReportScratchPath();
    // Written in the default form instead of form_, because PrintAsciiFile paginates the bytes
    // without decoding them. UTF-8 would print each accented letter as two characters.
    if (FileResult written = WriteScratchFile(scratch, EncodeTextFile(view_.Text(), TextFileForm{})); !written) {
        ShowError("sub", "PrintAsciiFile", ShownPath(scratch) + ": " + written.error);
        return;
    }
    PrintAsciiFile(scratch);
}

void TextDocument::PrinterSetup() { ui().PrinterDialog(0); }

void TextDocument::Find() {
    // Read before the input box opens, so the search starts where the user left the caret. As the
    // caret is the end of the selection, repeating a search goes on behind the last hit.
    const int caret = view_.Caret();
    const std::optional<std::string> what = ui().InputBox("Find What:", "Find", "");
    view_.Activate();
    if (!what || what->empty()) return;
    // A negative caret would become a huge position in size_t and find nothing.
    const std::size_t at = FindInText(view_.Text(), *what, static_cast<std::size_t>(std::max(caret, 0)));
    if (at == std::string_view::npos) {
        ui().Beep();
        return;
    }
    view_.Select(static_cast<int>(at), static_cast<int>(what->size()));
}

void TextDocument::Navigate(int action) {
    // The document passes itself as the RecordWindow whose ShowRecord fills it with the new
    // sample's report.
    if (docType_ == doc_type::OneSample) MoveToRecord(action, *this);
}

void TextDocument::ShowRecord(int n) {
    struct Report {
        const char* word;
        const char* caption;
        void (*write)(int);
    };
    static constexpr Report reports[] = {
        {"General Information", "General Information: ", [](int r) { OneSampleReports().General_Output(r, 0); }},
        {"Water Quality", "Water Quality Regulations: ", [](int r) { OneSampleReports().quality_Output(r); }},
        {"Isotopes", "Isotopes:", [](int r) { OneSampleReports().Isotope_Output(r); }},
        {"Chemical Thermometers", "Chemical Thermometers: sample", [](int r) { OneSampleReports().Thermometer_Output(r); }},
    };
    if (docType_ != doc_type::OneSample) return;
    for (const Report& report : reports) {
        // The caption tells which report the window holds, and the first matching word wins. Each
        // new caption must contain its own word again, as "Water Quality Regulations: " contains
        // "Water Quality", or the next step would find no report.
        if (caption_.find(report.word) == std::string::npos) continue;
        SetCaption(report.caption + GetSampleCaption(n));
        // The report writers get only the record number and hand their text to the active text
        // window, so this one has to be active before the call.
        view_.Activate();
        report.write(n);
        return;
    }
}

}  // namespace tembrel
