#pragma once
// Little-endian scalars and single-byte texts at any offset of a byte buffer: the building block
// of every binary file the program reads and writes (databases, settings, graph files).
//
// A reader never reads past its buffer: a short read sets the reader's failed state, yields 0
// or an empty text, and every later read fails too, so a record decoded from a cut file is
// recognisable as a whole (check ok() once at the end).
#include <cstdint>
#include <string>
#include <string_view>

namespace tembrel {

class ByteReader {
public:
    explicit ByteReader(std::string_view bytes, size_t position = 0) : bytes_(bytes), pos_(position) {}

    std::int16_t Integer();
    std::int32_t Long();
    float Single();
    double Double();
    std::uint8_t Byte();
    // n bytes as they stand (blanks and NULs included).
    std::string Fixed(size_t n);
    // An Integer character count followed by that many bytes; a negative count fails.
    std::string Counted();
    void Skip(size_t n);

    bool ok() const { return ok_; }
    size_t position() const { return pos_; }
    size_t remaining() const { return ok_ && pos_ <= bytes_.size() ? bytes_.size() - pos_ : 0; }
    void Seek(size_t position) { pos_ = position; }

private:
    const char* take(size_t n);
    std::string_view bytes_;
    size_t pos_;
    bool ok_ = true;
};

class ByteWriter {
public:
    ByteWriter() = default;
    explicit ByteWriter(size_t reserve) { bytes_.reserve(reserve); }

    void Integer(std::int16_t v);
    void Long(std::int32_t v);
    void Single(float v);
    void Double(double v);
    void Byte(std::uint8_t v);
    // text cut to n bytes or padded with blanks to n bytes.
    void Fixed(std::string_view text, size_t n);
    // n bytes, padded with pad.
    void Padded(std::string_view text, size_t n, char pad);
    // An Integer count and the bytes; a text longer than 32767 bytes is cut.
    void Counted(std::string_view text);
    void Raw(std::string_view bytes) { bytes_.append(bytes); }

    const std::string& bytes() const { return bytes_; }
    std::string take() { return std::move(bytes_); }
    size_t size() const { return bytes_.size(); }

private:
    std::string bytes_;
};

// Scalars at a fixed offset of a buffer that must be long enough (the caller checks the size).
std::int16_t GetInteger(std::string_view bytes, size_t offset);
std::int32_t GetLong(std::string_view bytes, size_t offset);
float GetSingle(std::string_view bytes, size_t offset);
double GetDouble(std::string_view bytes, size_t offset);
void PutInteger(std::string& bytes, size_t offset, std::int16_t v);
void PutSingle(std::string& bytes, size_t offset, float v);
void PutDouble(std::string& bytes, size_t offset, double v);
void PutFixed(std::string& bytes, size_t offset, std::string_view text, size_t n);

// A stored fixed text as the program shows it: cut at its first NUL.
std::string CutAtNul(std::string_view text);
// Text without leading and trailing blanks (as the platform trimmed: blanks only).
std::string TrimBlanks(std::string_view text);
std::string TrimRightBlanks(std::string_view text);

}  // namespace tembrel
