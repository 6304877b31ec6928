#include "StoredValues.h"

#include <gtest/gtest.h>

#include "TempFolder.h"
#include "base/ByteCodec.h"
#include "base/TextHelpers.h"
#include "database/DatabaseFileNames.h"
#include "database/SampleRecord.h"
#include "database/TemplateText.h"

namespace tembrel::testing {

StoredValues ReadStoredValues(const std::string& databasePath) {
    StoredValues values;
    const TemplateParse parsed =
        ParseTemplate(ReadFileBytes(CompanionPath(databasePath, ".MSK")), TemplateReading::Whole);
    EXPECT_TRUE(parsed.ok) << parsed.error;
    for (const MaskParameter& p : parsed.contents.Parameters)
        if (p.Group != 0) values.Names.push_back(UpperCase(TrimBlanks(p.Name)));
    const std::string bytes = ReadFileBytes(databasePath);
    const std::size_t length = HeaderLength + SlotLength * values.Names.size();
    EXPECT_EQ(bytes.size() % length, 0u);
    for (std::size_t at = 0; at + length <= bytes.size(); at += length) {
        values.Headers.push_back(bytes.substr(at, HeaderLength));
        for (std::size_t k = 0; k < values.Names.size(); ++k)
            values.Slots[values.Names[k]].push_back(bytes.substr(at + HeaderLength + k * SlotLength, SlotLength));
    }
    return values;
}

std::map<std::string, std::string> FolderFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path().filename().string()] = ReadFileBytes(entry.path());
    return files;
}

}  // namespace tembrel::testing
