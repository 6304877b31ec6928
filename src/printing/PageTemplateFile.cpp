#include "printing/PageTemplateFile.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>

#include "base/AtomicFile.h"
#include "base/LineWalk.h"
#include "base/NumberText.h"
#include "base/NumberTextMemo.h"
#include "base/PathHelpers.h"
#include "base/RegularFile.h"
#include "base/TextHelpers.h"
#include "base/TextWriter.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }

// For words of ASCII letters: no other letter upper-cases to one of theirs.
bool asciiEqualsNoCase(std::string_view text, std::string_view upperWord) {
    if (text.size() != upperWord.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (asciiUpper(text[i]) != upperWord[i]) return false;
    return true;
}

// The fields of one keyword line, read as the file's numbers are: the leading
// number of a field, a field without one reading 0. A number that its property
// cannot hold makes the line unreadable.
class FieldReader {
public:
    // One pass over the line: its fields and its TABs. Only the fields the line has are set; the
    // rest read as empty.
    explicit FieldReader(std::string_view line) : line_(line) {
        // Fields are a few characters long: a plain walk finds their TABs sooner than memchr.
        starts_[0] = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] != '\t') continue;
            ++tabs_;
            if (last_ < MaxFields) starts_[++last_] = i + 1;
        }
    }
    bool ok() const { return ok_; }
    long tabs() const { return tabs_; }
    std::string_view keyword() const { return trimmed(field(0)); }

    float Single(int n) {
        double v = number(n);
        if (!(std::fabs(v) <= FLT_MAX)) return fail();
        return static_cast<float>(v);
    }
    int Integer(int n) { return static_cast<int>(whole(n, INT16_MIN, INT16_MAX)); }
    Colour Long(int n) { return static_cast<Colour>(whole(n, INT32_MIN, INT32_MAX)); }
    bool Flag(int n) {
        const std::string_view text = trimmed(field(n));
        if (asciiEqualsNoCase(text, "TRUE")) return true;
        return !asciiEqualsNoCase(text, "FALSE") && number(n) != 0;
    }
    std::string Upper(int n) {
        std::string text(trimmed(field(n)));
        for (char& c : text) c = static_cast<unsigned char>(c) < 0x80 ? asciiUpper(c) : UpperChar(c);
        return text;
    }
    std::string AsWritten(int n) { return std::string(trimmed(field(n))); }

private:
    // The field's leading number; a field that is one number, as the writer
    // writes them, is read straight away.
    double number(int n) const {
        std::string_view text = trimmed(field(n));
        // Most numbers are short plain decimals, read exactly as from_chars reads them.
        if (const std::optional<PlainDecimal> plain = PlainDecimalPrefix(text); plain && plain->length == text.size())
            return plain->value;
        if (!text.empty() && text.front() != '+') {
            double v = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            if (ec == std::errc() && end == text.data() + text.size()) return v;
        }
        return Val(text);
    }
    float fail() {
        ok_ = false;
        return 0;
    }
    long long whole(int n, long long low, long long high) {
        double v = number(n);
        if (!(v >= low - 0.5 && v <= high + 0.5)) return fail();
        long long r = RoundHalfEven(v);
        if (r < low || r > high) {
            ok_ = false;
            return 0;
        }
        return r;
    }
    // Field n of the line; the last one takes what is left, TABs and all.
    std::string_view field(int n) const {
        const auto i = static_cast<std::size_t>(n);
        if (i > last_) return {};
        const std::size_t from = starts_[i];
        return i == last_ ? line_.substr(from) : line_.substr(from, starts_[i + 1] - 1 - from);
    }

    static constexpr std::size_t MaxFields = 9;  // after the keyword's
    std::string_view line_;
    // Where each field starts (the keyword's at 0), set only up to last_: a line is read without
    // first clearing room for fields it does not have.
    std::array<std::size_t, MaxFields + 1> starts_;
    std::size_t last_ = 0;
    long tabs_ = 0;
    bool ok_ = true;
};

// The elements of the block being read, gathered first so that each of the template's collections
// is given its room once, not grown one element at a time. Kept from block to block.
struct BlockElements {
    std::vector<BitMap> bitmaps;
    std::vector<Line> lines;
    std::vector<Text> texts, textBoxes, headers;

