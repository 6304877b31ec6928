#include "diagrams/DxfConverter.h"

#include <filesystem>

#include "base/PathHelpers.h"

namespace tembrel {

DxfConversionResult NoDxfConverter::Convert(const std::string&) {
    return {DxfConversionResult::Outcome::NotLoaded, "the DXF conversion library is not available"};
}

std::vector<std::string> KestrinLibraryCandidates(const std::string& executableFolder) {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::absolute(FileSystemPath(executableFolder), ec);
    if (ec) folder = FileSystemPath(executableFolder);
    return {PathText(folder / KestrinLibraryName),
            PathText((folder.parent_path() / "lib" / "tembrel" / KestrinLibraryName).lexically_normal())};
}

}  // namespace tembrel
