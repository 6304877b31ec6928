/*
 * Draws a DXF drawing as the base map behind a graph. DrawMap brings the converted files up to
 * date through UpdateBaseMapFiles, gets the records from LoadMap and lets a MapPainter draw them
 * one by one. One state for the whole program keeps the last map read, the drawings that failed to
 * convert and the messages shown, each tied to file stamps, so that a redraw repeats neither work
 * nor messages until a file changes. FindBaseMapDrawing and GetExtension stand apart from this
 * path: they resolve the stored drawing name and read the extents file.
 */
#include "diagrams/BaseMap.h"

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "base/AtomicFile.h"
#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "base/ProgramFolder.h"
#include "base/TemplateItems.h"
#include "database/DatabaseState.h"
#include "diagrams/RedrawSteps.h"
#include "graph/AxisTransforms.h"
#include "graph/Checked.h"
#include "graph/DrawingContext.h"
#include "graph/DrawingLayer.h"
#include "graph/GraphTables.h"
#include "kestrin/MapFileFormat.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

namespace fs = std::filesystem;
using kestrin::MapReadStatus;
using kestrin::MapRecord;
using kestrin::MapRecordKind;

// What tells a file apart from the one read before: its size and modification time.
struct FileStamp {
    bool exists = false;
    std::uintmax_t size = 0;
    fs::file_time_type time{};
    bool operator==(const FileStamp&) const = default;
};

// A path that is no regular file gets the default stamp, so two missing files compare equal.
// LoadMap therefore also asks whether the file exists before it trusts a match.
FileStamp StampOf(const std::string& path) {
    std::error_code ec;
    const fs::path p = FileSystemPath(path);
    if (!fs::is_regular_file(p, ec)) return {};
    FileStamp s{.exists = true, .size = fs::file_size(p, ec), .time = fs::last_write_time(p, ec)};
    return ec ? FileStamp{} : s;
}

std::string StampText(const FileStamp& s) {
    return s.exists ? std::to_string(s.size) + "@" + std::to_string(s.time.time_since_epoch().count()) : "-";
}

// A map file read whole, how many records it holds before its end or its damage, and where the
// damage begins.
struct ParsedMap {
    FileStamp stamp;
    std::string bytes;
    std::size_t records = 0;
    std::optional<std::size_t> damagedAt;
};

struct BaseMapState {
    std::map<std::string, ParsedMap> maps;             // by map path; the latest one only
    std::map<std::string, FileStamp> failedDrawings;   // drawings whose conversion failed
    std::map<int, std::set<std::string>> shown;        // per graph: the messages shown, with the files' stamps
};

// Created on first use and kept until the program ends; ResetBaseMaps empties it.
BaseMapState& State() {
    static BaseMapState state;
    return state;
}

// The stamps of the three files, which a message is shown once for.
std::string FilesKey(const BaseMapFiles& f) {
    return StampText(StampOf(f.drawing)) + "|" + StampText(StampOf(f.map)) + "|" + StampText(StampOf(f.extents));
}

// Shows the message unless the graph has shown it for these files already.
template <class Show>
void ShowOnce(int graph, const BaseMapFiles& files, const std::string& what, Show show) {
    // The key is recorded before the message opens, so a redraw while the box is up finds it and
    // opens no second one. A changed size or time of any of the three files makes a new key, and
    // the message can appear again.
    if (State().shown[graph].insert(what + "\n" + files.drawing + "\n" + FilesKey(files)).second) show();
}

void ConversionFailed(int graph, const BaseMapFiles& files) {
    ShowOnce(graph, files, "not converted",
             [] { ui().MsgBox(NotConvertedText, mb::Exclamation, ProductName); });
}

void DrawMapError(int graph, const BaseMapFiles& files, const std::string& what, const ShownText& description) {
    ShowOnce(graph, files, what, [&] { ShowError("Sub", "DrawMap", description); });
}

