/*
 * Takes the rows from the shared formula parser once, during construction, and hands
 * ShowTableWindow a factory that makes the window.
 */
#include "chemistry/ui/frmElements.h"

#include "chemistry/ChemistryState.h"

namespace tembrel {

frmElements::frmElements()
    : TableWindow("frmElements", "Periodic Table of Elements", "grdElements", 4, PeriodicTableWidth) {
    Fill(PeriodicTableRows(Chemistry().SharedFormulaParser));
}

void ShowPeriodicTable(QMdiArea& area) {
    ShowTableWindow(area, "frmElements", []() -> TableWindow* { return new frmElements; });
}

}  // namespace tembrel
