#pragma once
// All page templates of the user, in the order of their file (TEMPLATES.TXT in the user's data
// folder), keyed by the name each had when it was added.
#include <string>
#include <string_view>

#include "printing/KeyedCollection.h"
#include "printing/PageTemplate.h"

namespace tembrel {

class Templates : public KeyedCollection<Template> {
public:
    // base when no template bears it as name or key (compared without case), else base followed
    // by 1, 2, ...: the first of these that is free.
    std::string UniqueTemplateName(std::string_view base) const;
    // "NEW TEMPLATE", "NEW TEMPLATE1", ...
    std::string getNewTemplateName() const;
    // Adds the template under a free variant of its own name (UniqueTemplateName), which it
    // takes; never refused.
    Template* AddUnique(Template t);

    // Empties the collection and fills it from the file, first writing the default file when
    // there is none. Lines that cannot be read are left out, and a file that cannot be opened
    // gives the built-in defaults; either way the user is told once, and the file as it was is
    // kept under a name of its own beside it before a save could replace it. False when
    // something was left out or replaced.
    bool Read(const std::string& path);
    // The whole collection to the file, replacing it only once the new file is complete. False
    // after a message when it could not be written (the old file is unchanged).
    bool Save(const std::string& path) const;
    // Field n of a TAB-separated line (0 is the keyword); empty when the line has fewer.
    static std::string_view GetField(std::string_view line, int n);
    // The default file: "none" and the A4 title block whose logo is logoPath.
    static bool WriteDefaultTemplates(const std::string& path, const std::string& logoPath);

private:
    // The memory of the file's reads and saves, reused by the next: a large file is then not read
    // or laid out into fresh memory each time, nor the first save after a read. It stays with its
    // collection: a copy starts without it, and an assignment keeps the memory it had.
    struct FileMemory {
        FileMemory() = default;
        FileMemory(const FileMemory&) {}
        FileMemory& operator=(const FileMemory&) { return *this; }
        std::string bytes;
    };
    mutable FileMemory file_;
};

// The logo the default title block names: LOGO.BMP in the user's data folder.
std::string DefaultLogoPath();

}  // namespace tembrel
