#include "DxfLineReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kestrin {

bool DxfLineReader::Open(const std::string& path, bool& notRegular) {
    file_ = OpenRegularFile(path, &notRegular);
    pos_ = end_ = 0;
    carriedCr_ = atEnd_ = eof_ = false;
    return file_.valid();
}

bool DxfLineReader::LooksLikeText() {
    if (pos_ == end_ && !Fill()) return true;  // an empty file is text; it simply ends too soon
    const std::string_view block(buffer_.data() + pos_, end_ - pos_);
    if (block.find('\0') != std::string_view::npos) return false;
    const bool utf16Mark =
        block.size() >= 2 && ((block[0] == '\xFF' && block[1] == '\xFE') || (block[0] == '\xFE' && block[1] == '\xFF'));
    return !utf16Mark;
}

// Refills the buffer with the next block, CR LF already turned into LF. False at the end.
bool DxfLineReader::Fill() {
    pos_ = end_ = 0;
    while (end_ == 0) {
        if (atEnd_) {
            if (!carriedCr_) return false;
            carriedCr_ = false;  // a CR at the very end of the file is an ordinary character
            buffer_[0] = '\r';
            end_ = 1;
            break;
        }
        std::size_t kept = 0;
        if (carriedCr_) buffer_[kept++] = '\r';
        ssize_t got;
        do {
            got = ::read(file_.get(), buffer_.data() + kept, buffer_.size() - kept);
        } while (got < 0 && errno == EINTR);
        if (got <= 0) {
            atEnd_ = true;
            continue;
        }
        carriedCr_ = false;
        std::size_t size = kept + static_cast<std::size_t>(got);
        if (std::memchr(buffer_.data(), '\r', size) != nullptr) {
            // Drop every CR that stands before a LF; hold back a CR at the end of the block until
            // the next block says what follows it.
            if (buffer_[size - 1] == '\r') {
                carriedCr_ = true;
                --size;
            }
            char* out = buffer_.data();
            for (std::size_t i = 0; i < size; ++i)
                if (!(buffer_[i] == '\r' && i + 1 < size && buffer_[i + 1] == '\n')) *out++ = buffer_[i];
            size = static_cast<std::size_t>(out - buffer_.data());
        }
        end_ = size;
    }
    return true;
}

std::string_view DxfLineReader::ReadDxfLine() {
    std::size_t length = 0;
    bool gotAny = false;
    while (length < kMaxLine) {
        if (pos_ == end_ && !Fill()) break;
        const std::size_t take = std::min(end_ - pos_, kMaxLine - length);
        const char* start = buffer_.data() + pos_;
        const auto* lf = static_cast<const char*>(std::memchr(start, '\n', take));
        const std::size_t n = lf != nullptr ? static_cast<std::size_t>(lf - start) + 1 : take;
        std::memcpy(line_.data() + length, start, n);
        length += n;
        pos_ += n;
        gotAny = true;
        if (lf != nullptr) break;
    }
    if (!gotAny) {
        eof_ = true;
        return {};
    }
    std::string_view text(line_.data(), length);
    text = text.substr(0, text.find('\0'));
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

}  // namespace kestrin
