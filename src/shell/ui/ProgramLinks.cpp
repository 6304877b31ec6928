#include "shell/ui/ProgramLinks.h"

#include <cassert>
#include <utility>

#include "chemistry/ParameterCodeHooks.h"
#include "diagrams/RegisterDiagramTypes.h"
#include "diagrams/ui/KestrinLibrary.h"
#include "dialogs/ui/RegisterOptionDialogs.h"
#include "graph/ListGraphs.h"
#include "graph/ui/QtTextMetrics.h"
#include "graph/ui/frmGraphScrType.h"
#include "phreeqc/ui/frmPhrExport.h"
#include "phreeqc/ui/frmPhrImport.h"
#include "platform/ui/ProgramPrinter.h"
#include "platform/ui/QtSettingsStore.h"
#include "platform/ui/QtUserInterface.h"
#include "printing/SheetComposition.h"
#include "printing/SheetOutput.h"
#include "printing/ui/PageLayoutLink.h"
#include "printing/ui/PreviewSheetLink.h"
#include "printing/ui/PrintWindows.h"
#include "printing/ui/QtPageOutput.h"
#include "records/PhreeqcInputLink.h"
#include "records/ui/EntryScreenHost.h"
#include "records/ui/TextScreens.h"
#include "reports/ui/ChemistryReports.h"
#include "shell/MapViews.h"
#include "shell/PhreeqcTablesLink.h"
#include "shell/ProgramShellLink.h"
#include "shell/ui/frmMainMDI.h"
#include "workspace/OptionDialogDefaults.h"
#include "workspace/ui/QtConversionQuestions.h"

namespace tembrel {
namespace {

std::unique_ptr<UserInterface> attachedInterface(frmMainMDI& window) {
    auto ui = std::make_unique<QtUserInterface>();
    ui->Attach(&window, window.stagePanel(), window.gauge());
    return ui;
}

// Whether the slot holds an installed object: taken out and put back, nothing else runs.
template <class Slot>
bool installed() {
    auto held = Slot::Install(nullptr);
    const bool yes = held != nullptr;
    Slot::Install(std::move(held));
    return yes;
}

}  // namespace

// In the order of installing; they go in the reverse order.
struct ProgramLinks::Installed {
    explicit Installed(frmMainMDI& window)
        : shell(MakeShellLink()),
          ui(attachedInterface(window)),
          store(std::make_unique<QtSettingsStore>()),
          parameterCodes(MakeParameterCodeHooks()),
          phreeqcTables(MakePhreeqcTablesLink()),
          conversionQuestions(MakeQtConversionQuestions(&window)),
          metrics(std::make_unique<QtTextMetrics>()),
          listGraphs(MakeListGraphLink()),
          composer(MakeSheetComposer()),
          graphWindows(MakeQtGraphWindows(*window.mdiArea())),
          printOptions(MakePageLayoutLink(*window.mdiArea())),
          previewSheet(MakePreviewSheetLink()),
          previewWindow(MakePreviewWindowLink()),
          pageOutput(MakeQtPageOutput()),
          dxf(MakeProgramKestrinLibrary()),
          textPrinter(std::make_unique<QtTextPrinter>()),
          printWindows(MakePrintWindowsLink(*window.mdiArea())),
          textScreens(MakeTextScreens()),
          entryScreen(MakeEntryScreenLink(*window.mdiArea())),
          optionDefaults(MakeOptionDefaultsLink()),
          mapViews(MakeMapViewsLink()) {}

    // First: the windows below plug their commands into the shell's menu as they are made.
    ShellSlot::Scope<> shell;
    UserInterfaceSlot::Scope<> ui;
    SettingsStoreSlot::Scope<> store;
    ChemistryHooksSlot::Scope<> parameterCodes;
    PhreeqcSlot::Scope<> phreeqcTables;
    ConversionQuestionsSlot::Scope<> conversionQuestions;
    TextMetricsSlot::Scope<> metrics;
    ListGraphSlot::Scope<> listGraphs;
    SheetComposerSlot::Scope<> composer;
    GraphWindowFactorySlot::Scope<> graphWindows;
    PrintOptionsSlot::Scope<> printOptions;
    PreviewSheetSlot::Scope<> previewSheet;
    PreviewWindowSlot::Scope<> previewWindow;
    PageOutputSlot::Scope<> pageOutput;
    DxfConverterSlot::Scope<> dxf;
    TextPrinterSlot::Scope<> textPrinter;
    PrintWindowsSlot::Scope<> printWindows;
    TextScreenSlot::Scope<> textScreens;
    EntryScreenSlot::Scope<> entryScreen;
    OptionDefaultsSlot::Scope<> optionDefaults;
    MapViewsSlot::Scope<> mapViews;
    // The one-sample and entry-screen reports, and the Reports menu's commands.
    ChemistryReports reports;
    // What the PHREEQC input slot held before the input window installed its own.
    std::unique_ptr<PhreeqcInputLink> previousPhreeqcInput = PhreeqcInputSlot::Install(nullptr);
};

ProgramLinks::ProgramLinks(frmMainMDI& window) : installed_(std::make_unique<Installed>(window)) {
    RegisterDiagramTypes();
    RegisterOptionDialogs();
    InstallPhreeqcBuilder(*window.mdiArea());
    InstallPhreeqcImport(*window.mdiArea());
    assert(MissingProgramLinks().empty());
}

ProgramLinks::~ProgramLinks() { PhreeqcInputSlot::Install(std::move(installed_->previousPhreeqcInput)); }

std::vector<std::string> MissingProgramLinks() {
    std::vector<std::string> missing;
    auto check = [&missing](bool isInstalled, const char* name) {
        if (!isInstalled) missing.emplace_back(name);
    };
    check(installed<ShellSlot>(), "shell");
    check(installed<UserInterfaceSlot>(), "user interface");
    check(installed<SettingsStoreSlot>(), "settings store");
    check(installed<ChemistryHooksSlot>(), "parameter codes");
    check(installed<PhreeqcSlot>(), "PHREEQC tables");
    check(installed<ConversionQuestionsSlot>(), "conversion questions");
    check(installed<TextMetricsSlot>(), "text metrics");
    check(installed<ListGraphSlot>(), "graph engine");
    check(installed<SheetComposerSlot>(), "page composer");
    check(installed<GraphWindowFactorySlot>(), "graph windows");
    check(installed<PrintOptionsSlot>(), "print options");
    check(installed<PreviewSheetSlot>(), "preview sheet");
    check(installed<PreviewWindowSlot>(), "preview window");
    check(installed<PageOutputSlot>(), "page output");
    check(installed<DxfConverterSlot>(), "DXF converter");
    check(installed<TextPrinterSlot>(), "text printer");
    check(installed<PrintWindowsSlot>(), "print windows");
    check(installed<TextScreenSlot>(), "text screens");
    check(installed<EntryScreenSlot>(), "entry screen");
    check(installed<OptionDefaultsSlot>(), "option defaults");
    check(installed<MapViewsSlot>(), "map views");
    check(installed<OneSampleReportSlot>(), "one-sample reports");
    check(installed<EntryScreenReportSlot>(), "entry-screen reports");
    check(installed<PhreeqcInputSlot>(), "PHREEQC input");
    return missing;
}

}  // namespace tembrel
