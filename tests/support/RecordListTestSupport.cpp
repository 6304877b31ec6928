#include "RecordListTestSupport.h"

#include "base/ByteCodec.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "records/ListBox.h"
#include "records/ListSelection.h"
#include "records/RecordList.h"
#include "shell/MenuDispatch.h"

namespace tembrel::testing {

void ShowOpenDatabase() {
    EnableMainMenus(true);
    SetDatabaseOpen(true);
    BuildRecListTitle();
    FillRecListArr();
    BuildRecList();
}

SampleHeader RecordListFixture::Site(std::string site, std::int16_t status) {
    SampleHeader header;
    header.SITE = site;
    header.Status = status;
    return header;
}

void RecordListFixture::OpenRecords(const std::vector<SampleHeader>& headers) {
    std::string bytes;
    for (std::size_t i = 0; i < headers.size(); ++i) {
        SampleHeader header = headers[i];
        header.DBINDEX = static_cast<std::int16_t>(i + 1);
        bytes += EncodeFreshRecord(header, wells::ParameterCount - wells::FirstValueParameter + 1);
    }
    OpenWells(bytes);
    BuildRecListTitle();
    FillRecListArr();
    BuildRecList();
}

std::vector<std::string> RecordListFixture::Lines() const {
    std::vector<std::string> lines;
    for (int n : ListedRecords()) lines.push_back(Records().RecordTable[n].ListText());
    return lines;
}

std::vector<int> RecordListFixture::ListedRecords() const {
    const std::vector<int>& order = Records().ListOrder;
    return {order.begin() + 1, order.end()};
}

std::vector<int> RecordListFixture::SelectedLines() const {
    std::vector<int> lines;
    for (int p = 1; p <= LineCount(); ++p)
        if (LineSelected(p)) lines.push_back(p);
    return lines;
}

void RecordListFixture::Select(const std::vector<int>& lines) {
    SelectLines(1, LineCount(), false);
    for (int p : lines) SelectLines(p, p, true);
}

std::int16_t RecordListFixture::StoredStatus(int n) const {
    return GetInteger(DatabaseBytes(), static_cast<std::size_t>(n - 1) * wells::RecordLength + header_offset::Status);
}

void ListRecordsWithoutDatabase(const std::vector<ListedRecord>& records) {
    RecordTable& table = Records().RecordTable;
    table.Resize(static_cast<int>(records.size()));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        table.ListTextToChange(n) = records[i].text;
        table[n].ListState = records[i].state;
    }
    BuildRecList();
}

}  // namespace tembrel::testing
