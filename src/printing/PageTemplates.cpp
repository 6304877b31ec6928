/*
 * Finds free template names and adds templates under them. A name counts as taken when a template
 * bears it now or when it is still a key, since a key stays as it was at adding.
 */
#include "printing/PageTemplates.h"

#include "base/NumberText.h"
#include "base/ProgramFolder.h"
#include "base/TextHelpers.h"

#include <unordered_set>

namespace tembrel {

std::string Templates::UniqueTemplateName(std::string_view base) const {
    // The names gathered once: looking through every template at each try made adding many
    // copies under one name cubic.
    std::unordered_set<std::string> names;
    names.reserve(static_cast<std::size_t>(Count()));
    for (const Template& t : items()) names.insert(UpperCase(t.mName));
    auto taken = [&](std::string_view name) { return names.contains(UpperCase(name)) || HasKey(name); };
    if (!taken(base)) return std::string(base);
    // Ends because the collection is finite: with "OLD" and "old1" present, "OLD" becomes "OLD2".
    for (long long n = 1;; ++n) {
        std::string name = std::string(base) + PlainNumberText(n);
        if (!taken(name)) return name;
    }
}

std::string Templates::getNewTemplateName() const { return UniqueTemplateName("NEW TEMPLATE"); }

Template* Templates::AddUnique(Template t) {
    t.mName = UniqueTemplateName(t.mName);
    // A separate copy, because t is moved from in the call that also passes the key.
    std::string key = t.mName;
    return Add(std::move(t), key);
}

std::string DefaultLogoPath() { return ProgramFolder() + "/LOGO.BMP"; }

}  // namespace tembrel
