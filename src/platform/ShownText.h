#pragma once
// A text on its way to the screen (a message, a caption, a menu item) that may name paths.
//
// The core's texts are Windows-1252; a path is held as the file system's own bytes (UTF-8),
// which that code page cannot always hold (a Cyrillic or Chinese folder name). So a shown text
// keeps each piece with what it is, and the window layer turns core pieces from Windows-1252 and
// path pieces from the file system's encoding. A core text becomes a shown text by itself; a path
// becomes one only through ShownPath:
//     Message("The database " + ShownPath(path) + " cannot be written.");
#include <string>
#include <string_view>
#include <vector>

namespace tembrel {

class ShownText {
public:
    struct Piece {
        std::string bytes;
        bool path = false;  // the file system's bytes rather than Windows-1252
        bool operator==(const Piece&) const = default;
    };

    ShownText() = default;
    // The core's Windows-1252 text.
    ShownText(const char* text);
    ShownText(std::string_view text);
    ShownText(const std::string& text);

    // A path, as the file system spells it.
    static ShownText Path(std::string_view path);

    ShownText& operator+=(const ShownText& more);
    friend ShownText operator+(ShownText a, const ShownText& b) {
        a += b;
        return a;
    }
    bool operator==(const ShownText&) const = default;

    // The pieces in order; neighbouring pieces of one kind are one piece.
    const std::vector<Piece>& Pieces() const { return pieces_; }
    // Every piece's bytes one after the other, each as it is: the core's text with the paths'
    // bytes standing in it. What a test compares, and what standard error gets.
    std::string Bytes() const;
    bool empty() const { return pieces_.empty(); }

private:
    void append(std::string_view bytes, bool path);

    std::vector<Piece> pieces_;
};

inline ShownText ShownPath(std::string_view path) { return ShownText::Path(path); }

}  // namespace tembrel
