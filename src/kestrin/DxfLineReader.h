#pragma once
// Reads an ASCII DXF drawing line by line through a 32000-byte buffer.
//
// A line is at most 254 characters: a longer one arrives as several lines. A CR before a LF is
// dropped as it is read (as a Windows text-mode read does), so a drawing with CR LF line ends
// reads exactly like its LF twin, also where a line is cut at 254 characters. A line ends at its
// first NUL byte. At the end of the file (or on a read error) the end-of-file flag is set and
// the line read is empty, which no reader acts on: every reading loop ends at its next test of
// the flag.
#include <array>
#include <string>
#include <string_view>

#include "FileDescriptor.h"

namespace kestrin {

class DxfLineReader {
public:
    static constexpr std::size_t kBufferSize = 32000;
    static constexpr std::size_t kMaxLine = 254;

    // False when the file cannot be opened for reading or is no regular file (then notRegular
    // is set: a FIFO, a device or a folder).
    bool Open(const std::string& path, bool& notRegular);

    // False when the start of the file shows that it is no ASCII drawing: a binary DXF, a DWG or
    // UTF-16 text (a NUL byte or a UTF-16 byte-order mark in the first block).
    bool LooksLikeText();

    // The next line without its line end and without its leading blanks and tabs; trailing
    // blanks are kept. Valid until the next call.
    std::string_view ReadDxfLine();

    bool eof() const { return eof_; }

private:
    bool Fill();

    FileDescriptor file_;
    std::array<char, kBufferSize> buffer_{};
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool carriedCr_ = false;  // the block ended in a CR whose successor is not read yet
    bool atEnd_ = false;      // read() reported the end or an error
    std::array<char, kMaxLine> line_{};
    bool eof_ = false;
};

}  // namespace kestrin