    template <class Collection, class Element>
    static void moveInto(Collection& to, std::vector<Element>& from) {
        to.Reserve(from.size());
        for (Element& e : from) to.Add(std::move(e));
        from.clear();
    }
    void MoveInto(Template& t) {
        moveInto(t.Bitmaps, bitmaps);
        moveInto(t.Lines, lines);
        moveInto(t.Texts, texts);
        moveInto(t.TextBoxes, textBoxes);
        moveInto(t.Headers, headers);
    }
};

// Reads one keyword line into the template. False when the keyword is known but
// the line cannot be read; an unknown keyword is passed over.
bool readKeywordLine(std::string_view line, Template& t, BlockElements& e) {
    FieldReader f(line);
    struct Known {
        std::string_view name;
        long fields;
    };
    static constexpr Known known[] = {{"PAGESIZE", 1},  {"ORIENTATION", 1},  {"MARGINLEFT", 1}, {"MARGINRIGHT", 1},
                                      {"MARGINTOP", 1}, {"MARGINBOTTOM", 1}, {"BORDER", 1},     {"BITMAP", 5},
                                      {"LINE", 6},      {"TEXT", 8},         {"TEXTBOX", 8},    {"HEADER", 8}};
    // The keyword upper-cased in place: none is longer than 12 letters.
    const std::string_view written = f.keyword();
    std::array<char, 12> upper{};
    if (written.size() > upper.size()) return true;
    // The keywords are ASCII, and no other letter upper-cases to one of theirs.
    for (std::size_t i = 0; i < written.size(); ++i) upper[i] = asciiUpper(written[i]);
    const std::string_view asKnown(upper.data(), written.size());
    const Known* k = nullptr;
    for (const Known& candidate : known)
        if (candidate.name == asKnown) k = &candidate;
    if (!k) return true;
    const std::string_view keyword = k->name;
    if (f.tabs() < k->fields) return false;
    // Each value is read into a local first, so that an unreadable line changes
    // nothing.
    if (keyword == "PAGESIZE") {
        int v = f.Integer(1);
        if (f.ok()) t.mSize = v;
    } else if (keyword == "ORIENTATION") {
        int v = f.Integer(1);
        if (f.ok()) t.mOrientation = v;
    } else if (keyword == "BORDER") {
        int v = f.Integer(1);
        if (f.ok()) t.mBorder = v;
    } else if (keyword.starts_with("MARGIN")) {
        float v = f.Single(1);
        if (!f.ok()) return false;
        if (keyword == "MARGINLEFT") t.mMarginLeft = v;
        if (keyword == "MARGINRIGHT") t.mMarginRight = v;
        if (keyword == "MARGINTOP") t.mMarginTop = v;
        if (keyword == "MARGINBOTTOM") t.mMarginBottom = v;
    } else if (keyword == "BITMAP") {
        BitMap b{.y1 = f.Single(2),
                 .mHeight = f.Single(4),
                 .mWidth = f.Single(3),
                 .X1 = f.Single(1),
                 .mfile = f.AsWritten(5)};
        if (f.ok()) e.bitmaps.push_back(std::move(b));
    } else if (keyword == "LINE") {
        Line l{.X1 = f.Single(1),
               .X2 = f.Single(3),
               .y1 = f.Single(2),
               .y2 = f.Single(4),
               .mColor = f.Long(6),
               .mWidth = f.Single(5)};
        if (f.ok()) e.lines.push_back(l);
    } else if (keyword == "TEXT" || keyword == "TEXTBOX") {
        Text x{.X1 = f.Single(1),
               .y1 = f.Single(2),
               .Caption = f.Upper(3),
               .mFontName = f.Upper(4),
               .mFontSize = f.Single(5),
               .mFontBold = f.Flag(6),
               .mFontItalic = f.Flag(7),
               .mFontColor = f.Long(8),
               .Header = {},
               .mValue = {}};
        if (f.ok()) (keyword == "TEXT" ? e.texts : e.textBoxes).push_back(std::move(x));
    } else {
        Text x{.Caption = f.Upper(1),
               .mFontName = f.Upper(2),
               .mFontSize = f.Single(3),
               .mFontBold = f.Flag(4),
               .mFontItalic = f.Flag(5),
               .mFontColor = f.Long(6),
               .Header = {f.Integer(7), f.Integer(8)},
               .mValue = {}};
        if (f.ok()) e.headers.push_back(std::move(x));
    }
    return f.ok();
}

class BlockReader {
public:
    explicit BlockReader(TemplateFileRead& out) : out_(out) {}

