#pragma once
// The minerals ("Minerals"): a child window of the main window, opened from the Reports menu,
// listing the phases of the PHREEQC thermodynamic database with formula and formula weight; the
// header row alone while no phase has been read.
#include "chemistry/ui/TableWindow.h"

class QMdiArea;

namespace tembrel {

class frmMinerals : public TableWindow {
    Q_OBJECT
public:
    frmMinerals();
    FlexGrid* grdMinerals() const { return Grid(); }
};

// Shows the minerals in the main window's area, bringing the loaded window forward.
void ShowMinerals(QMdiArea& area);

}  // namespace tembrel
