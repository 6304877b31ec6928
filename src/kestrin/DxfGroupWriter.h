#pragma once
// DXF text as the entity classes write it: one group is its code right-aligned in three
// characters and a line end, then its value and a line end. The conversion itself writes no DXF.
#include <cstdint>
#include <string>
#include <string_view>

namespace kestrin {

// A group of code 0 to 9: the value as it stands.
void WriteDxfGroup(std::string& out, int code, std::string_view text);
// A numeric group: codes 10 to 59 with six decimals ("%f"), 60 and above as an Int32 ("%d").
void WriteDxfGroup(std::string& out, int code, double number);

void WriteSectionStart(std::string& out, std::string_view name);  // "HEADER", "TABLES", "ENTITIES"
void WriteSectionEnd(std::string& out);
void WriteFileEnd(std::string& out);
void WriteTableStart(std::string& out, std::string_view name);
void WriteLayerTableStart(std::string& out, std::int32_t layerCount);
void WriteTableEnd(std::string& out);
void WriteHeaderExtent(std::string& out, std::string_view variable, double x, double y);

// The name with every character that is neither a letter nor a digit replaced by "_".
std::string DxfSafeName(std::string_view name);

}  // namespace kestrin
