#include <QApplication>
#include <QLocale>
#include <string>

#include "base/LocaleSettings.h"
#include "records/ui/frmRecList.h"
#include "shell/ui/ProgramLinks.h"
#include "shell/ui/SystemLocale.h"
#include "shell/ui/frmMainMDI.h"
#include "workspace/ProgramFolderSetup.h"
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
    const tembrel::ProgramLinks links(window);
    tembrel::SetLocale(tembrel::SystemLocaleSettings(QLocale::system()));
    tembrel::PrepareProgramFolder();
    tembrel::frmRecList::Create(*window.mdiArea());
    window.SetTemplateEditor([&window] { tembrel::OpenTemplateEditor(*window.mdiArea()); });
    window.Form_Load(commandLineText(argc, argv));
    return QApplication::exec();
}