    void Take(std::string_view raw, long number) {
        std::string_view line = trimmed(raw);
        if (line.empty()) return;
        if (line.front() == '#') {
            std::string name = nameOf(line.substr(1));
            if (name == "END") {
                close();
                return;
            }
            // A name line inside a block that never ended: that block ends here.
            if (named_) close(true);
            current_.mName = std::move(name);
            named_ = true;
            return;
        }
        started_ = true;
        if (readKeywordLine(line, current_, elements_)) return;
        if (out_.badLines++ == 0) {
            out_.firstBadLine = number;
            out_.firstBadText = std::string(line);
        }
    }

    void Finish() {
        if (named_ || started_) close(true);
    }

private:
    // Names are read as the writer writes them: TABs as blanks, no blanks at the
    // end.
    static std::string nameOf(std::string_view text) {
        std::string name = UpperCase(text);
        for (char& c : name)
            if (c == '\t') c = ' ';
        while (!name.empty() && name.back() == ' ') name.pop_back();
        return name;
    }

    void close(bool unclosed = false) {
        // A block without a name line has the name a new template has, as a read
        // name would be.
        if (!named_) current_.mName = nameOf(current_.mName);
        if (unclosed) out_.unclosed.push_back(current_.mName);
        elements_.MoveInto(current_);
        // Read names are upper case and keyed by themselves: a name not read before
        // is free.
        std::string name = current_.mName;
        if (!out_.templates.HasKey(name)) {
            out_.templates.Add(std::move(current_), name);
        } else {
            Template* added = out_.templates.AddUnique(std::move(current_));
            out_.renamed.emplace_back(std::move(name), added->mName);
        }
        current_ = Template{};
        named_ = started_ = false;
    }

    TemplateFileRead& out_;
    Template current_;
    BlockElements elements_;
    bool named_ = false;
    bool started_ = false;
};

// The text of one save, laid out straight into the memory of bytes rather than grown by each
// number and TAB; the numbers' texts are kept for the numbers met again.
class FileTextWriter {
public:
    explicit FileTextWriter(std::string& bytes) : out_(bytes) {}

    std::string_view Write(const Templates& templates) {
        for (const Template& t : templates.items()) writeTemplate(t);
        return out_.Written();
    }

private:
    // The fields of a line, each but a keyword with the TAB before it.
    FileTextWriter& key(std::string_view keyword) {
        out_.Text(keyword);
        return *this;
    }
    FileTextWriter& whole(long long v) {
        // Signed-number text: a blank where a plus would be.
        out_.Char('\t');
        if (v >= 0) out_.Char(' ');
        out_.Whole(v);
        return *this;
    }
    FileTextWriter& number(float v) {
        out_.Char('\t').Number(v, [this](float x, char* text) { return numbers_.WriteExact(x, text); });
        return *this;
    }
    // A stored text on one line of its own: TABs and line ends would break the file.
    FileTextWriter& stored(std::string_view text) {
        out_.Char('\t').OneField(text);
        return *this;
    }
    FileTextWriter& flag(bool v) { return key(v ? "\tTrue" : "\tFalse"); }
    FileTextWriter& font(const Text& t) {
        return stored(t.mFontName).number(t.mFontSize).flag(t.mFontBold).flag(t.mFontItalic).whole(t.mFontColor);
    }

    void writeTemplate(const Template& t) {
        key("#");
        out_.OneField(t.mName);
        key("\r\nPageSize").whole(t.mSize);
        key("\r\nOrientation").whole(t.mOrientation);
        key("\r\nMarginLeft").number(t.mMarginLeft);
        key("\r\nMarginRight").number(t.mMarginRight);
        key("\r\nMarginTop").number(t.mMarginTop);
        key("\r\nMarginBottom").number(t.mMarginBottom);
        key("\r\nBorder").whole(t.mBorder);
        for (const BitMap& b : t.Bitmaps.items())
            key("\r\nBitmap").number(b.X1).number(b.y1).number(b.mWidth).number(b.mHeight).stored(b.mfile);
        for (const Line& l : t.Lines.items())
            key("\r\nLine").number(l.X1).number(l.y1).number(l.X2).number(l.y2).number(l.mWidth).whole(l.mColor);
        for (const Text& x : t.Texts.items()) key("\r\nText").number(x.X1).number(x.y1).stored(x.Caption).font(x);
        for (const Text& x : t.TextBoxes.items())
            key("\r\nTextbox").number(x.X1).number(x.y1).stored(x.Caption).font(x);
        for (const Text& h : t.Headers.items())
            key("\r\nHeader").stored(h.Caption).font(h).whole(h.Header.mAlignement).whole(h.Header.mPosition);
        key("\r\n#END\r\n");
    }

