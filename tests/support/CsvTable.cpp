#include "CsvTable.h"

#include <sstream>
#include <stdexcept>

#include "TempFolder.h"

namespace tembrel::testing {
namespace {

std::vector<std::string> splitCsvLine(const std::string& line) {
    std::vector<std::string> items;
    std::stringstream in(line);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (!item.empty() && item.back() == '\r') item.pop_back();
        items.push_back(item);
    }
    return items;
}

}  // namespace

int CsvTable::column(const std::string& name) const {
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i] == name) return static_cast<int>(i);
    throw std::runtime_error("no column " + name);
}

CsvTable ReadCsv(const std::filesystem::path& path) {
    std::stringstream in(ReadFileBytes(path));
    CsvTable table;
    std::string line;
    std::getline(in, line);
    table.columns = splitCsvLine(line);
    while (std::getline(in, line))
        if (!line.empty()) table.rows.push_back(splitCsvLine(line));
    return table;
}

}  // namespace tembrel::testing
