#pragma once
// A comma-separated file as the published analyses of ../shared/data/samples are laid out: the
// first line names the columns, every further non-empty line is a row of texts. No quoting.
#include <filesystem>
#include <string>
#include <vector>

namespace tembrel::testing {

struct CsvTable {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    // The position of a column; throws when the file has no such column.
    int column(const std::string& name) const;
};

CsvTable ReadCsv(const std::filesystem::path& path);

}  // namespace tembrel::testing
