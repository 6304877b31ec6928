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
    return WriteGraphDefaults(t.GraphStates[id], MapDefaultIndex, t.XAxes[id], t.YAxes[id], IonSet{}, "");
}

}  // namespace tembrel
