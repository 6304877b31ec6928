#include "TempFolder.h"

#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace tembrel::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tembrel-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    if (keep_) return;
    std::error_code ec;
    // Tests may leave read-only files behind on purpose; give write access back before removing.
    for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ec);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(path_, ec);
}

std::string TempFolder::file(std::string_view name) const { return (path_ / name).generic_string(); }

void TempFolder::write(std::string_view name, std::string_view bytes) const { WriteFileBytes(path_ / name, bytes); }

std::string TempFolder::read(std::string_view name) const { return ReadFileBytes(path_ / name); }

bool TempFolder::exists(std::string_view name) const {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path_ / name, ec));
}

std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::filesystem::path SharedData(std::string_view relative) {
    return std::filesystem::path(TEMBREL_SHARED_DATA_DIR) / relative;
}

std::filesystem::path Fixture(std::string_view relative) {
    return std::filesystem::path(TEMBREL_FIXTURES_DIR) / relative;
}

}  // namespace tembrel::testing
