// Drawings the library did not make up itself: the R12 and later drawings of two Debian data
// packages (fetched by scripts/setup into the user's cache folder), and drawings written by an
// independent DXF writer. Each test skips with a message where its drawings are not at hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "KestrinTestSupport.h"
#include "MapFileFormat.h"

namespace kestrin::testing {
namespace {

namespace fs = std::filesystem;

fs::path TestDataFolder() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache != nullptr && *cache != '\0')
        return fs::path(cache) / "tembrel-testdata";
    const char* home = std::getenv("HOME");
    return fs::path(home != nullptr ? home : "/nonexistent") / ".cache" / "tembrel-testdata";
}

// The drawings below folder in name order, every stride-th of them.
std::vector<fs::path> DrawingsOf(const fs::path& folder, std::size_t stride) {
    std::vector<fs::path> all;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        const std::string ext = it->path().extension().string();
        if (it->is_regular_file() && (ext == ".dxf" || ext == ".DXF")) all.push_back(it->path());
    }
    std::sort(all.begin(), all.end());
    std::vector<fs::path> drawings;
    for (std::size_t i = 0; i < all.size(); i += stride) drawings.push_back(all[i]);
    return drawings;
}

bool MapReadsToItsEnd(const std::string& bytes) {
    std::size_t offset = 0;
    MapRecord record;
    MapReadStatus status;
    while ((status = ReadMapRecord(bytes, offset, record)) == MapReadStatus::Record) {
    }
    return status == MapReadStatus::End;
}

