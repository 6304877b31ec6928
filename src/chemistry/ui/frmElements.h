#pragma once
// The periodic table ("Periodic Table of Elements"): a child window of the main window, opened
// from the Reports menu, listing the shared parser's elements in table order (alphabetical by
// name) with symbol, atomic number and atomic mass.
#include "chemistry/ui/TableWindow.h"

class QMdiArea;

namespace tembrel {

class frmElements : public TableWindow {
    Q_OBJECT
public:
    frmElements();
    FlexGrid* grdElements() const { return Grid(); }
};

// Shows the periodic table in the main window's area, bringing the loaded one forward.
void ShowPeriodicTable(QMdiArea& area);

}  // namespace tembrel
