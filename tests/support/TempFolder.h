#pragma once
// A fresh folder for one test, removed with everything in it when the test ends, unless a failed
// check kept it to be looked at. Tests write nowhere else.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tembrel::testing {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // path() / name, as a text with "/" separators.
    std::string file(std::string_view name) const;
    void write(std::string_view name, std::string_view bytes) const;
    std::string read(std::string_view name) const;
    // Whether name is there (a dangling link counts).
    bool exists(std::string_view name) const;
    // Leaves the folder in place when the test ends: what a failed check wrote stays to be seen.
    void keep() { keep_ = true; }

private:
    std::filesystem::path path_;
    bool keep_ = false;
};

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes);

// ../shared/data/<relative>, beside the checkout.
std::filesystem::path SharedData(std::string_view relative);
// tests/fixtures/<relative> in the source tree.
std::filesystem::path Fixture(std::string_view relative);

}  // namespace tembrel::testing
