#include "base/FileFaults.h"

#include <cstring>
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

FileFaultHook FailingFileStep(int failAt, int error, std::shared_ptr<int> calls) {
    return [failAt, error, calls = std::move(calls)](FileStep, const std::string&) -> std::optional<std::string> {
        if (++*calls != failAt) return std::nullopt;
        return std::string(std::strerror(error));
    };
}

}  // namespace tembrel
