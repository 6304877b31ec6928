#include "DxfToBin.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "DxfConversion.h"
#include "DxfSections.h"

namespace kestrin {
namespace {

// The path cut at its last "."; the text from there on must be ".dxf" in any case. A path
// without a "." is its own base name. No base name when the suffix is another one (also when the
// last "." stands in a folder name).
std::optional<std::string> BaseName(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos) return path;
    const std::string_view suffix = std::string_view(path).substr(dot);
    constexpr std::string_view kDxf = ".dxf";
    if (suffix.size() != kDxf.size()) return std::nullopt;
    for (std::size_t i = 0; i < kDxf.size(); ++i) {
        const char c = suffix[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kDxf[i]) return std::nullopt;
    }
    return path.substr(0, dot);
}

bool Readable(const std::string& path) { return FileDescriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)).valid(); }

std::optional<time_t> ModificationTime(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return status.st_mtime;
}

// Both files exist, the map file and the drawing can be read, and the two carry the same
// modification time in whole seconds.
bool UpToDate(const std::string& dxfPath, const std::string& mapPath, const std::string& extentsPath) {
    if (::access(mapPath.c_str(), F_OK) != 0 || ::access(extentsPath.c_str(), F_OK) != 0) return false;
    if (!Readable(mapPath) || !Readable(dxfPath)) return false;
    const auto mapTime = ModificationTime(mapPath);
    const auto dxfTime = ModificationTime(dxfPath);
    return mapTime && dxfTime && *mapTime == *dxfTime;
}

// Reads the drawing section by section up to its "0" "EOF". False when the file ends first.
bool ConvertDxfFile(DxfConversion& c) {
    while (!c.eof()) {
        if (c.ReadToken() != Keyword::Code0) continue;
        switch (c.ReadToken()) {
        case Keyword::Section: ReadSection(c); break;
        case Keyword::Eof: return true;
        default: break;
        }
    }
    return false;
}

bool Convert(const char* path) {
    // No path at all is no drawing; an empty one would otherwise write ".map" into the working folder.
    if (path == nullptr || *path == '\0') return false;
    const std::string dxfPath(path);
    const auto base = BaseName(dxfPath);
    if (!base) return false;
    const std::string mapPath = *base + ".map";
    const std::string extentsPath = *base + ".ext";
    if (UpToDate(dxfPath, mapPath, extentsPath)) return true;

    auto reader = std::make_unique<DxfLineReader>();
    const bool opened = reader->Open(dxfPath);
    // A binary DXF, a DWG under a .dxf name or UTF-16 text: refused before anything is written.
    if (opened && !reader->LooksLikeText()) return false;

    MapFileWriter map;
    if (!map.Create(mapPath)) return false;
    if (!opened) {
        map.Close();  // an empty map file stays behind; the extents file is not touched
        return false;
    }
    DxfConversion conversion(*reader, map, extentsPath);
    const bool complete = ConvertDxfFile(conversion);
    const bool written = map.Close();
    if (complete && written) return true;
    // A drawing cut before its end marker, or a map file that could not be written whole.
    ::unlink(mapPath.c_str());
    return false;
}

}  // namespace
}  // namespace kestrin

extern "C" std::int32_t dxf_2_bin(const char* path) {
    try {
        return kestrin::Convert(path) ? 1 : 0;
    } catch (...) {
        // Out of memory: no exception crosses into the program.
        return 0;
    }
}
