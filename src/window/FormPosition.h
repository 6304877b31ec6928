#pragma once
// Where the windows of the program were last: kept in the settings store, section "Settings",
// keys name + "Left", "Top", "Width", "Height", each in twips as decimal text.
#include <optional>
#include <string_view>

namespace tembrel {

inline constexpr const char* FormPositionSection = "Settings";

struct FormPosition {
    float Left = 0, Top = 0, Width = 0, Height = 0;  // twips
    bool operator==(const FormPosition&) const = default;
};

// The defaults of the windows whose position is restored when they load: "list" (record list),
// "inp" (entry screen), "table" (spreadsheet), "template" (template editor). Other names
// ("text", "preview") are stored but never restored: nullopt.
std::optional<FormPosition> RestoredFormDefaults(std::string_view name);

// The stored position, each value falling back to its default when absent or unreadable.
FormPosition GetFormPosition(std::string_view name, const FormPosition& defaults);

// Stores the position unless the window is minimised; a maximised window's values are stored
// as they are.
void SaveFormPosition(std::string_view name, const FormPosition& position, bool minimised);

}  // namespace tembrel
