/*
 * Finds the installed defaults from the path of the running executable, makes the user's program
 * folder and copies in the files it lacks. A file that cannot be copied is passed over silently
 * and does not change the result.
 */
#include "workspace/ProgramFolderSetup.h"

#include <filesystem>

#include "base/AtomicFile.h"
#include "base/PathHelpers.h"
#include "base/ProgramFolder.h"

namespace tembrel {
namespace {

namespace fs = std::filesystem;

void copyIfMissing(const fs::path& from, const std::string& to) {
    std::error_code ec;
    if (fs::exists(FileSystemPath(to), ec)) return;
    std::string bytes;
    if (!ReadWholeFile(PathText(from), bytes)) return;
    TemporaryFile copy(to);
    // A failed write skips the commit, so no partial file takes the name and the next start tries
    // again.
    if (copy.ok() && copy.Write(bytes)) copy.CommitAsNewFile(to);
}

}  // namespace

std::string InstalledDefaultsFolder() {
    std::error_code ec;
    fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    // An executable /opt/app/bin/prog gives /opt/app/share/tembrel.
    return PathText((executable.parent_path().parent_path() / "share" / "tembrel").lexically_normal());
}

bool SeedProgramFolder(const std::string& defaults) {
    const std::string folder = ProgramFolder();
    std::error_code ec;
    fs::create_directories(FileSystemPath(folder), ec);
    if (!FolderExists(folder)) return false;
    // An empty name means that the executable's path could not be read; the folder alone is then
    // enough.
    if (defaults.empty()) return true;
    for (fs::directory_iterator it(FileSystemPath(defaults), ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) copyIfMissing(it->path(), folder + "/" + PathText(it->path().filename()));
    }
    return true;
}

bool PrepareProgramFolder() { return SeedProgramFolder(InstalledDefaultsFolder()); }

}  // namespace tembrel
