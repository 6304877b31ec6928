#pragma once
// The menu items that need listed records, switched by the record list after each rebuild.
#include <memory>

#include "records/ListMenuLink.h"

namespace tembrel {

// Sets the menu conditions ListHasEntries and GeothermometerDefined.
std::unique_ptr<ListMenuLink> MakeRecordListMenus();

}  // namespace tembrel
