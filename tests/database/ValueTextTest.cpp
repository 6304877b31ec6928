// The one reader of typed and imported value texts: a qualifier, then wholly one number, or it
// is not a number; nothing that is not a number ever reads as 0.
#include <gtest/gtest.h>

#include "database/ValueText.h"

#include <optional>
#include <string>

namespace tembrel {
namespace {

TEST(ValueText, ReadsAQualifierAndWhollyOneNumberInEitherSeparator) {
    using K = ValueTextKind;
    const struct {
        const char* text;
        char separator;
        ValueTextKind kind;
        std::uint8_t qualifier;
        float value;
    } rows[] = {
        {"12.5", '.', K::Number, 0, 12.5f},       {" <0.5 ", '.', K::Number, 1, 0.5f},
        {"> 3", '.', K::Number, 2, 3.0f},         {"< .5", '.', K::Number, 1, 0.5f},
        {"-0.05", '.', K::Number, 0, -0.05f},     {"1.2E-3", '.', K::Number, 0, 0.0012f},
        {"12,35", ',', K::Number, 0, 12.35f},     {"12.35", ',', K::Number, 0, 12.35f},
        {">", '.', K::QualifierAlone, 2, 0.0f},   {" < ", '.', K::QualifierAlone, 1, 0.0f},
        {"", '.', K::Missing, 0, -999.0f},        {"   ", '.', K::Missing, 0, -999.0f},
        {"-999", '.', K::Missing, 0, -999.0f},    {"12,5", '.', K::NotANumber, 0, -999.0f},
        {"n.d.", '.', K::NotANumber, 0, -999.0f}, {"12 mg", '.', K::NotANumber, 0, -999.0f},
        {"<<1", '.', K::NotANumber, 0, -999.0f},  {"1E40", '.', K::NotANumber, 0, -999.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.text + "\" with " + row.separator);
        const ValueText read = ReadValueText(row.text, row.separator);
        EXPECT_EQ(read.Kind, row.kind);
        EXPECT_EQ(read.Slot.Qualifier, row.qualifier);
        EXPECT_FLOAT_EQ(read.Slot.Value, row.value);
    }
}

// The import reads plain fields as it splits its lines: a field it takes must read exactly as the
// whole field does, and its length must end at the field's TAB; any other field is left to the
// general reader.
TEST(ValueText, PlainFieldsReadAsTheWholeFieldDoes) {
    const struct {
        const char* field;
        bool plain;
    } rows[] = {
        {"12.5", true},
        {" 0.04 ", true},
        {"<0.5", true},
        {"> 3", true},
        {"< .5", true},
        {"-0.05", true},
        {"-.5", true},
        {"5.", true},
        {"-999", true},
        {"-0", true},
        {"123456789012345", true},
        {" 1234.56789", true},
        {"", false},
        {"   ", false},
        {">", false},
        {"<<1", false},
        {"1.2E-3", false},
        {"+2", false},
        {"12,5", false},
        {"n.d.", false},
        {"1.5.2", false},
        {"12 mg", false},
        {"-", false},
        {".", false},
        {"1234567890123456", false},
        {"12\r", false},
    };
    for (const auto& row : rows) {
        const std::string field = row.field;
        for (const std::string& line : {field, field + "\t7\t8"}) {
            SCOPED_TRACE("\"" + line + "\"");
            const std::optional<PlainValueField> read = ReadPlainValueField(line);
            ASSERT_EQ(read.has_value(), row.plain);
            if (!read) continue;
            EXPECT_EQ(read->length, field.size());
            const ValueText whole = ReadValueText(field, '.');
            EXPECT_EQ(read->value.Kind, whole.Kind);
            EXPECT_EQ(read->value.Slot, whole.Slot);
        }
    }
}

}  // namespace
}  // namespace tembrel