// The map file's records, read when the file changed since it was read last.
const ParsedMap* LoadMap(int graph, const BaseMapFiles& files) {
    // Taken before the file is read: if the file is rewritten meanwhile, the stored stamp no
    // longer matches and the next redraw reads it again.
    const FileStamp stamp = StampOf(files.map);
    auto& maps = State().maps;
    if (auto found = maps.find(files.map); found != maps.end() && found->second.stamp == stamp && stamp.exists)
        return &found->second;
    maps.clear();  // a large map is not kept beside the next one
    ParsedMap parsed;
    parsed.stamp = stamp;
    std::string error;
    // A map file is as large as its drawing makes it; larger than a database.
    if (!ReadWholeFile(files.map, parsed.bytes, &error, std::uint64_t{4} << 30)) {
        // Nothing is cached on failure, so each redraw tries again while ShowOnce keeps the
        // message from repeating.
        DrawMapError(graph, files, "unreadable", ShownText(error));
        return nullptr;
    }
    // A first pass that only counts. ReadMapRecord moves offset on from record to record; the
    // count ends at the first damaged one, so the drawing pass can stop just before it.
    std::size_t offset = 0;
    MapRecord record;
    for (;;) {
        const MapReadStatus status = kestrin::ReadMapRecord(parsed.bytes, offset, record);
        if (status == MapReadStatus::End) break;
        if (status == MapReadStatus::Damaged) {
            parsed.damagedAt = offset;
            break;
        }
        ++parsed.records;
    }
    // The pointer holds until the next call that reads a file, or ResetBaseMaps, clears the cache.
    return &maps.emplace(files.map, std::move(parsed)).first->second;
}

// A device coordinate the drawing layer can take: finite and within a Long.
bool Drawable(double v) { return std::isfinite(v) && std::fabs(v) < 2147483647.0; }

// The records drawn onto one graph, through its transform.
class MapPainter {
public:
    // The axes are held by reference, so a painter must not outlive the graph tables' entries;
    // DrawMap makes one per drawing pass. The text factor is worked out once: at a Scale of 10 it
    // is about 2.83, so a text of height 1 gets size 2.83.
    MapPainter(std::string_view device, int graph)
        : device_(device), graph_(graph), x_(At(graphTables().XAxes, graph)), y_(At(graphTables().YAxes, graph)),
          shift_(Drawing().YShift), textFactor_(10.0 / x_.Scale / 0.353) {}

    // A record is drawn when its first point, or its centre, lies inside the map. Further points
    // need only be finite and within range, so a line that starts inside may end outside. A record
    // that fails the test is skipped without a message.
    void Draw(const MapRecord& r) {
        SetForeColor(device_, graph_, MapColour(r.colour));
        const auto& c = r.coordinates;
        switch (r.kind) {
        case MapRecordKind::Line: {
            // Each point takes three places in the coordinates, of which the third is not used
            // here, so the second point starts at 3.
            const double x1 = X(c[0]), y1 = Y(c[1]), x2 = X(c[3]), y2 = Y(c[4]);
            if (Inside(x1, y1) && Drawable(x2) && Drawable(y2))
                LineProc(device_, graph_, F(x1), F(y1), F(x2), F(y2), MapColour(r.colour));
            break;
        }
        case MapRecordKind::Arc: {
            // Place 2 holds the radius for arcs and circles. It is scaled by the x axis alone, and
            // the absolute value drops a negative sign.
            const double x = X(c[0]), y = Y(c[1]), radius = std::fabs(c[2] / x_.Scale);
            double start = c[3], end = c[4];
            // Keeps the end angle past the start: an arc from 350 to 10 becomes 350 to 370.
            if (end < start) end += 360;
            if (Inside(x, y) && Drawable(radius) && std::isfinite(start) && std::isfinite(end))
                OpenArcProc(device_, graph_, F(x), F(y), F(start), F(end), F(radius));
            break;
        }
        case MapRecordKind::Circle: {
            const double x = X(c[0]), y = Y(c[1]), radius = std::fabs(c[2] / x_.Scale);
            if (Inside(x, y) && Drawable(radius)) CircleProc(device_, graph_, F(x), F(y), F(radius));
            break;
        }
        case MapRecordKind::Face:
        case MapRecordKind::Solid: {
            std::array<double, 8> q{};
            // Corner k comes from places 3k and 3k + 1, and goes to 2k and 2k + 1 of q.
            for (std::size_t k = 0; k < 4; ++k) q[2 * k] = X(c[3 * k]), q[2 * k + 1] = Y(c[3 * k + 1]);
            if (!Inside(q[0], q[1])) break;
            for (double v : q)
                if (!Drawable(v)) return;
            for (std::size_t k = 0; k < 4; ++k) {
                // Wraps from corner 3 to corner 0, which closes the outline. Solids are drawn as
                // outlines too, not filled.
                const std::size_t n = (k + 1) % 4;
                LineProc(device_, graph_, F(q[2 * k]), F(q[2 * k + 1]), F(q[2 * n]), F(q[2 * n + 1]), MapColour(r.colour));
            }
            break;
        }
        case MapRecordKind::Text: {
            const double x = X(c[0]), y = Y(c[1]), size = r.height * textFactor_;
            // Texts of size 2 or less are left out; the negated comparison also drops a NaN. The
            // size serves only this test, since the font below is the same for all texts.
            if (!(size > 2) || !Inside(x, y)) break;
            GraphFont arial{"Arial", 6, 0, 0};
            float height = 0;
            SetFont(device_, graph_, arial, 1, height);
            PrintProc(device_, graph_, r.text.value_or(""), F(x), F(y));
            break;
        }
        case MapRecordKind::Point: {
            const double x = X(c[0]), y = Y(c[1]);
            if (Inside(x, y)) PointProc(device_, graph_, F(x), F(y));
            break;
        }
        }
    }

private:
    // With Origin 1000, Start 0 and Scale 2, the map value 500 lands at 1250.
    double X(double v) const { return x_.Origin + (v - x_.Start) / x_.Scale; }
    // Subtracts because device values grow downwards: with a shift of 10000, Bottom 1000, Start 0
    // and Scale 2, the value 500 lands at 8750.
    double Y(double v) const { return shift_ - y_.Bottom - (v - y_.Start) / y_.Scale; }
    // Drawable comes first, so the map test sees only finite values within range.
    bool Inside(double x, double y) const { return Drawable(x) && Drawable(y) && InsideMap(x, y, graph_, device_); }
    static float F(double v) { return static_cast<float>(v); }

