#pragma once
// The parts main() puts into the program besides the main window, for tests that drive the
// program through its menus: the entry screen, text and report windows, graph windows, the
// option dialogs and the diagrams. Each part is taken out again when the object goes.
#include <QMdiArea>
#include <memory>

#include "diagrams/RegisterDiagramTypes.h"
#include "dialogs/ui/RegisterOptionDialogs.h"
#include "graph/DiagramProcedures.h"
#include "graph/GraphSlots.h"
#include "graph/ListGraphs.h"
#include "graph/OptionDialogs.h"
#include "graph/TextMetrics.h"
#include "graph/ui/QtTextMetrics.h"
#include "graph/ui/frmGraphScrType.h"
#include "records/EntryScreenLink.h"
#include "records/TextWindows.h"
#include "records/ui/EntryScreenHost.h"
#include "records/ui/TextScreens.h"
#include "reports/ui/ChemistryReports.h"

namespace tembrel::testing {

class ProgramParts {
public:
    explicit ProgramParts(QMdiArea& area) : entry_(MakeEntryScreenLink(area)), graphWindows_(MakeQtGraphWindows(area)) {
        RegisterDiagramTypes();
        RegisterOptionDialogs();
    }

private:
    DiagramProceduresScope procedures_;
    OptionDialogsScope dialogs_;
    ListGraphSlot::Scope<> engine_{MakeListGraphLink()};
    TextMetricsSlot::Scope<> metrics_{std::make_unique<QtTextMetrics>()};
    TextScreenSlot::Scope<> screens_{MakeTextScreens()};
    EntryScreenSlot::Scope<> entry_;
    GraphWindowFactorySlot::Scope<> graphWindows_;
    ChemistryReports reports_;
};

}  // namespace tembrel::testing
