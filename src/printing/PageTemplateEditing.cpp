/*
 * Edits a template's five element collections by kind and checks the name it is to be saved under.
 * Each operation switches on ElementKind to reach the matching collection, so a new kind needs a
 * case in every switch. The list texts number elements by their place in the collection. Nothing
 * is written to disk or shown here: results go back to the caller.
 */
#include "printing/PageTemplateEditing.h"

#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "base/TextHelpers.h"

namespace tembrel {
namespace {

std::string numbered(std::string_view word, long n) {
    return std::string(word) + " " + PlainNumberText(static_cast<long long>(n));
}

// The caption argument picks the text to show, which lets pictures share this loop with the text
// kinds.
template <class Collection, class Caption>
std::vector<std::string> listOf(const Collection& c, std::string_view word, Caption caption) {
    std::vector<std::string> list;
    long n = 0;
    for (const auto& item : c.items()) {
        // Counts captioned elements too, so the number is the element's place: captions "A", "",
        // "" give "A", "Text 2", "Text 3".
        ++n;
        std::string text = caption(item);
        list.push_back(text.empty() ? numbered(word, n) : text);
    }
    return list;
}

}  // namespace

long ElementCount(const Template& t, ElementKind kind) {
    switch (kind) {
    case ElementKind::Line: return t.Lines.Count();
    case ElementKind::Text: return t.Texts.Count();
    case ElementKind::Textbox: return t.TextBoxes.Count();
    case ElementKind::Header: return t.Headers.Count();
    case ElementKind::Bitmap: return t.Bitmaps.Count();
    }
    // Reached only by a value outside the enumerators, which a cast can produce.
    return 0;
}

long AddElement(Template& t, ElementKind kind, const FontSpec& font) {
    switch (kind) {
    case ElementKind::Line: t.Lines.Add(0, 0, 0, 0, 0.2f, kBlack); break;
    case ElementKind::Text: t.Texts.Add(0, 0, "", font.name, font.size, font.bold, font.italic, kBlack); break;
    case ElementKind::Textbox: t.TextBoxes.Add(0, 0, "", font.name, font.size, font.bold, font.italic, kBlack); break;
    case ElementKind::Header: t.Headers.Add("", font.name, font.size, font.bold, font.italic, kBlack, 0, 0); break;
    case ElementKind::Bitmap: t.Bitmaps.Add(0, 0, 1, 1, ""); break;
    }
    // Counted after the add, so the new element is included.
    return ElementCount(t, kind);
}

bool RemoveElement(Template& t, ElementKind kind, long index) {
    switch (kind) {
    case ElementKind::Line: return t.Lines.Remove(index);
    case ElementKind::Text: return t.Texts.Remove(index);
    case ElementKind::Textbox: return t.TextBoxes.Remove(index);
    case ElementKind::Header: return t.Headers.Remove(index);
    case ElementKind::Bitmap: return t.Bitmaps.Remove(index);
    }
    return false;
}

std::vector<std::string> ElementList(const Template& t, ElementKind kind) {
    // Text boxes are listed by their Caption, not by the mValue that is drawn on the page.
    auto caption = [](const Text& x) { return x.Caption; };
    switch (kind) {
    case ElementKind::Line: return t.BuildLineList();
    case ElementKind::Text: return listOf(t.Texts, "Text", caption);
    case ElementKind::Textbox: return listOf(t.TextBoxes, "Text", caption);
    case ElementKind::Header: return listOf(t.Headers, "Header", caption);
    case ElementKind::Bitmap: return listOf(t.Bitmaps, "Bitmap", [](const BitMap& b) { return b.mfile; });
    }
    return {};
}

std::optional<std::string> TemplateNameProblem(const Templates& all, const Template& self, std::string_view name) {
    // The checks below see the trimmed name, so a name of blanks counts as empty and " end " as
    // END.
    const std::string n = TrimBlanks(name);
    if (n.empty()) return "A template needs a name.";
    if (n.find_first_of("\t\r\n") != std::string::npos) return "A template name cannot hold a TAB or a line break.";
    const std::string upper = UpperCase(n);
    // The name is written right after a "#", so a template called END would start with the very
    // line that closes a block. Comparing in upper case matters because the reader upper-cases
    // names.
    if (upper == "END" || upper.find("#END") != std::string::npos)
        return "A template name cannot be \"END\" or hold \"#END\": the template file would end the template there.";
    // The template itself is skipped by address, so self must be the object held in the
    // collection; a copy would clash with its own original. Both names are trimmed, so blanks at
    // the ends do not make a name different.
    for (const Template& other : all.items())
        if (&other != &self && EqualsNoCase(TrimBlanks(other.mName), n))
            return "There is a template named \"" + other.mName + "\" already.";
    return std::nullopt;
}

}  // namespace tembrel
