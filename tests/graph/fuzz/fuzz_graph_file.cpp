// Feeds arbitrary bytes to the graph-file reader. Whatever it accepts must write out again into
// a file that it accepts too.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "graph/GraphFile.h"

namespace {

// Every item of the list gets a code of its length, so the Schoeller rows are filled.
std::vector<std::int32_t> splitList(const std::string& list, int count) {
    std::vector<std::int32_t> codes;
    std::size_t p = 0;
    while (static_cast<int>(codes.size()) < count && p <= list.size()) {
        std::size_t q = list.find(',', p);
        if (q == std::string::npos) q = list.size();
        codes.push_back(static_cast<std::int32_t>(q - p));
        p = q + 1;
    }
    return codes;
}

std::string buildList(const std::vector<std::int32_t>& row) {
    std::string text;
    for (std::size_t i = 1; i < row.size() && row[i] != 0; ++i)
        text += std::string(static_cast<std::size_t>(row[i] & 7), 'x') + ",";
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tembrel;
    GraphFileContext context{100, 10, {buildList, splitList}};
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    GraphFileReading first = DecodeGraphFile(bytes, context);
    if (!first.ok()) return 0;
    const GraphFileContents& c = first.Contents;
    EncodedGraphFile again = EncodeGraphFile(c.DatabaseName, c.Tables, c.List, context.Schoeller);
    if (!again.ok() || !DecodeGraphFile(again.Bytes, context).ok()) std::abort();
    return 0;
}