    std::string_view device_;
    int graph_;
    const GraphAxis& x_;
    const GraphAxis& y_;
    double shift_;
    double textFactor_;
};

ShownText EmptyMapText(const BaseMapFiles& files) {
    return "The base map " + ShownPath(fs::path(FileSystemPath(files.drawing)).filename().string()) +
           " holds nothing the program can draw.\n\nThe map draws the lines, arcs, circles, texts, points, "
           "solids, 3D faces and polylines of a DXF drawing; lightweight polylines and block references are "
           "not drawn.\n\nSave the drawing as DXF R12, which turns lightweight polylines into polylines, with "
           "its blocks exploded, and choose it again.";
}

}  // namespace

// An absolute path is tried only as it stands. A relative one is looked up beside the open
// database first and then in the program folder, so a drawing next to the database wins over one
// of the same name with the program. Empty means not found.
std::string FindBaseMapDrawing(std::string_view stored) {
    const std::string path = NormalizeSeparators(TrimBlanks(stored));
    if (path.empty()) return "";
    // A folder counts too: the library refuses it, and the user learns that it was no drawing.
    const auto there = [](const std::string& p) { return FileExists(p) || FolderExists(p); };
    if (path.front() == '/') return there(path) ? path : "";
    std::vector<std::string> folders;
    if (const std::string& database = Database().DatabasePath; !database.empty())
        folders.push_back(PathText(FileSystemPath(database).parent_path()));
    folders.push_back(ProgramFolder());
    for (const std::string& folder : folders) {
        // An empty folder would turn the relative path into one from the root.
        if (folder.empty()) continue;
        const std::string candidate = folder + "/" + path;
        if (there(candidate)) return candidate;
    }
    return "";
}

// Both derived files lie beside the drawing: maps/site.dxf gives maps/site.map and maps/site.ext.
BaseMapFiles BaseMapFilesOf(std::string_view drawing) {
    const std::string base = StripExtension(drawing);
    return {std::string(drawing), base + ".map", base + ".ext"};
}

// Converts only when the map or extents file is missing or older than the drawing. Files that are
// up to date count as Converted without a call to the library.
DxfConversionResult UpdateBaseMapFiles(const std::string& drawing) {
    const BaseMapFiles files = BaseMapFilesOf(drawing);
    const FileStamp dxf = StampOf(drawing), map = StampOf(files.map), extents = StampOf(files.extents);
    // In whole seconds, as the library decides: a drawing saved in the same second as its map is
    // up to date on both sides, or the library would be called at every redraw and skip it.
    const auto seconds = [](const FileStamp& s) { return std::chrono::floor<std::chrono::seconds>(s.time); };
    const bool current =
        map.exists && extents.exists && seconds(dxf) <= seconds(map) && seconds(dxf) <= seconds(extents);
    if (current) return {DxfConversionResult::Outcome::Converted, ""};
    auto& failed = State().failedDrawings;
    // A drawing that failed is not tried again until its size or time changes. The reason is left
    // empty, as the first attempt returned it.
    if (auto before = failed.find(drawing); before != failed.end() && before->second == dxf)
        return {DxfConversionResult::Outcome::Failed, ""};
    DxfConversionResult result = DxfLibrary().Convert(drawing);
    // Any outcome other than Converted is remembered, including a library that is not loaded.
    if (result.outcome == DxfConversionResult::Outcome::Converted) failed.erase(drawing);
    else failed[drawing] = dxf;
    return result;
}

