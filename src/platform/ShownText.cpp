/*
 * Builds a text as a list of pieces that keeps core text and path bytes apart. The constructors,
 * Path and += all add through append, so its merging rule holds for each of them and equality can
 * compare the lists piece by piece.
 */
#include "platform/ShownText.h"

namespace tembrel {

ShownText::ShownText(const char* text) { append(text, false); }

ShownText::ShownText(std::string_view text) { append(text, false); }

ShownText::ShownText(const std::string& text) { append(text, false); }

ShownText ShownText::Path(std::string_view path) {
    ShownText shown;
    shown.append(path, true);
    return shown;
}

ShownText& ShownText::operator+=(const ShownText& more) {
    // A copy first: more may be this text itself.
    const std::vector<Piece> pieces = more.pieces_;
    for (const Piece& piece : pieces) append(piece.bytes, piece.path);
    return *this;
}

std::string ShownText::Bytes() const {
    std::string bytes;
    for (const Piece& piece : pieces_) bytes += piece.bytes;
    return bytes;
}

void ShownText::append(std::string_view bytes, bool path) {
    // An empty path between two core texts would otherwise split them and make equal texts compare
    // unequal.
    if (bytes.empty()) return;
    if (!pieces_.empty() && pieces_.back().path == path) pieces_.back().bytes += bytes;
    else pieces_.push_back({std::string(bytes), path});
}

}  // namespace tembrel
