#pragma once
// A page template: the drawing the page layout prints around its graphs (a title block of lines,
// fixed texts, pictures, fill-in fields and a page header and footer) with the paper, margins and
// border it brings. Coordinates are centimetres from the bottom-left corner of the printable
// area, y upwards; line widths millimetres; font sizes points; colours RGB Longs.
#include <string>
#include <string_view>
#include <vector>

#include "graph/DisplayList.h"
#include "printing/KeyedCollection.h"

namespace tembrel {

struct Line {
    float X1 = 0, X2 = 0, y1 = 0, y2 = 0;
    Colour mColor = kBlack;
    float mWidth = 0.2f;  // mm
};

struct BitMap {
    float y1 = 0;  // top edge
    float mHeight = 0;
    float mWidth = 0;
    float X1 = 0;       // left edge
    std::string mfile;  // the picture's path as the user gave it
};

// Where a header field goes on the page.
struct Header {
    int mAlignement = 0;  // 0 left, 1 right, 2 centre
    int mPosition = 0;    // 0 page header, any other value page footer
};

// A fixed text, a fill-in field or a header field.
struct Text {
    float X1 = 0, y1 = 0;  // left end of the lower edge; not used by header fields
    std::string Caption;   // the fixed text, or the label of a field on the print options sheet
    std::string mFontName;
    float mFontSize = 0;  // points
    bool mFontBold = false;
    bool mFontItalic = false;
    Colour mFontColor = kBlack;
    tembrel::Header Header;
    std::string mValue;  // what the user filled in; never stored in the template file
};

class Lines : public KeyedCollection<Line> {
public:
    using KeyedCollection::Add;
    Line* Add(float X1, float y1, float X2, float y2, float width, Colour colour, std::string_view key = {});
};

class Bitmaps : public KeyedCollection<BitMap> {
public:
    using KeyedCollection::Add;
    BitMap* Add(float X1, float y1, float width, float height, std::string_view file, std::string_view key = {});
};

class Texts : public KeyedCollection<Text> {
public:
    using KeyedCollection::Add;
    Text* Add(float X1, float y1, std::string_view caption, std::string_view fontName, float fontSize, bool bold,
              bool italic, Colour colour, std::string_view key = {});
};

class TextBoxes : public Texts {};

class Headers : public KeyedCollection<Text> {
public:
    using KeyedCollection::Add;
    Text* Add(std::string_view caption, std::string_view fontName, float fontSize, bool bold, bool italic,
              Colour colour, int alignment, int position, std::string_view key = {});
};

inline constexpr std::string_view NewTemplateName = "new template";

class Template {
public:
    int mSize = 9;  // position in the paper list (9: A4)
    float mMarginTop = 1, mMarginRight = 1, mMarginLeft = 1, mMarginBottom = 1;
    int mOrientation = 0;  // 0 portrait, 1 landscape
    tembrel::Lines Lines;
    int mBorder = -1;  // 0 no page border, any other value a border
    std::string mName{NewTemplateName};
    tembrel::Texts Texts;
    tembrel::Bitmaps Bitmaps;
    tembrel::TextBoxes TextBoxes;
    tembrel::Headers Headers;

    // "copy of " and the name, with the page settings and a copy of every element, but none of
    // the filled-in values.
    Template copy() const;

    // The texts of the designer's lists: "Line 1", "Line 2", ...; the pictures' paths; the
    // captions of the texts, text boxes and headers.
    std::vector<std::string> BuildLineList() const;
    std::vector<std::string> BuildBitmapList() const;
    std::vector<std::string> BuildTextList() const;
    std::vector<std::string> BuildTextboxes() const;
    std::vector<std::string> BuildHeaders() const;
};

// The template that stands for "no template": the sheet prints its title lines instead.
bool IsNoTemplate(std::string_view name);

}  // namespace tembrel
