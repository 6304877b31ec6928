#include "printing/PageTemplates.h"

#include "base/NumberText.h"
#include "base/ProgramFolder.h"
#include "base/TextHelpers.h"

namespace tembrel {

std::string Templates::UniqueTemplateName(std::string_view base) const {
    auto taken = [&](std::string_view name) {
        for (const Template& t : items())
            if (EqualsNoCase(t.mName, name)) return true;
        return Find(name) != nullptr;
    };
    if (!taken(base)) return std::string(base);
    for (long long n = 1;; ++n) {
        std::string name = std::string(base) + PlainNumberText(n);
        if (!taken(name)) return name;
    }
}

std::string Templates::getNewTemplateName() const { return UniqueTemplateName("NEW TEMPLATE"); }

Template* Templates::AddUnique(Template t) {
    t.mName = UniqueTemplateName(t.mName);
    std::string key = t.mName;
    return Add(std::move(t), key);
}

std::string DefaultLogoPath() { return ProgramFolder() + "/LOGO.BMP"; }

}  // namespace tembrel
