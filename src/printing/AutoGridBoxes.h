#pragma once
// The four boxes of the automatic layout (on the Arrangement tab and in the Auto Position
// dialog): what a typed text gives each. Fewer than one row or column would leave no cell to put
// a plot in, so such counts are refused like a text that is no number.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tembrel {

enum class AutoGridBox { Columns, Rows, ColumnSpacing, RowSpacing };
inline constexpr std::array<AutoGridBox, 4> AutoGridBoxes{AutoGridBox::Columns, AutoGridBox::Rows,
                                                          AutoGridBox::ColumnSpacing, AutoGridBox::RowSpacing};

// The number the box takes, or nothing when the text is refused.
std::optional<double> ReadAutoGridBox(AutoGridBox box, std::string_view text, char decimalSeparator);

// A box that was left: its text rewritten as the number it took, or its previous text when the
// typed one is refused.
std::string AutoGridBoxLeft(AutoGridBox box, std::string_view typed, std::string_view previous, char decimalSeparator);

}  // namespace tembrel
