#pragma once
// The main-menu items that need listed records, which the record list switches after each
// rebuild. The menus live in the shell above; it installs this link. Until it does, no menu
// exists to switch.
#include "platform/Installable.h"

namespace tembrel {

class ListMenuLink {
public:
    virtual ~ListMenuLink() = default;
    // hasEntries: the list has at least one line; geothermometerDefined: the open database has a
    // geothermometer (without one the geothermometer report and diagram stay unusable).
    virtual void EnableListEmpty(bool hasEntries, bool geothermometerDefined) = 0;
};

class NoListMenus final : public ListMenuLink {
public:
    void EnableListEmpty(bool, bool) override {}
};

using ListMenuSlot = Installable<ListMenuLink, NoListMenus>;
inline ListMenuLink& ListMenus() { return ListMenuSlot::Get(); }

}  // namespace tembrel
