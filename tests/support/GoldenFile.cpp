#include "GoldenFile.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

namespace tembrel::testing {
namespace {

// Up to eight bytes from offset, in hexadecimal.
std::string hexAt(std::string_view bytes, std::size_t offset) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = offset; i < bytes.size() && i < offset + 8; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (!text.empty()) text += ' ';
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text.empty() ? "(end)" : text;
}

}  // namespace

bool UpdatingGoldenFiles() {
    const char* update = std::getenv("TEMBREL_UPDATE_GOLDEN");
    return update != nullptr && *update != '\0' && std::string_view(update) != "0";
}

std::filesystem::path GoldenFile(std::string_view name) { return Fixture("golden") / name; }

::testing::AssertionResult MatchesGoldenFile(std::string_view bytes, std::string_view name, TempFolder& folder) {
    const std::filesystem::path kept = GoldenFile(name);
    if (UpdatingGoldenFiles()) {
        WriteFileBytes(kept, bytes);
        std::cerr << "rewrote " << kept.string() << " (" << bytes.size() << " bytes)\n";
        return ::testing::AssertionSuccess();
    }
    std::error_code ec;
    if (!std::filesystem::exists(kept, ec))
        return ::testing::AssertionFailure()
               << "there is no golden copy " << kept.string() << "; TEMBREL_UPDATE_GOLDEN=1 makes it";
    const std::string golden = ReadFileBytes(kept);
    if (golden == bytes) return ::testing::AssertionSuccess();
    folder.write(name, bytes);
    folder.keep();
    const auto common = std::min(golden.size(), bytes.size());
    const auto first = static_cast<std::size_t>(
        std::mismatch(golden.begin(), golden.begin() + static_cast<std::ptrdiff_t>(common), bytes.begin()).first -
        golden.begin());
    return ::testing::AssertionFailure() << "the written " << name << " differs from its golden copy at byte " << first
                                         << " (written " << hexAt(bytes, first) << ", golden " << hexAt(golden, first)
                                         << "); written " << bytes.size() << " bytes to " << folder.file(name)
                                         << ", golden " << golden.size() << " bytes in " << kept.string();
}

}  // namespace tembrel::testing
