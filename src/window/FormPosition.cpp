#include "window/FormPosition.h"

#include <array>
#include <string>

#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "platform/SettingsStore.h"

namespace tembrel {
namespace {

struct Field {
    const char* suffix;
    float FormPosition::*member;
};
constexpr std::array<Field, 4> fields{{{"Left", &FormPosition::Left},
                                       {"Top", &FormPosition::Top},
                                       {"Width", &FormPosition::Width},
                                       {"Height", &FormPosition::Height}}};

struct RestoredForm {
    std::string_view name;
    FormPosition defaults;
};
constexpr std::array<RestoredForm, 4> restoredForms{{{"list", {100, 100, 6500, 5000}},
                                                     {"inp", {1100, 100, 10368, 8053}},
                                                     {"table", {100, 100, 6500, 4000}},
                                                     {"template", {100, 100, 10300, 8050}}}};

}  // namespace

std::optional<FormPosition> RestoredFormDefaults(std::string_view name) {
    std::string folded = LowerCase(name);
    for (const auto& form : restoredForms)
        if (form.name == folded) return form.defaults;
    return std::nullopt;
}

FormPosition GetFormPosition(std::string_view name, const FormPosition& defaults) {
    FormPosition position = defaults;
    for (const Field& field : fields) {
        auto text = settings().Get(FormPositionSection, std::string(name) + field.suffix);
        auto value = text ? ParseNumber(*text) : std::nullopt;
        if (value) position.*field.member = static_cast<float>(*value);
    }
    return position;
}

void SaveFormPosition(std::string_view name, const FormPosition& position, bool minimised) {
    if (minimised) return;
    for (const Field& field : fields) {
        std::string text = SignedNumberText(position.*field.member);
        if (text.starts_with(' ')) text.erase(0, 1);
        settings().Save(FormPositionSection, std::string(name) + field.suffix, text);
    }
}

}  // namespace tembrel
