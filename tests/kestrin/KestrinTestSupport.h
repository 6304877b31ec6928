#pragma once
// Helpers of the kestrin tests, which link nothing of the program but the tests' temporary
// folder: the library's entry point loaded by name as the program loads it, little-endian record
// bytes written out by hand, and drawings put together from their lines.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "TempFolder.h"

namespace kestrin::testing {

using tembrel::testing::ReadFileBytes;
using tembrel::testing::TempFolder;
using tembrel::testing::WriteFileBytes;

// dxf_2_bin of libkestrin.so, found by name in the library as the program finds it.
std::int32_t DxfToBin(const char* path);
inline std::int32_t DxfToBin(const std::string& path) { return DxfToBin(path.c_str()); }

// Record bytes as the map file must hold them, written out independently of the library.
class Bytes {
public:
    Bytes& Int32(std::int32_t value);
    Bytes& Double(double value);
    Bytes& Raw(std::string_view bytes);
    const std::string& str() const { return bytes_; }
    operator const std::string&() const { return bytes_; }

private:
    std::string bytes_;
};

// The lines joined with LF, each one ended.
std::string Lines(std::initializer_list<std::string_view> lines);

// A drawing of a LAYER table (name and colour pairs, may be empty) and an ENTITIES section
// holding body (complete lines), closed by "0" "EOF".
struct LayerSpec {
    std::string_view name;
    int colour;
};
std::string Drawing(std::string_view body, std::initializer_list<LayerSpec> layers = {});

// The extents file expected for the four values.
std::string ExtentsText(std::string_view minX, std::string_view maxX, std::string_view minY, std::string_view maxY);

}  // namespace kestrin::testing
