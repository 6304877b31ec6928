#include "DxfToBin.h"

#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "DxfConversion.h"
#include "DxfSections.h"
#include "ReplacementFile.h"

namespace kestrin {
namespace {

// The path cut at its last "."; the text from there on must be ".dxf" in any case. No base name
// for any other suffix or none at all: a base-map path comes from graph files, and a path
// "notes" must not make the library replace a "notes.map" that belongs to something else. The
// last "." standing in a folder name gives no ".dxf" suffix either.
std::optional<std::string> BaseName(const std::string& path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos) return std::nullopt;
    const std::string_view suffix = std::string_view(path).substr(dot);
    constexpr std::string_view kDxf = ".dxf";
    if (suffix.size() != kDxf.size()) return std::nullopt;
    for (std::size_t i = 0; i < kDxf.size(); ++i) {
        const char c = suffix[i];
        if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != kDxf[i]) return std::nullopt;
    }
    return path.substr(0, dot);
}

std::optional<time_t> ModificationTime(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    return status.st_mtime;
}

// Both files exist, the map file and the drawing are regular files that can be read, and the two
// carry the same modification time in whole seconds.
bool UpToDate(const std::string& dxfPath, const std::string& mapPath, const std::string& extentsPath) {
    if (::access(mapPath.c_str(), F_OK) != 0 || ::access(extentsPath.c_str(), F_OK) != 0) return false;
    if (!OpenRegularFile(mapPath).valid() || !OpenRegularFile(dxfPath).valid()) return false;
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

// Puts the map file and the extents file in place after a conversion. Only a drawing read to its
// end marker whose two files were both written leaves a map file; any failure leaves none, not
// even the one of an earlier conversion, so that the program converts again next time. A drawing
// cut after its ENTITIES section still gets its extents file, as its box is known.
bool PutInPlace(DxfConversion& c, bool complete, const std::string& mapPath, const std::string& extentsPath) {
    const bool ok = complete && c.map.Commit() && (!c.extentsText || ReplaceFile(extentsPath, *c.extentsText));
    if (ok) return true;
    c.map.Discard();
    ::unlink(mapPath.c_str());
    if (!complete && c.extentsText) ReplaceFile(extentsPath, *c.extentsText);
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
    bool notRegular = false;
    const bool opened = reader->Open(dxfPath, notRegular);
    // A FIFO, a device or a folder under a .dxf name; a binary DXF, a DWG or UTF-16 text: refused
    // before anything is written.
    if (notRegular || (opened && !reader->LooksLikeText())) return false;

    MapFileWriter map;
    if (!map.Create(mapPath)) return false;
    if (!opened) {
        map.Commit();  // an empty map file stays behind; the extents file is not touched
        return false;
    }
    DxfConversion conversion(*reader, map);
    const bool complete = ConvertDxfFile(conversion);
    return PutInPlace(conversion, complete, mapPath, extentsPath);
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
