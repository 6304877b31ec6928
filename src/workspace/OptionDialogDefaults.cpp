/*
 * Makes the graph that a diagram option dialog last applied the stored default of its diagram
 * type. The frame's GraphStateID picks one entry from each graph table, and WriteGraphDefaults
 * stores them under a default index. A small link object passes the dialogs' virtual calls on to
 * the three functions.
 */
#include "workspace/OptionDialogDefaults.h"

#include "diagrams/MapOptionsForm.h"
#include "diagrams/SchoellerOptionsForm.h"
#include "graph/GraphTables.h"
#include "workspace/SettingsFile.h"

namespace tembrel {

bool SetOptionDefault(const OptionDialogFrame& frame, int defaultIndex) {
    if (!frame.SetDefaultEnabled()) return false;
    const GraphTables& t = graphTables();
    const auto id = static_cast<std::size_t>(frame.GraphStateID);
    // This overload has no list argument and hands on a null list, which is what keeps the stored
    // one.
    return WriteGraphDefaults(t.GraphStates[id], defaultIndex, t.XAxes[id], t.YAxes[id], t.IonSets[id]);
}

bool SetSchoellerDefault(const OptionDialogFrame& frame) {
    if (!frame.SetDefaultEnabled()) return false;
    const GraphTables& t = graphTables();
    const auto id = static_cast<std::size_t>(frame.GraphStateID);
    return WriteGraphDefaults(t.GraphStates[id], SchoellerDefaultIndex, t.XAxes[id], t.YAxes[id], t.IonSets[id],
                              SchoellerDefaultList(frame.GraphStateID));
}

bool SetMapDefault(const OptionDialogFrame& frame) {
    if (!frame.SetDefaultEnabled()) return false;
    const GraphTables& t = graphTables();
    const auto id = static_cast<std::size_t>(frame.GraphStateID);
    // The empty ion set replaces the table's entry, so the ions of the graph's slot do not reach
    // the map's record.
    return WriteGraphDefaults(t.GraphStates[id], MapDefaultIndex, t.XAxes[id], t.YAxes[id], IonSet{}, "");
}

namespace {

class SettingsFileDefaults : public OptionDefaultsLink {
public:
    bool SetOptionDefault(const OptionDialogFrame& frame, int defaultIndex) override {
        // The qualified name is needed: unqualified, the call would find this member and recurse
        // without end.
        return tembrel::SetOptionDefault(frame, defaultIndex);
    }
    bool SetSchoellerDefault(const OptionDialogFrame& frame) override { return tembrel::SetSchoellerDefault(frame); }
    bool SetMapDefault(const OptionDialogFrame& frame) override { return tembrel::SetMapDefault(frame); }
};

}  // namespace

std::unique_ptr<OptionDefaultsLink> MakeOptionDefaultsLink() { return std::make_unique<SettingsFileDefaults>(); }

}  // namespace tembrel
