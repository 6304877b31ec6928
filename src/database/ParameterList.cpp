#include "database/ParameterList.h"

#include "base/AtomicFile.h"
#include "base/PathHelpers.h"
#include "base/ProgramFolder.h"
#include "base/TemplateItems.h"
#include "platform/UserInterface.h"

namespace tembrel {
namespace {

bool readEntry(ItemReader& items, MaskParameter& p) {
    return items.Text(p.Name) && items.Single(p.FMW) && items.Integer(p.Charge) && items.Single(p.RecommendedUpper) &&
           items.Single(p.RecommendedLower) && items.Single(p.ToleratedUpper) && items.Single(p.ToleratedLower) &&
           items.Text(p.Reference) && items.Finished();
}

}  // namespace

ParameterListParse ParseParameterList(std::string_view bytes) {
    ParameterListParse result;
    std::vector<TemplateLine> lines = NonBlankLines(bytes);
    std::size_t next = 1;  // the first line is skipped
    for (int g = 0; g < ParameterListGroups && next < lines.size(); ++g) {
        ++next;  // the group's title
        while (next < lines.size()) {
            ItemReader items(lines[next++]);
            MaskParameter p;
            if (!items.Text(p.Label)) {
                result.error = items.error();
                return result;
            }
            if (p.Label.find("#END") != std::string::npos) break;
            p.Group = static_cast<std::int16_t>(g);
            if (!readEntry(items, p)) {
                result.error = items.error();
                return result;
            }
            result.entries.push_back(std::move(p));
        }
    }
    result.ok = true;
    return result;
}

std::string ParameterListPath() { return ProgramFolder() + "/ParList.dat"; }

}  // namespace tembrel
