// The one reader of typed and imported value texts: a qualifier, then wholly one number, or it
// is not a number; nothing that is not a number ever reads as 0.
#include <gtest/gtest.h>

#include "database/ValueText.h"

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
        {"12.5", '.', K::Number, 0, 12.5f},
        {" <0.5 ", '.', K::Number, 1, 0.5f},
        {"> 3", '.', K::Number, 2, 3.0f},
        {"< .5", '.', K::Number, 1, 0.5f},
        {"-0.05", '.', K::Number, 0, -0.05f},
        {"1.2E-3", '.', K::Number, 0, 0.0012f},
        {"12,35", ',', K::Number, 0, 12.35f},
        {"12.35", ',', K::Number, 0, 12.35f},
        {">", '.', K::QualifierAlone, 2, 0.0f},
        {" < ", '.', K::QualifierAlone, 1, 0.0f},
        {"", '.', K::Missing, 0, -999.0f},
        {"   ", '.', K::Missing, 0, -999.0f},
        {"-999", '.', K::Missing, 0, -999.0f},
        {"12,5", '.', K::NotANumber, 0, -999.0f},
        {"n.d.", '.', K::NotANumber, 0, -999.0f},
        {"12 mg", '.', K::NotANumber, 0, -999.0f},
        {"<<1", '.', K::NotANumber, 0, -999.0f},
        {"1E40", '.', K::NotANumber, 0, -999.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string("\"") + row.text + "\" with " + row.separator);
        const ValueText read = ReadValueText(row.text, row.separator);
        EXPECT_EQ(read.Kind, row.kind);
        EXPECT_EQ(read.Slot.Qualifier, row.qualifier);
        EXPECT_FLOAT_EQ(read.Slot.Value, row.value);
    }
}

}  // namespace
}  // namespace tembrel
