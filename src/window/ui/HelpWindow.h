#pragma once
// The program's help: HTML pages in the help folder (index.html holds the contents), shown in
// one help window. Every help context number of a window or dialog is an anchor "ctx-<n>" in one
// of the pages; a number without its anchor opens the contents.
#include <QWidget>
#include <map>
#include <string>

class QTextBrowser;

namespace tembrel {

class HelpWindow final : public QWidget {
    Q_OBJECT
public:
    // The one help window, made on first use.
    static HelpWindow& Instance();
    // Shows the page (a file of the help folder) at the anchor, if any; false when it is missing.
    bool ShowPage(const QString& file, const QString& anchor = {});
    QTextBrowser& Browser() const { return *browser_; }

private:
    HelpWindow();
    QTextBrowser* browser_;
};

// The folder of the help pages. Found beside the program unless set (at start-up, or by tests).
void SetHelpFolder(const std::string& folder);

// These show the help window and give false, after telling the user, when the pages are missing.
bool ShowHelpContents();
bool ShowHelpOnHelp();
bool ShowHelpContext(int contextNumber);

// F1 in any window of the program opens the topic of the nearest widget, from the focus up to
// its window, that has one (a context number, or a section set by SetHelpTopic of
// platform/ui/HelpTopic.h); a window without one opens the contents. The main window installs
// it; setting a context number installs it too.
void InstallHelpKey();

// F1 inside the widget (or any of its children without a number of their own) opens the topic of
// contextNumber.
void SetHelpContextID(QWidget& widget, int contextNumber);

// The Help menu: 1 the contents, 2 help on using the help, 4 the About box (modal); other items
// do nothing.
void Helpmenu(int item, QWidget* owner);

}  // namespace tembrel
