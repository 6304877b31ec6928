#include "records/HeaderListing.h"

#include "base/ScratchFile.h"
#include "base/TextCodec.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "platform/UserInterface.h"
#include "records/ListBox.h"
#include "records/TextWindows.h"

namespace tembrel {

std::string HeaderListing() {
    const RecordTable& table = Records().RecordTable;
    // The listing is the program's single-byte text: a character of the path that the code page
    // lacks shows as "?".
    std::string listing = " Database: " + Utf8ToCp1252(Database().DatabasePath) + "\r\n\r\n";
    for (int p = 1; p <= LineCount(); ++p) listing.append(table[RecordOfLine(p)].ListText()).append("\r\n");
    return listing;
}

void PrintHeaders(const std::string& scratchPath) {
    if (FileResult written = WriteScratchFile(scratchPath, HeaderListing()); !written) {
        ShowError("sub", "PrintHeaders", ShownPath(scratchPath) + ": " + written.error);
        return;
    }
    NewPrintForm(scratchPath);
}

}  // namespace tembrel
