/*
 * Holds one process-wide hook and one failure mode, which decide whether a file step fails and how
 * much of a failed write still goes out; each setter returns the previous value for restoring.
 */
#include "base/FileFaults.h"

#include <cstring>
#include <utility>

namespace tembrel {
namespace {

FileFaultHook& installed() {
    static FileFaultHook hook;
    return hook;
}

FailedWrite& failedWrite() {
    static FailedWrite how = FailedWrite::BeforeFirstByte;
    return how;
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

FailedWrite SetFailedWrite(FailedWrite how) { return std::exchange(failedWrite(), how); }

std::size_t BytesBeforeInjectedFault(std::size_t n) { return failedWrite() == FailedWrite::Short ? n / 2 : 0; }

// Copies of the returned std::function share one count through the pointer, which must not be
// null.
FileFaultHook FailingFileStep(int failAt, int error, std::shared_ptr<int> calls) {
    return [failAt, error, calls = std::move(calls)](FileStep, const std::string&) -> std::optional<std::string> {
        if (++*calls != failAt) return std::nullopt;
        return std::string(std::strerror(error));
    };
}

}  // namespace tembrel
