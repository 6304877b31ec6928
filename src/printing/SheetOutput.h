#pragma once
// The page of the sheet on paper and in files: printed on the run's printer, or exported as SVG
// or PDF. Both first take the selection off the plots and compose the page again, so that no
// plot comes out red. Failures are told to the user; nothing is reported as done that was not.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "graph/PageSurface.h"
#include "platform/Installable.h"
#include "printing/SheetSession.h"

namespace tembrel {

enum class PageFileFormat { Svg, Pdf };

// The format a file name asks for by its extension, in any case; none for any other name.
std::optional<PageFileFormat> PageFileFormatOf(std::string_view path);

// What puts a page on paper or into a file's bytes; the windows install it. Until they do nothing
// can be printed or written, and each attempt says so.
class PageOutput {
public:
    virtual ~PageOutput() = default;
    // The whole file of the page in the format; false with the reason.
    virtual bool Encode(const PageSurface& page, PageFileFormat format, std::string& bytes, std::string& reason) = 0;
    // Prints the page; false with the reason. A print the user called off is no failure.
    virtual bool Print(const PageSurface& page, std::string& reason) = 0;
};
class NoPageOutput final : public PageOutput {
public:
    bool Encode(const PageSurface&, PageFileFormat, std::string&, std::string& reason) override {
        reason = "there is no page writer";
        return false;
    }
    bool Print(const PageSurface&, std::string& reason) override {
        reason = "there is no printer";
        return false;
    }
};
using PageOutputSlot = Installable<PageOutput, NoPageOutput>;
inline PageOutput& PageWriter() { return PageOutputSlot::Get(); }

// Takes the selection off every plot and has the page composed again.
void PrepareSheetForOutput(SheetSession& session);

// Writes the page in the format to path, through a temporary file renamed into place, so that a
// file of that name stays as it was when writing fails. False after "Could not write <file>:
// <reason>".
bool WritePageFile(const PageSurface& page, const std::string& path, PageFileFormat format);

// Prepares the sheet and writes its page; false after the message.
bool ExportSheet(SheetSession& session, const std::string& path, PageFileFormat format);

// Prepares the sheet and prints its page; false after "Printing failed: <reason>".
bool PrintSheet(SheetSession& session);

}  // namespace tembrel