    TextWriter out_;
    NumberTextMemo numbers_;
};

// The file's text, laid out in the memory of bytes.
std::string_view fileText(const Templates& templates, std::string& bytes) {
    return FileTextWriter(bytes).Write(templates);
}

// The file as it was read, kept beside it under the first free name
// path.damaged, path.damaged2,
// ... (unless such a copy holds these bytes already). The name it is kept
// under, or nothing.
std::optional<std::string> keepCopy(const std::string& path, std::string_view bytes) {
    constexpr int MaxKeptCopies = 20;
    for (int n = 1; n <= MaxKeptCopies; ++n) {
        const std::string kept = path + ".damaged" + (n > 1 ? PlainNumberText(static_cast<long long>(n)) : "");
        std::string there;
        if (FileExists(kept)) {
            if (ReadWholeFile(kept, there) && there == bytes) return kept;
            continue;
        }
        TemporaryFile copy(kept);
        if (copy.ok() && copy.Write(bytes) && copy.CommitAsNewFile(kept)) return kept;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> keepUnreadable(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(FileSystemPath(path), ec)) return std::nullopt;
    for (int n = 1; n <= 20; ++n) {
        const std::string kept = path + ".damaged" + (n > 1 ? PlainNumberText(static_cast<long long>(n)) : "");
        if (FileExists(kept)) continue;
        std::filesystem::rename(FileSystemPath(path), FileSystemPath(kept), ec);
        return ec ? std::nullopt : std::optional(kept);
    }
    return std::nullopt;
}

ShownText keptText(const std::optional<std::string>& kept) {
    if (!kept) return "The file could not be kept aside.";
    return "The file as it was is kept as " + ShownPath(*kept) + ".";
}

std::string shownLine(std::string_view line) {
    std::string s(line.substr(0, 60));
    for (char& c : s)
        if (c == '\t') c = ' ';
    return line.size() > 60 ? s + "..." : s;
}

void tellWhatWasChanged(const std::string& path, const TemplateFileRead& read, const std::optional<std::string>& kept) {
    ShownText text = "The page templates file " + ShownPath(path) + " was not read as it stands:";
    if (read.badLines > 0)
        text += "\r\n" + PlainNumberText(static_cast<long long>(read.badLines)) +
                " line(s) could not be read and were left out, the first being line " +
                PlainNumberText(static_cast<long long>(read.firstBadLine)) + ": \"" + shownLine(read.firstBadText) +
                "\"";
    for (const auto& [from, to] : read.renamed)
        text += "\r\nA second template named \"" + from + "\" is kept as \"" + to + "\".";
    for (const std::string& name : read.unclosed) text += "\r\nThe template \"" + name + "\" had no #END line.";
    Message(text + "\r\n" + keptText(kept), mb::Exclamation);
}

Templates builtInTemplates() {
    return ParseTemplateFile(TemplateFileText(DefaultTemplates(DefaultLogoPath()))).templates;
}

}  // namespace