std::string WithoutCr(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

struct DrawingSet {
    const char* package;
    std::size_t stride;  // the 1335 drawings of one package would slow the suite down
};

void PrintTo(const DrawingSet& set, std::ostream* os) { *os << set.package; }

class DebianDrawings : public ::testing::TestWithParam<DrawingSet> {};

// Every drawing converts to its end, its map reads back whole, and a drawing with CR LF line
// ends gives the same files as its LF twin.
TEST_P(DebianDrawings, ConvertWholeAndCrLfLikeLf) {
    const fs::path folder = TestDataFolder() / GetParam().package;
    const std::vector<fs::path> drawings = DrawingsOf(folder, GetParam().stride);
    if (drawings.empty()) GTEST_SKIP() << "no drawings in " << folder << " (scripts/setup fetches them)";
    TempFolder scratch;
    int withCrLf = 0;
    for (const fs::path& drawing : drawings) {
        SCOPED_TRACE(drawing.string());
        const std::string bytes = ReadFileBytes(drawing);
        // The files of the drawing before would pass as up to date within the same second.
        for (const char* name : {"d.map", "d.ext", "lf.map", "lf.ext"}) fs::remove(scratch.file(name));
        scratch.write("d.dxf", bytes);
        ASSERT_EQ(DxfToBin(scratch.file("d.dxf")), 1);
        const std::string map = scratch.read("d.map");
        EXPECT_TRUE(MapReadsToItsEnd(map));
        const std::string lf = WithoutCr(bytes);
        if (lf.size() == bytes.size()) continue;
        ++withCrLf;
        scratch.write("lf.dxf", lf);
        ASSERT_EQ(DxfToBin(scratch.file("lf.dxf")), 1);
        EXPECT_EQ(scratch.read("lf.map"), map);
        EXPECT_EQ(scratch.read("lf.ext"), scratch.read("d.ext"));
    }
    std::printf("%zu drawings converted, %d of them with CR LF\n", drawings.size(), withCrLf);
}

INSTANTIATE_TEST_SUITE_P(RealDrawings, DebianDrawings,
                         ::testing::Values(DrawingSet{"z88-data", 1}, DrawingSet{"librecad-data", 5}),
                         [](const auto& info) { return info.index == 0 ? "Z88" : "LibreCad"; });

// The Debian Python interpreter that has the ezdxf package, or "" without it.
std::string PythonWithEzdxf() {
    for (const char* python : {"/usr/bin/python3", "python3"}) {
        const std::string command = std::string(python) + " -c 'import ezdxf' >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0) return python;
    }
    return {};
}

TEST(RealDrawings, R12DrawingOfAnIndependentWriterConverts) {
    const std::string python = PythonWithEzdxf();
    if (python.empty()) GTEST_SKIP() << "python3-ezdxf is not installed";
    TempFolder folder;
    folder.write("make.py", R"(import sys, ezdxf
doc = ezdxf.new('R12')
doc.layers.add('ROADS', color=1)
doc.layers.add('WELLS', color=5)
msp = doc.modelspace()
msp.dxf.extmin = (-1, -2, 0)
msp.dxf.extmax = (11, 8, 0)
msp.add_line((0, 0), (10, 5), dxfattribs={'layer': 'ROADS'})
msp.add_circle((3, 4), 1.5, dxfattribs={'layer': 'wells'})
msp.add_arc((5, 5), 2, 0, 90, dxfattribs={'color': 3})
msp.add_text('Well 7', dxfattribs={'insert': (2, 2), 'height': 0.5, 'rotation': 90})
msp.add_point((8, 1))
msp.add_solid([(0, 0), (1, 0), (1, 1)])
msp.add_polyline2d([(0, 0), (4, 0), (4, 3)], close=True, dxfattribs={'layer': 'ROADS'})
msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 0)])
doc.saveas(sys.argv[1])
)");
    const std::string command = python + " " + folder.file("make.py") + " " + folder.file("site.dxf");
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_EQ(DxfToBin(folder.file("site.dxf")), 1);

    // Layer "0" of the writer's table has colour 7; the 3DFACE gives nothing.
    const std::string expected = Bytes()
                                     .Int32(0)
                                     .Int32(1)
                                     .Double(0)
                                     .Double(0)
                                     .Double(0)
                                     .Double(10)
                                     .Double(5)
                                     .Double(0)
                                     .Int32(2)
                                     .Int32(5)
                                     .Double(3)
                                     .Double(4)
                                     .Double(1.5)
                                     .Int32(1)
                                     .Int32(3)
                                     .Double(5)
                                     .Double(5)
                                     .Double(2)
                                     .Double(0)
                                     .Double(90)
                                     .Int32(4)
                                     .Int32(7)
                                     .Double(2)
                                     .Double(2)
                                     .Int32(7)
                                     .Raw(std::string("Well 7\0", 7))
                                     .Double(0.5)
                                     .Double(1)
                                     .Int32(0)
                                     .Double(1.570796)
                                     .Int32(6)
                                     .Int32(7)
                                     .Double(8)
                                     .Double(1)
                                     .Int32(5)
                                     .Int32(7)
                                     .Double(0)
                                     .Double(0)
                                     .Double(0)
                                     .Double(1)
                                     .Double(0)
                                     .Double(0)
                                     .Double(1)
                                     .Double(1)
                                     .Double(0)
                                     .Double(1)
                                     .Double(1)
                                     .Double(0)
                                     .Int32(0)
                                     .Int32(1)
                                     .Double(4)
                                     .Double(0)
                                     .Double(0)
                                     .Double(0)
                                     .Double(0)
                                     .Double(0)
                                     .Int32(0)
                                     .Int32(1)
                                     .Double(4)
                                     .Double(3)
                                     .Double(0)
                                     .Double(4)
                                     .Double(0)
                                     .Double(0)
                                     .Int32(0)
                                     .Int32(1)
                                     .Double(4)
                                     .Double(3)
                                     .Double(0)
                                     .Double(0)
                                     .Double(0)
                                     .Double(0);
    EXPECT_EQ(folder.read("site.map"), expected);
    EXPECT_EQ(folder.read("site.ext"), ExtentsText("-1.000000", "11.000000", "-2.000000", "8.000000"));
}

}  // namespace
}  // namespace kestrin::testing
