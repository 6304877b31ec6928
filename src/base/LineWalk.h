#pragma once
// The lines of a text one by one, for long texts read once: no list of them is made.
#include <cstddef>
#include <string_view>

namespace tembrel {

// Hands each line of text, without its line end (CR LF, LF or CR), to line(std::string_view); a
// line end at the very end opens no further line.
template <class LineFunction>
void ForEachLine(std::string_view text, LineFunction&& line) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char* e = p;
        while (e < end && *e != '\n' && *e != '\r') ++e;
        line(std::string_view(p, static_cast<std::size_t>(e - p)));
        if (e == end) break;
        p = e + (*e == '\r' && e + 1 < end && e[1] == '\n' ? 2 : 1);
    }
}

}  // namespace tembrel
