/*
 * Path questions are answered from the text alone where that is enough, and the file system is
 * asked only through calls that report errors in an error code, so a failure comes out as False or
 * as the unchanged path and not as an exception. The existence tests first drop texts that cannot
 * name a file. The untitled name and the companion search both build on FileExists and create
 * nothing, so their answers hold only for the moment of asking.
 */
#include "base/PathHelpers.h"

#include <algorithm>
#include <system_error>

#include "base/ByteCodec.h"
#include "base/TextCodec.h"
#include "base/TextHelpers.h"

namespace tembrel {
namespace {

namespace fs = std::filesystem;

// A path the operating system can be asked about at all.
bool askable(std::string_view path) { return !TrimBlanks(path).empty() && path.find('\0') == std::string_view::npos; }

// The position of the "/" before a path's file name, or npos.
size_t lastSeparator(std::string_view path) { return path.find_last_of('/'); }

// A file name as it compares without regard to case: a character the code page knows in its upper
// case there, any other character, and any byte that is not UTF-8, as it stands.
std::u32string caseBlind(std::string_view name) {
    constexpr char32_t strayByte = 0x110000;  // past Unicode, so no character equals it
    std::u32string key;
    for (size_t i = 0; i < name.size();) {
        // Kept because DecodeUtf8 moves i on; a stray byte E9 is then read from here and becomes
        // 1100E9 in the key, apart from a real é.
        const size_t at = i;
        const char32_t c = DecodeUtf8(name, i);
        const int byte = c == BrokenUtf8 ? -1 : UnicodeToCp1252(c);
        if (c == BrokenUtf8) key += strayByte + static_cast<unsigned char>(name[at]);
        else if (byte < 0) key += c;
        else key += Cp1252ToUnicode(static_cast<unsigned char>(UpperChar(static_cast<char>(byte))));
    }
    return key;
}

}  // namespace

fs::path FileSystemPath(std::string_view path) { return fs::path(path); }

std::string PathText(const fs::path& path) { return path.generic_string(); }

bool FileExists(std::string_view path) {
    if (!askable(path) || path.find('*') != std::string_view::npos) return false;
    std::error_code ec;
    return fs::is_regular_file(FileSystemPath(path), ec);
}

bool FolderExists(std::string_view path) {
    if (!askable(path)) return false;
    std::error_code ec;
    return fs::is_directory(FileSystemPath(path), ec);
}

std::string NormalizeSeparators(std::string_view path) {
    std::string out(path);
    std::replace(out.begin(), out.end(), '\\', '/');
    return out;
}

std::string StripExtension(std::string_view path) {
    // Whichever of "." and "/" comes last decides: in "/data.old/wells" it is the second "/", so
    // the "." belongs to a folder and nothing is cut.
    const size_t cut = path.find_last_of("./");
    if (cut == std::string_view::npos || path[cut] == '/') return std::string(path);
    return std::string(path.substr(0, cut));
}

std::string StripPath(std::string_view path, std::string& folder) {
    if (path.empty()) return "";
    if (!folder.empty()) {
        const bool closed = folder.back() == '/';
        const size_t length = folder.size() + (closed ? 0 : 1);
        // The length test comes first, so the "/" test stays inside the path. With folder "/data",
        // length is 6: "/data/wells" gives "wells", while "/database/x" has "b" at position 5 and
        // comes back whole.
        if (path.size() < length || path.substr(0, folder.size()) != folder || (!closed && path[folder.size()] != '/'))
            return std::string(path);
        return std::string(path.substr(length));
    }
    const size_t p = lastSeparator(path);
    if (p == std::string_view::npos || p == 0) return std::string(path);
    folder = std::string(path.substr(0, p));
    return std::string(path.substr(p + 1));
}

std::string GetUntitledFileName(std::string& extension, std::string_view folder) {
    extension = UpperCase(TrimBlanks(extension));
    if (extension.empty() || extension[0] != '.') extension.insert(0, ".");
    std::string base = TrimBlanks(folder);
    if (base.empty() || base.back() != '/') base += '/';
    // FileExists is False on errors too, so a folder that does not exist gives UNTIT1 at once.
    for (long n = 1;; ++n) {
        std::string name = base + "UNTIT" + std::to_string(n) + extension;
        if (!FileExists(name)) return name;
    }
}

bool HasExtension(std::string_view path, std::string_view extension) {
    const size_t p = lastSeparator(path);
    const std::string_view name = p == std::string_view::npos ? path : path.substr(p + 1);
    // The size test keeps the subtraction from wrapping below zero when the name is shorter than
    // the extension.
    return name.size() >= extension.size() && EqualsNoCase(name.substr(name.size() - extension.size()), extension);
}

bool SameFile(std::string_view a, std::string_view b) {
    // Equal texts count as one file even when nothing exists there; different texts need files the
    // system can compare.
    if (a == b) return true;
    if (!askable(a) || !askable(b)) return false;
    std::error_code ec;
    return fs::equivalent(FileSystemPath(a), FileSystemPath(b), ec);
}

std::string FindCompanionFile(std::string_view path) {
    if (FileExists(path) || !askable(path)) return std::string(path);
    const size_t p = lastSeparator(path);
    const std::string_view folder = p == std::string_view::npos ? std::string_view() : path.substr(0, p + 1);
    const std::string_view name = path.substr(folder.size());
    std::error_code ec;
    fs::directory_iterator it(FileSystemPath(folder.empty() ? "." : folder), ec);
    const std::u32string wanted = caseBlind(name);
    std::string best;
    // A folder that cannot be opened sets ec, so the loop is skipped and the path comes back as
    // given.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string candidate = PathText(it->path().filename());
        // A folder is listed in no fixed order, so the smallest name in byte order is kept:
        // "WELLS.QX3" wins over "wells.qx3".
        if (caseBlind(candidate) != wanted || (!best.empty() && candidate >= best)) continue;
        // Separate from ec, so one entry whose type cannot be read does not end the search.
        std::error_code typeError;
        if (it->is_regular_file(typeError)) best = candidate;
    }
    return best.empty() ? std::string(path) : std::string(folder) + best;
}

}  // namespace tembrel
