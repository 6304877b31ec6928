#include "DxfGroupWriter.h"

#include "DxfNumbers.h"

namespace kestrin {
namespace {

void WriteCode(std::string& out, int code) {
    std::string digits;
    AppendInteger(digits, code);
    if (digits.size() < 3) out.append(3 - digits.size(), ' ');
    out += digits;
    out += '\n';
}

}  // namespace

void WriteDxfGroup(std::string& out, int code, std::string_view text) {
    WriteCode(out, code);
    out += text;
    out += '\n';
}

void WriteDxfGroup(std::string& out, int code, double number) {
    WriteCode(out, code);
    if (code < 60) AppendFixed(out, number);
    else AppendInteger(out, static_cast<std::int32_t>(number));
    out += '\n';
}

void WriteSectionStart(std::string& out, std::string_view name) {
    WriteDxfGroup(out, 0, "SECTION");
    WriteDxfGroup(out, 2, name);
}

void WriteSectionEnd(std::string& out) { WriteDxfGroup(out, 0, "ENDSEC"); }

void WriteFileEnd(std::string& out) { WriteDxfGroup(out, 0, "EOF"); }

void WriteTableStart(std::string& out, std::string_view name) {
    WriteDxfGroup(out, 0, "TABLE");
    WriteDxfGroup(out, 2, name);
}

void WriteLayerTableStart(std::string& out, std::int32_t layerCount) {
    WriteTableStart(out, "LAYER");
    WriteDxfGroup(out, 70, layerCount);
}

void WriteTableEnd(std::string& out) { WriteDxfGroup(out, 0, "ENDTAB"); }

void WriteHeaderExtent(std::string& out, std::string_view variable, double x, double y) {
    WriteDxfGroup(out, 9, variable);
    WriteDxfGroup(out, 10, x);
    WriteDxfGroup(out, 20, y);
}

std::string DxfSafeName(std::string_view name) {
    std::string safe(name);
    for (char& c : safe) {
        const bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!letterOrDigit) c = '_';
    }
    return safe;
}

}  // namespace kestrin
