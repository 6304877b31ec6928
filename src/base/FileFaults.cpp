#include "base/FileFaults.h"

#include <utility>

namespace tembrel {
namespace {

FileFaultHook& installed() {
    static FileFaultHook hook;
    return hook;
}

}  // namespace

FileFaultHook SetFileFaultHook(FileFaultHook hook) {
    std::swap(installed(), hook);
    return hook;
}

std::optional<std::string> InjectedFileFault(FileStep step, const std::string& path) {
    if (!installed()) return std::nullopt;
    return installed()(step, path);
}

}  // namespace tembrel
