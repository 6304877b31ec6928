#pragma once
// The DXF conversion library as the map sees it: a drawing's path in; converted (or up to date),
// failed, or the library could not be loaded, with the reason. The program installs the form that
// loads the library by absolute path at the first conversion; until then, and in the core's tests,
// the library counts as not loaded.
#include <memory>
#include <string>
#include <vector>

#include "platform/Installable.h"
#include "platform/ShownText.h"

namespace tembrel {

struct DxfConversionResult {
    enum class Outcome {
        Converted,  // the library returned 1: the map and extents files are written or up to date
        Failed,     // the library returned 0
        NotLoaded,  // the library or its routine could not be loaded
    };
    Outcome outcome = Outcome::NotLoaded;
    ShownText reason;  // NotLoaded: why
};

class DxfConverter {
public:
    virtual ~DxfConverter() = default;
    // Converts the drawing at path (the file system's bytes).
    virtual DxfConversionResult Convert(const std::string& path) = 0;
};

class NoDxfConverter final : public DxfConverter {
public:
    DxfConversionResult Convert(const std::string&) override;
};

using DxfConverterSlot = Installable<DxfConverter, NoDxfConverter>;
inline DxfConverter& DxfLibrary() { return DxfConverterSlot::Get(); }

// The file name of the library.
inline constexpr const char* KestrinLibraryName = "libkestrin.so";

// Where the program looks for the library, in this order, from the folder of its own executable:
// that folder (a build tree), then the install's private library folder, lib/tembrel beside the
// executable's bin folder. Absolute paths only: never a search path, the working folder or a
// database's folder.
std::vector<std::string> KestrinLibraryCandidates(const std::string& executableFolder);

}  // namespace tembrel
