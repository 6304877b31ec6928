/*
 * Reads the mineral rows from the shared formula parser while constructing the window, which
 * ShowTableWindow obtains through the factory passed here.
 */
#include "chemistry/ui/frmMinerals.h"

#include "chemistry/ChemistryState.h"

namespace tembrel {

frmMinerals::frmMinerals() : TableWindow("frmMinerals", "Minerals", "grdMinerals", 3, MineralsWidth) {
    Fill(MineralTableRows(Chemistry().SharedFormulaParser));
}

void ShowMinerals(QMdiArea& area) {
    ShowTableWindow(area, "frmMinerals", []() -> TableWindow* { return new frmMinerals; });
}

}  // namespace tembrel
