#include "KestrinTestSupport.h"

#include <dlfcn.h>

#include <bit>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace kestrin::testing {

std::int32_t DxfToBin(const char* path) {
    using Entry = std::int32_t (*)(const char*);
    static const Entry entry = [] {
        void* library = ::dlopen(KESTRIN_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) throw std::runtime_error(::dlerror());
        auto symbol = reinterpret_cast<Entry>(::dlsym(library, "dxf_2_bin"));
        if (symbol == nullptr) throw std::runtime_error("dxf_2_bin is not exported");
        return symbol;
    }();
    return entry(path);
}

Bytes& Bytes::Int32(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    return *this;
}

Bytes& Bytes::Double(double value) {
    const auto u = std::bit_cast<std::uint64_t>(value);
    for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    return *this;
}

Bytes& Bytes::Raw(std::string_view bytes) {
    bytes_.append(bytes);
    return *this;
}

std::string Lines(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

std::string Drawing(std::string_view body, std::initializer_list<LayerSpec> layers) {
    std::string text;
    if (layers.size() > 0) {
        text += Lines(
            {"  0", "SECTION", "  2", "TABLES", "  0", "TABLE", "  2", "LAYER", " 70", std::to_string(layers.size())});
        for (const LayerSpec& layer : layers)
            text += Lines({"  0", "LAYER", "  2", layer.name, " 70", "0", " 62", std::to_string(layer.colour), "  6",
                           "CONTINUOUS"});
        text += Lines({"  0", "ENDTAB", "  0", "ENDSEC"});
    }
    text += Lines({"  0", "SECTION", "  2", "ENTITIES"});
    text += body;
    text += Lines({"  0", "ENDSEC", "  0", "EOF"});
    return text;
}

std::string ExtentsText(std::string_view minX, std::string_view maxX, std::string_view minY, std::string_view maxY) {
    return std::string(minX) + "\n" + std::string(maxX) + "\n" + std::string(minY) + "\n" + std::string(maxY) + "\n";
}

}  // namespace kestrin::testing
