#pragma once
// Writes a text from left to right into memory it is given, field by field, and never past the
// memory's end. Given a string to grow, it makes room as it goes; given fixed memory, what does
// not fit is cut off and Cut() says so. Lines of lists and files are written with it for every
// record or template, so short copies and fills go a word at a time when the room allows.
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "base/NumberText.h"
#include "base/SignificantDigits.h"

namespace tembrel {

class TextWriter {
public:
    // Writes into [begin, end).
    TextWriter(char* begin, char* end) : begin_(begin), at_(begin), end_(end) {}
    // Writes into text from its start, growing it when a field needs more room. The text keeps
    // its length as the room it offers, so a text written again finds its memory ready; Written()
    // is what was written.
    explicit TextWriter(std::string& text) : grown_(&text) {
        if (text.size() < text.capacity()) text.resize(text.capacity());
        begin_ = at_ = text.data();
        end_ = begin_ + text.size();
    }

    TextWriter& Char(char c) {
        if (fits(1)) *at_++ = c;
        return *this;
    }
    TextWriter& Text(std::string_view text) {
        if (!fits(text.size())) text = text.substr(0, room());
        copyInWords(at_, text);
        at_ += text.size();
        return *this;
    }
    // text with every TAB, CR and LF as a blank: a stored text kept to one field of one line.
    TextWriter& OneField(std::string_view text) {
        if (!fits(text.size())) text = text.substr(0, room());
        for (const char c : text) *at_++ = c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
        return *this;
    }
    TextWriter& Blanks(std::size_t n) {
        constexpr std::uint64_t EightBlanks = 0x2020202020202020ull;
        if (!fits(n)) n = room();
        if (room() >= n + 8) {
            for (std::size_t i = 0; i < n; i += 8) std::memcpy(at_ + i, &EightBlanks, 8);
        } else {
            std::memset(at_, ' ', n);
        }
        at_ += n;
        return *this;
    }
    // At least `digits` digits, zeros in front; a minus before them when negative.
    TextWriter& Padded(long long value, int digits) {
        if (value >= 0 && value <= 99999999 && fits(static_cast<std::size_t>(std::max(digits, 8)))) {
            at_ += writePadded(static_cast<std::uint32_t>(value), digits, at_);
            return *this;
        }
        std::array<char, 24> text{};
        const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
        const auto written = static_cast<int>(end - text.data());
        if (written < digits) zeros(static_cast<std::size_t>(digits - written));
        return Text(std::string_view(text.data(), static_cast<std::size_t>(written)));
    }
    TextWriter& Whole(long long value) { return Padded(value, 1); }
    // What write(char* out) writes, given room for at most `most` characters; write returns how
    // many it wrote. Number texts are written in place this way when the room allows.
    template <class Write>
    TextWriter& InPlace(std::size_t most, Write write) {
        if (room() < most && grown_) grow(most);
        if (room() >= most) {
            at_ += write(at_);
            return *this;
        }
        std::string spare(most, '\0');
        return Text(std::string_view(spare.data(), write(spare.data())));
    }
    // A Single's signed-number text; writeNumber(value, out) writes one into room for 49
    // characters and returns its length.
    template <class WriteNumber>
    TextWriter& Number(float value, WriteNumber writeNumber) {
        return InPlace(NumberTextRoom, [&](char* out) { return writeNumber(value, out); });
    }
    TextWriter& Number(float value) { return Number(value, WriteSignedNumberText); }

    // Where the next character goes, for CutTo.
    std::size_t Length() const { return static_cast<std::size_t>(at_ - begin_); }
    // Forgets what was written after the first `length` characters.
    void CutTo(std::size_t length) { at_ = begin_ + std::min(length, Length()); }
    // True when something did not fit into fixed memory and was cut off.
    bool Cut() const { return cut_; }
    std::string_view Written() const { return {begin_, Length()}; }

private:
    // The room a signed-number text may take.
    static constexpr std::size_t NumberTextRoom = 49;

    // Copies text to out, a word at a time; reads and writes nothing outside either.
    static void copyInWords(char* out, std::string_view text) {
        const char* from = text.data();
        const std::size_t n = text.size();
        if (n >= 8) {
            for (std::size_t i = 0; i + 8 < n; i += 8) std::memcpy(out + i, from + i, 8);
            std::memcpy(out + n - 8, from + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(out, from, 4);
            std::memcpy(out + n - 4, from + n - 4, 4);
        } else {
            for (std::size_t i = 0; i < n; ++i) out[i] = from[i];
        }
    }

    std::size_t room() const { return static_cast<std::size_t>(end_ - at_); }
    // Whether n more characters fit, growing a grown text to make them fit.
    bool fits(std::size_t n) {
        if (room() >= n) return true;
        if (grown_) {
            grow(n);
            return true;
        }
        cut_ = true;
        return false;
    }
    void grow(std::size_t n) {
        const std::size_t used = Length();
        grown_->resize(std::max({2 * grown_->size(), used + n, std::size_t{1} << 16}));
        begin_ = grown_->data();
        at_ = begin_ + used;
        end_ = begin_ + grown_->size();
    }
    void zeros(std::size_t n) {
        if (!fits(n)) n = room();
        std::memset(at_, '0', n);
        at_ += n;
    }
    // value with at least `digits` digits at out, which has room for max(digits, 8); the length.
    static std::size_t writePadded(std::uint32_t v, int digits, char* out) {
        int length = 1;
        for (std::uint32_t power = 10; length < 8 && v >= power; power *= 10) ++length;
        const int width = std::max(length, digits);
        char* p = out + width;
        while (v >= 100) {
            p -= 2;
            std::memcpy(p, DigitPairs + 2 * (v % 100), 2);
            v /= 100;
        }
        if (v >= 10) {
            p -= 2;
            std::memcpy(p, DigitPairs + 2 * v, 2);
        } else {
            *--p = static_cast<char>('0' + v);
        }
        while (p > out) *--p = '0';
        return static_cast<std::size_t>(width);
    }

    char* begin_ = nullptr;
    char* at_ = nullptr;
    char* end_ = nullptr;
    std::string* grown_ = nullptr;
    bool cut_ = false;
};

}  // namespace tembrel
