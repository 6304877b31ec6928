#pragma once
// The lines of a text one by one, for long texts read once: no list of them is made.
#include <cstddef>
#include <cstring>
#include <string_view>

namespace tembrel {

// Hands each line of text, without its line end (CR LF, LF or CR), to line(std::string_view); a
// line end at the very end opens no further line.
template <class LineFunction>
void ForEachLine(std::string_view text, LineFunction&& line) {
    const char* p = text.data();
    const char* const end = p + text.size();
    // Line ends are found by memchr, which looks at many bytes a step; the next LF is searched
    // for again only once the walk has passed it, so a file of CR-only line ends is not read over
    // and over to its end.
    auto next = [end](const char* from, char c) {
        const void* at = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return at ? static_cast<const char*>(at) : end;
    };
    const char* lf = p < end ? next(p, '\n') : end;
    while (p < end) {
        if (lf < p) lf = next(p, '\n');
        const void* cr = std::memchr(p, '\r', static_cast<std::size_t>(lf - p));
        const char* e = cr ? static_cast<const char*>(cr) : lf;
        line(std::string_view(p, static_cast<std::size_t>(e - p)));
        if (e == end) break;
        p = e + (*e == '\r' && e + 1 < end && e[1] == '\n' ? 2 : 1);
    }
}

}  // namespace tembrel
