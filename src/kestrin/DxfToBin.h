#pragma once
// kestrin's one entry point. dxf_2_bin converts the ASCII DXF drawing at path (a NUL-terminated
// string of the path's bytes as the file system spells them, UTF-8 here, taken as they are) into
// the map file (base name + ".map") and the extents file (base name + ".ext") beside it. Result:
// 1 when both were written or were up to date, 0 when the drawing could not be converted. Shows
// nothing and writes no log.
#include <cstdint>

#if defined(__GNUC__)
#define KESTRIN_EXPORT __attribute__((visibility("default")))
#else
#define KESTRIN_EXPORT
#endif

extern "C" KESTRIN_EXPORT std::int32_t dxf_2_bin(const char* path);