// False means there are no usable extents. A missing file gives it silently, an unreadable one or
// one without four numbers after a message; in these cases the four outputs keep their old values.
bool GetExtension(const std::string& path, float& xStart, float& xEnd, float& yStart, float& yEnd) {
    if (!FileExists(path)) return false;
    std::string bytes, error;
    std::array<double, 4> box{};
    try {
        // Thrown so that a failed read and a bad line end in the same message below.
        if (!ReadWholeFile(path, bytes, &error, 4096)) throw std::runtime_error(error);
        const std::vector<TemplateLine> lines = NonBlankLines(bytes);
        for (std::size_t i = 0; i < box.size(); ++i) {
            const std::optional<double> v = i < lines.size() ? ParseNumber(lines[i].text) : std::nullopt;
            if (!v) throw std::runtime_error("the extents file holds no number in line " + std::to_string(i + 1));
            box[i] = *v;
        }
    } catch (const std::exception& e) {
        ShowError("Sub", "GetExtension", ShownText(e.what()));
        return false;
    }
    // Converting a double beyond the range of a float is undefined, so such a value becomes NaN
    // instead.
    const auto single = [](double v) { return std::fabs(v) <= 3.4e38 ? static_cast<float>(v) : NAN; };
    // The file's order is x start, x end, y start, y end. The outputs are set before the checks
    // below, so they may have changed even when the result is false.
    xStart = single(box[0]), xEnd = single(box[1]), yStart = single(box[2]), yEnd = single(box[3]);
    for (double v : box)
        if (!std::isfinite(v) || std::fabs(v) >= 99999999.0 || std::fabs(v) > 3.4e38) return false;
    // Each end must lie strictly beyond its start: 0, 100, 50, 50 is refused because the box has
    // no height.
    return box[0] < box[1] && box[2] < box[3];
}

void ShowEmptyMapWarning(std::string_view drawing) {
    ui().MsgBox(EmptyMapText(BaseMapFilesOf(drawing)), mb::Exclamation, ProductName);
}

// Numbers 1 to 9 are looked up, and any other is passed on as the colour itself: 1 gives 255,
// while 12 stays 12. Entry 0 only fills the place, so that the number can serve as the index.
std::int32_t MapColour(std::int32_t number) {
    static constexpr std::array<std::int32_t, 10> table{0,       255,     32896,   32768,   8421376,
                                                        8388608, 8388736, 0,       8421504, 255};
    return number >= 1 && number <= 9 ? table[static_cast<std::size_t>(number)] : number;
}

void DrawMap(std::string_view device, int graph, const std::string& path) {
    RedrawSteps step("DrawMap", OnFailure::Report, "Sub");
    const BaseMapFiles files = BaseMapFilesOf(path);
    step([&] {
        float ratio = 1;
        GetRatio(device, graph, ratio);
        SetDrawStyle(device, graph, 0);
    });
    const DxfConversionResult conversion = UpdateBaseMapFiles(path);
    // The reason is shown first, then the general message of a failed conversion, each once for
    // these files.
    if (conversion.outcome == DxfConversionResult::Outcome::NotLoaded)
        DrawMapError(graph, files, "not loaded", conversion.reason);
    if (conversion.outcome != DxfConversionResult::Outcome::Converted) return ConversionFailed(graph, files);
    const ParsedMap* map = LoadMap(graph, files);
    if (!map) return;
    // A map damaged before its first record is not called empty; it goes on to the damage message
    // below.
    if (map->records == 0 && !map->damagedAt) {
        ShowOnce(graph, files, "empty", [&] { ui().MsgBox(EmptyMapText(files), mb::Exclamation, ProductName); });
        return;
    }
    step([&] {
        MapPainter painter(device, graph);
        std::size_t offset = 0;
        MapRecord record;
        for (std::size_t n = 0; n < map->records; ++n) {
            // The status needs no check: LoadMap has read the same bytes and counted only whole
            // records, and the loop stops at that count.
            kestrin::ReadMapRecord(map->bytes, offset, record);
            painter.Draw(record);
        }
    });
    // Reported after the drawing pass, when the records before the damage have been handled.
    if (map->damagedAt)
        DrawMapError(graph, files, "damaged",
                     "the map file " + ShownPath(files.map) + " is damaged at byte " +
                         PlainNumberText(static_cast<long long>(*map->damagedAt)) +
                         "; the records before it are drawn");
}

// Also lets failed drawings be converted again and messages already shown appear once more.
void ResetBaseMaps() { State() = {}; }

}  // namespace tembrel
