#pragma once
// The generated ASCII drawing of the DXF benchmarks: layers, and a mix of every entity kind the
// map draws (lines, arcs, circles, texts, points, solids and polylines) over 5000 x 5000 units,
// written to at least a given size. The same seed gives the same drawing. Header only.
#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tembrel::bench {

// A drawing of layers and a mix of every entity kind the map draws, to at least the given size.
class DrawingWriter {
public:
    explicit DrawingWriter(const std::filesystem::path& path) : out_(path, std::ios::binary) {}

    void Generate(std::size_t targetBytes) {
        Lines({"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", " 70", "8"});
        for (int i = 0; i < 8; ++i)
            Lines({"  0", "LAYER", "  2", kLayers[static_cast<std::size_t>(i)], " 70", "0", " 62",
                   std::to_string(i + 1), "  6", "CONTINUOUS"});
        Lines({"  0", "ENDTAB", "  0", "ENDSEC", "  0", "SECTION", "  2", "ENTITIES"});
        for (std::uint64_t n = 0; written_ < targetBytes; ++n) Entity(n);
        Lines({"  0", "ENDSEC", "  0", "EOF"});
    }

private:
    static constexpr std::array<const char*, 8> kLayers = {"ROADS",    "RIVERS", "WELLS",  "BUILDINGS",
                                                           "CONTOURS", "TEXT",   "BORDER", "0"};

    void Line(std::string_view text) {
        out_.write(text.data(), static_cast<std::streamsize>(text.size()));
        out_.put('\n');
        written_ += text.size() + 1;
    }
    void Lines(std::initializer_list<std::string_view> lines) {
        for (std::string_view l : lines) Line(l);
    }
    // A coordinate with four decimals, as drawings usually carry them.
    void Number(const char* code, double range) {
        seed_ = seed_ * 6364136223846793005ULL + 1442695040888963407ULL;
        const double value = static_cast<double>(seed_ >> 11) / 9007199254740992.0 * range;
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 4).ptr;
        Line(code);
        Line(std::string_view(text, static_cast<std::size_t>(end - text)));
    }
    void Start(const char* kind, std::uint64_t n) { Lines({"  0", kind, "  8", kLayers[n % kLayers.size()]}); }

    void Entity(std::uint64_t n) {
        switch (n % 8) {
        case 0:
        case 1:
            Start("LINE", n);
            Number(" 10", 5000), Number(" 20", 5000), Number(" 30", 0), Number(" 11", 5000), Number(" 21", 5000),
                Number(" 31", 0);
            break;
        case 2:
            Start("ARC", n);
            Number(" 10", 5000), Number(" 20", 5000), Number(" 40", 50), Number(" 50", 360), Number(" 51", 360);
            break;
        case 3:
            Start("CIRCLE", n);
            Lines({" 62", "4"});
            Number(" 10", 5000), Number(" 20", 5000), Number(" 40", 50);
            break;
        case 4:
            Start("TEXT", n);
            Number(" 10", 5000), Number(" 20", 5000), Number(" 40", 5);
            Lines({"  1", "Well " + std::to_string(n)});
            Number(" 50", 360);
            break;
        case 5:
            Start("POINT", n);
            Number(" 10", 5000), Number(" 20", 5000), Number(" 30", 100);
            break;
        case 6:
            Start("SOLID", n);
            Number(" 10", 5000), Number(" 20", 5000), Number(" 11", 5000), Number(" 21", 5000);
            Number(" 12", 5000), Number(" 22", 5000);
            break;
        default:
            Start("POLYLINE", n);
            Lines({" 66", "1", " 70", n % 16 == 7 ? "1" : "0"});
            for (int v = 0; v < 6; ++v) {
                Start("VERTEX", n);
                Number(" 10", 5000), Number(" 20", 5000), Number(" 30", 0);
            }
            Start("SEQEND", n);
            break;
        }
    }

    std::ofstream out_;
    std::size_t written_ = 0;
    std::uint64_t seed_ = 12345;
};

}  // namespace tembrel::bench
