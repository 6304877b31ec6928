#pragma once
// Set Default of a diagram option dialog, as the dialogs reach the settings file of the open
// database (workspace/OptionDialogDefaults.h implements it). Until it is installed nothing is
// stored and every call answers false.
#include "diagrams/OptionDialogFrame.h"
#include "platform/Installable.h"

namespace tembrel {

class OptionDefaultsLink {
public:
    virtual ~OptionDefaultsLink() = default;
    // The frame's graph as default index 1 .. 13; false, writing nothing, when Set Default is not
    // enabled.
    virtual bool SetOptionDefault(const OptionDialogFrame& frame, int defaultIndex) = 0;
    // The same for the Schoeller (with its applied elements) and the map.
    virtual bool SetSchoellerDefault(const OptionDialogFrame& frame) = 0;
    virtual bool SetMapDefault(const OptionDialogFrame& frame) = 0;
};

class NoOptionDefaults : public OptionDefaultsLink {
public:
    bool SetOptionDefault(const OptionDialogFrame&, int) override { return false; }
    bool SetSchoellerDefault(const OptionDialogFrame&) override { return false; }
    bool SetMapDefault(const OptionDialogFrame&) override { return false; }
};

using OptionDefaultsSlot = Installable<OptionDefaultsLink, NoOptionDefaults>;
inline OptionDefaultsLink& OptionDefaults() { return OptionDefaultsSlot::Get(); }

}  // namespace tembrel
