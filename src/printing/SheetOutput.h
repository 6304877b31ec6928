#pragma once
// The page of the sheet on paper and in files: what prints it or encodes it as SVG or PDF, and the
// preparation both need first: the selection taken off the plots and the page composed again, so
// that no plot comes out red. The commands that print and export are the preview's
// (printing/ui/SheetOutputCommands.h).
#include <memory>
#include <string>

#include "graph/PageSurface.h"
#include "platform/Installable.h"
#include "printing/PageExportName.h"
#include "printing/SheetSession.h"

namespace tembrel {

// What puts a page on paper or into a file's bytes; the windows install it. Until they do nothing
// can be printed or written, and each attempt says so.
class PageOutput {
public:
    virtual ~PageOutput() = default;
    // The whole file of the page in the format; false with the reason.
    virtual bool Encode(const PageSurface& page, PageFormat format, std::string& bytes, std::string& reason) = 0;
    // Prints the page; false with the reason. A print the user called off is no failure.
    virtual bool Print(const PageSurface& page, std::string& reason) = 0;
};
class NoPageOutput final : public PageOutput {
public:
    bool Encode(const PageSurface&, PageFormat, std::string&, std::string& reason) override {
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
bool WritePageFile(const PageSurface& page, const std::string& path, PageFormat format);

}  // namespace tembrel
