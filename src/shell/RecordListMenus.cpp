#include "shell/RecordListMenus.h"

#include "shell/MenuDispatch.h"

namespace tembrel {
namespace {

class RecordListMenus final : public ListMenuLink {
public:
    void EnableListEmpty(bool hasEntries, bool geothermometerDefined) override {
        SetMenuCondition(menu_condition::ListHasEntries, hasEntries);
        SetMenuCondition(menu_condition::GeothermometerDefined, geothermometerDefined);
    }
};

}  // namespace

std::unique_ptr<ListMenuLink> MakeRecordListMenus() { return std::make_unique<RecordListMenus>(); }

}  // namespace tembrel
