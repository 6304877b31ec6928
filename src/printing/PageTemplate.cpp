#include "printing/PageTemplate.h"

#include "base/NumberText.h"
#include "base/TextHelpers.h"

namespace tembrel {

Line* Lines::Add(float X1, float y1, float X2, float y2, float width, Colour colour, std::string_view key) {
    return Add(Line{.X1 = X1, .X2 = X2, .y1 = y1, .y2 = y2, .mColor = colour, .mWidth = width}, key);
}

BitMap* Bitmaps::Add(float X1, float y1, float width, float height, std::string_view file, std::string_view key) {
    return Add(BitMap{.y1 = y1, .mHeight = height, .mWidth = width, .X1 = X1, .mfile = std::string(file)}, key);
}

Text* Texts::Add(float X1, float y1, std::string_view caption, std::string_view fontName, float fontSize, bool bold,
                 bool italic, Colour colour, std::string_view key) {
    return Add(Text{.X1 = X1,
                    .y1 = y1,
                    .Caption = std::string(caption),
                    .mFontName = std::string(fontName),
                    .mFontSize = fontSize,
                    .mFontBold = bold,
                    .mFontItalic = italic,
                    .mFontColor = colour,
                    .Header = {},
                    .mValue = {}},
               key);
}

Text* Headers::Add(std::string_view caption, std::string_view fontName, float fontSize, bool bold, bool italic,
                   Colour colour, int alignment, int position, std::string_view key) {
    return Add(Text{.Caption = std::string(caption),
                    .mFontName = std::string(fontName),
                    .mFontSize = fontSize,
                    .mFontBold = bold,
                    .mFontItalic = italic,
                    .mFontColor = colour,
                    .Header = {alignment, position},
                    .mValue = {}},
               key);
}

Template Template::copy() const {
    Template result = *this;
    result.mName = "copy of " + mName;
    for (Text& t : result.TextBoxes.items()) t.mValue.clear();
    for (Text& t : result.Headers.items()) t.mValue.clear();
    for (Text& t : result.Texts.items()) t.mValue.clear();
    return result;
}

namespace {

template <class Collection, class Of>
std::vector<std::string> listOf(const Collection& collection, Of of) {
    std::vector<std::string> list;
    list.reserve(collection.Count());
    for (const auto& item : collection.items()) list.push_back(of(item));
    return list;
}

std::string captionOf(const Text& text) { return text.Caption; }

}  // namespace

std::vector<std::string> Template::BuildLineList() const {
    std::vector<std::string> list;
    for (long i = 1; i <= Lines.Count(); ++i) list.push_back("Line " + PlainNumberText(static_cast<long long>(i)));
    return list;
}

std::vector<std::string> Template::BuildBitmapList() const {
    return listOf(Bitmaps, [](const BitMap& b) { return b.mfile; });
}
std::vector<std::string> Template::BuildTextList() const { return listOf(Texts, captionOf); }
std::vector<std::string> Template::BuildTextboxes() const { return listOf(TextBoxes, captionOf); }
std::vector<std::string> Template::BuildHeaders() const { return listOf(Headers, captionOf); }

bool IsNoTemplate(std::string_view name) { return EqualsNoCase(name, "NONE"); }

}  // namespace tembrel
