#include "base/TextCodec.h"

#include <cstdint>
#include <cstring>

#include <array>

namespace tembrel {
namespace {

// 0x80..0x9F of Windows-1252; zero where the code page leaves the byte undefined.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, size_t& i) {
    constexpr char32_t bad = BrokenUtf8;
    auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int len = (b0 & 0xE0) == 0xC0 ? 2 : (b0 & 0xF0) == 0xE0 ? 3 : (b0 & 0xF8) == 0xF0 ? 4 : 0;
    if (len == 0 || i + len > text.size()) {
        ++i;
        return bad;
    }
    char32_t c = b0 & (0x7F >> len);
    for (int k = 1; k < len; ++k) {
        auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return bad;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past Unicode are not valid UTF-8.
    static constexpr char32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < minimum[len] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++i;
        return bad;
    }
    i += len;
    return c;
}

char32_t Cp1252ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        char32_t mapped = kHigh[byte - 0x80];
        return mapped ? mapped : byte;
    }
    return byte;
}

int UnicodeToCp1252(char32_t code) {
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) return static_cast<int>(code);
    for (size_t k = 0; k < kHigh.size(); ++k)
        if (kHigh[k] == code || (kHigh[k] == 0 && code == 0x80 + k)) return static_cast<int>(0x80 + k);
    return -1;
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char ch : text) appendUtf8(out, Cp1252ToUnicode(static_cast<unsigned char>(ch)));
    return out;
}

namespace {

// The number of plain ASCII bytes from i on: they stand for themselves in both encodings, and a
// text brought by the user is mostly made of them, so they are passed eight at a time.
size_t asciiRun(std::string_view text, size_t i) {
    size_t j = i;
    for (std::uint64_t word = 0; j + sizeof word <= text.size(); j += sizeof word) {
        std::memcpy(&word, text.data() + j, sizeof word);
        if (word & 0x8080808080808080ULL) break;
    }
    while (j < text.size() && static_cast<unsigned char>(text[j]) < 0x80) ++j;
    return j - i;
}

}  // namespace

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t run = asciiRun(text, i);
        out.append(text.data() + i, run);
        i += run;
        if (i == text.size()) break;
        int byte = UnicodeToCp1252(DecodeUtf8(text, i));
        out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

bool IsValidUtf8(std::string_view text) {
    for (size_t i = asciiRun(text, 0); i < text.size(); i += asciiRun(text, i))
        if (DecodeUtf8(text, i) == BrokenUtf8) return false;
    return true;
}

std::string UserTextToCp1252(std::string_view bytes) {
    std::string text(bytes);
    UserTextToCp1252InPlace(text);
    return text;
}

void UserTextToCp1252InPlace(std::string& bytes) {
    const std::string_view all = bytes;
    const std::size_t start = all.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    if (!IsValidUtf8(all.substr(start))) return;
    // Windows-1252 takes one byte where UTF-8 takes one or more, so the text shrinks as it is
    // rewritten and the writing never overtakes the reading.
    std::size_t w = 0;
    for (std::size_t i = start; i < all.size();) {
        const std::size_t run = asciiRun(all, i);
        if (w != i) std::memmove(bytes.data() + w, all.data() + i, run);
        w += run;
        i += run;
        if (i == all.size()) break;
        const int byte = UnicodeToCp1252(DecodeUtf8(all, i));
        bytes[w++] = byte < 0 ? '?' : static_cast<char>(byte);
    }
    bytes.resize(w);
}

}  // namespace tembrel