std::string_view Templates::GetField(std::string_view line, int n) {
    std::size_t start = 0;
    for (int i = 0; i < n; ++i) {
        std::size_t tab = line.find('\t', start);
        if (tab == std::string_view::npos) return {};
        start = tab + 1;
    }
    std::size_t end = line.find('\t', start);
    return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

TemplateFileRead ParseTemplateFile(std::string_view bytes) {
    TemplateFileRead out;
    BlockReader reader(out);
    long number = 0;
    ForEachLine(bytes, [&](std::string_view line) { reader.Take(line, ++number); });
    reader.Finish();
    return out;
}

std::string TemplateFileText(const Templates& templates) {
    std::string text;
    text.resize(fileText(templates, text).size());
    return text;
}

namespace {

// Larger files are not read: no templates file of a person's own making comes near.
constexpr std::uint64_t MaxFileBytes = 64u << 20;

}  // namespace

Templates DefaultTemplates(const std::string& logoPath) {
    Templates all;
    Template none;
    none.mName = "none";
    none.mBorder = 1;
    all.AddUnique(std::move(none));

    Template block;
    block.mName = "DEFAULT ZUK A4 PORTRAIT";
    block.mMarginTop = 2;
    block.mBorder = 1;
    block.Bitmaps.Add(0, 2, 6.3f, 2, logoPath);
    const float third = 0.6666667f;
    for (auto [x1, y1, x2, y2] : {std::array{0.f, 2.f, 19.f, 2.f}, std::array{0.f, 3.5f, 19.f, 3.5f},
                                  std::array{9.25f, 0.f, 9.25f, 2.f}, std::array{9.25f, 1.3333f, 19.f, 1.3333f},
                                  std::array{9.25f, third, 19.f, third}, std::array{13.875f, 0.f, 13.875f, third}})
        block.Lines.Add(x1, y1, x2, y2, 0.2f, kBlack);
    struct Placed {
        float x, y;
        const char* caption;
        float size;
    };
    for (const Placed& p :
         {Placed{9.5f, 0.2f, "PROJECT NO.:", 6}, Placed{9.5f, 0.8666667f, "PROJECT:", 6},
          Placed{0.2f, 3, "FIGURE:", 7.8f}, Placed{9.5f, 1.5f, "CLIENT:", 6}, Placed{14.1f, 0.2f, "BY:", 6}})
        block.Texts.Add(p.x, p.y, p.caption, "ARIAL", p.size, false, false, kBlack);
    for (const Placed& p : {Placed{11.8f, 0.2f, "PROJECT NO.", 6}, Placed{11.8f, 0.8666667f, "PROJECT", 6},
                            Placed{0.2f, 2.5f, "FIGURE", 7.8f}, Placed{11.8f, 1.5f, "CLIENT", 7.8f}})
        block.TextBoxes.Add(p.x, p.y, p.caption, "ARIAL", p.size, false, false, kBlack);
    block.Headers.Add("APPENDIX", "ARIAL", 12, false, false, kBlack, 1, 0);
    block.Headers.Add("PAGE", "ARIAL", 10, false, false, kBlack, 2, 1);
    all.AddUnique(std::move(block));
    return all;
}

bool Templates::WriteDefaultTemplates(const std::string& path, const std::string& logoPath) {
    return static_cast<bool>(WriteFileAtomically(path, TemplateFileText(DefaultTemplates(logoPath))));
}

bool Templates::Read(const std::string& path) {
    Clear();
    if (std::optional<ShownText> refusal = RefuseSpecialFile(path)) {
        Message(*refusal + "\r\nThe built-in templates are used.", mb::Exclamation);
        *this = builtInTemplates();
        return false;
    }
    if (!FileExists(path)) {
        FileResult written = WriteFileAtomically(path, TemplateFileText(DefaultTemplates(DefaultLogoPath())));
        if (!written) {
            Message("The page templates file " + ShownPath(path) + " could not be made: " + written.error +
                        "\r\nThe built-in templates are used.",
                    mb::Exclamation);
            *this = builtInTemplates();
            return false;
        }
    }
    std::string& bytes = file_.bytes;
    // Room for the file and a little more: a save of the same templates then lays its text out in
    // memory this read has already touched.
    std::error_code ec;
    if (const std::uintmax_t size = std::filesystem::file_size(FileSystemPath(path), ec); !ec && size <= MaxFileBytes)
        bytes.reserve(static_cast<std::size_t>(size) + (8u << 10));
    std::string error;
    if (!ReadWholeFileReusing(path, bytes, &error, MaxFileBytes)) {
        std::optional<std::string> kept = keepUnreadable(path);
        Message("The page templates file " + ShownPath(path) + " cannot be read: " + ShownText(error) +
                    "\r\nThe built-in templates are used. " + keptText(kept),
                mb::Exclamation);
        *this = builtInTemplates();
        return false;
    }
    TemplateFileRead read = ParseTemplateFile(bytes);
    *this = std::move(read.templates);
    if (read.clean()) return true;
    tellWhatWasChanged(path, read, keepCopy(path, bytes));
    return false;
}

bool Templates::Save(const std::string& path) const {
    FileResult written = WriteFileAtomically(path, fileText(*this, file_.bytes));
    if (written) return true;
    Message("The page templates could not be saved to " + ShownPath(path) + ": " + written.error +
                "\r\nThe file is left as it was.",
            mb::Critical);
    return false;
}

}  // namespace tembrel
