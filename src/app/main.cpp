#include <QApplication>
#include <QLocale>
#include <string>

#include "base/LocaleSettings.h"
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
#include "records/ui/EntryScreenHost.h"
#include "records/ui/TextScreens.h"
#include "records/ui/frmRecList.h"
#include "reports/ui/ChemistryReports.h"
#include "shell/PhreeqcTablesLink.h"
#include "shell/ui/SystemLocale.h"
#include "shell/ui/frmMainMDI.h"
#include "workspace/ConvertDatabase.h"
#include "workspace/ProgramFolderSetup.h"
#include "workspace/ui/QtConversionQuestions.h"
#include "workspace/ui/frmDBTemplate.h"

namespace {

// The whole text after the program's name, as the user typed it: a path with blanks that was
// not quoted arrives in several arguments and is joined again. The arguments are the file
// system's bytes already, as the core holds paths.
std::string commandLineText(int argc, char** argv) {
    std::string text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) text += ' ';
        text += argv[i];
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);  // takes Qt's own options out of argv
    QApplication::setApplicationName("Tembrel");
    QApplication::setOrganizationName("Tembrel");

    tembrel::frmMainMDI window;
    auto qtui = std::make_unique<tembrel::QtUserInterface>();
    qtui->Attach(&window, window.stagePanel(), window.gauge());
    tembrel::UserInterfaceSlot::Install(std::move(qtui));
    tembrel::SettingsStoreSlot::Install(std::make_unique<tembrel::QtSettingsStore>());
    tembrel::ChemistryHooksSlot::Install(tembrel::MakeParameterCodeHooks());
    tembrel::PhreeqcSlot::Install(tembrel::MakePhreeqcTablesLink());
    tembrel::ConversionQuestionsSlot::Install(tembrel::MakeQtConversionQuestions(&window));
    tembrel::TextMetricsSlot::Install(std::make_unique<tembrel::QtTextMetrics>());
    tembrel::ListGraphSlot::Install(tembrel::MakeListGraphLink());
    tembrel::SheetComposerSlot::Install(tembrel::MakeSheetComposer());
    tembrel::GraphWindowFactorySlot::Install(tembrel::MakeQtGraphWindows(*window.mdiArea()));
    tembrel::PrintOptionsSlot::Install(tembrel::MakePageLayoutLink(*window.mdiArea()));
    tembrel::PreviewSheetSlot::Install(tembrel::MakePreviewSheetLink());
    tembrel::PreviewWindowSlot::Install(tembrel::MakePreviewWindowLink());
    tembrel::PageOutputSlot::Install(tembrel::MakeQtPageOutput());
    tembrel::RegisterDiagramTypes();
    tembrel::DxfConverterSlot::Install(tembrel::MakeProgramKestrinLibrary());
    tembrel::RegisterOptionDialogs();
    tembrel::SetLocale(tembrel::SystemLocaleSettings(QLocale::system()));
    tembrel::PrepareProgramFolder();
    tembrel::TextPrinterSlot::Install(std::make_unique<tembrel::QtTextPrinter>());
    tembrel::PrintWindowsSlot::Install(tembrel::MakePrintWindowsLink(*window.mdiArea()));
    tembrel::TextScreenSlot::Install(tembrel::MakeTextScreens());
    tembrel::frmRecList::Create(*window.mdiArea());
    tembrel::EntryScreenSlot::Scope<> entryScreen(tembrel::MakeEntryScreenLink(*window.mdiArea()));
    tembrel::ChemistryReports reports;
    tembrel::InstallPhreeqcBuilder(*window.mdiArea());
    tembrel::InstallPhreeqcImport(*window.mdiArea());
    window.SetTemplateEditor([&window] { tembrel::OpenTemplateEditor(*window.mdiArea()); });
    window.Form_Load(commandLineText(argc, argv));
    int rc = QApplication::exec();
    tembrel::SettingsStoreSlot::Install(nullptr);  // writes the settings file
    tembrel::PhreeqcSlot::Install(nullptr);
    tembrel::UserInterfaceSlot::Install(nullptr);
    return rc;
}
