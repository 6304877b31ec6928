#pragma once
// Which file a name or an open descriptor stands for: its device and inode. Another program may
// put a new file in the place of one the program has open (a sync tool, an editor or "mv" renames
// it there); a file written over where it lies stays the same file.
#include <cstdint>
#include <optional>
#include <string_view>

namespace tembrel {

struct FileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The file the path names now (a link followed); nothing when there is none or it cannot be asked.
std::optional<FileIdentity> IdentityOfPath(std::string_view path);
// The file an open descriptor holds; nothing when it cannot be asked.
std::optional<FileIdentity> IdentityOfDescriptor(int fd);

}  // namespace tembrel
