#include "window/ui/HelpWindow.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/UserInterface.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/QtText.h"
#include "window/ui/ChildHostLink.h"

namespace tembrel {
namespace {

constexpr const char* ContentsPage = "index.html";
constexpr const char* UsingHelpPage = "using-help.html";
constexpr const char* ContextProperty = "helpContextID";

struct HelpState {
    QString folder;  // empty: not looked for yet
    std::map<int, QString> pageOfContext;
    bool indexed = false;
};

HelpState& help() {
    static HelpState state;
    return state;
}

// The installed pages (share/tembrel/help beside the program's folder), or the source tree's
// help/ when the program runs from its build folder.
QString findHelpFolder() {
    QDir program(QCoreApplication::applicationDirPath());
    for (const char* candidate : {"../share/tembrel/help", "help", "../help"})
        if (QFileInfo::exists(program.filePath(QString(candidate) + "/" + ContentsPage)))
            return QDir::cleanPath(program.filePath(candidate));
    return program.filePath("../share/tembrel/help");
}

QString folder() {
    if (help().folder.isEmpty()) help().folder = findHelpFolder();
    return help().folder;
}

// Which page holds the anchor of each context number, read from the pages once.
const std::map<int, QString>& contextPages() {
    HelpState& state = help();
    if (state.indexed) return state.pageOfContext;
    state.indexed = true;
    static const QRegularExpression anchor(R"re(id\s*=\s*"ctx-(\d+)")re");
    QDirIterator pages(folder(), {"*.html"}, QDir::Files);
    while (pages.hasNext()) {
        QString path = pages.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        QString text = QString::fromUtf8(file.readAll());
        for (auto it = anchor.globalMatch(text); it.hasNext();)
            state.pageOfContext.emplace(it.next().captured(1).toInt(), QFileInfo(path).fileName());
    }
    return state.pageOfContext;
}

bool showOrTell(const QString& page, const QString& anchor = {}) {
    if (HelpWindow::Instance().ShowPage(page, anchor)) return true;
    ShowError("sub", "Helpmenu",
              "The help file " + ShownPath(PathFromQt(QDir(folder()).filePath(page))) + " could not be opened");
    return false;
}

// F1 anywhere opens the topic of the nearest widget that has one: its help context number, else
// its section of the pages; a window without either opens the contents, as the help's default
// topic.
class HelpKeyFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_F1 ||
            !watched->isWidgetType() || static_cast<QKeyEvent*>(event)->isAutoRepeat())
            return false;
        QWidget* from = QApplication::focusWidget();
        if (!from) from = QApplication::activeWindow();
        if (!from) return false;
        for (QWidget* w = from; w; w = w->parentWidget()) {
            if (int context = w->property(ContextProperty).toInt(); context > 0) {
                ShowHelpContext(context);
                return true;
            }
            if (QString topic = w->property(HelpTopicProperty).toString(); !topic.isEmpty()) {
                showOrTell(ContentsPage, topic);
                return true;
            }
            if (w->isWindow()) break;  // a dialog's topic is its own, not its owner's
        }
        ShowHelpContents();
        return true;
    }
};

void installHelpKey() {
    static QPointer<HelpKeyFilter> filter;
    if (filter) return;
    filter = new HelpKeyFilter(qApp);
    qApp->installEventFilter(filter);
}

// Hands the help window back to the program when the dialog it was lent to goes, rather than
// letting it go with the dialog.
class ReturnWhenHidden final : public QObject {
public:
    ReturnWhenHidden(QWidget& dialog, QWidget& help) : QObject(&help), dialog_(&dialog), help_(help) {
        dialog.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == dialog_ && event->type() == QEvent::Hide) {
            dialog_->removeEventFilter(this);
            const bool shown = help_.isVisible();
            const QRect place = help_.geometry();
            help_.setParent(nullptr, Qt::Window);
            help_.setGeometry(place);
            if (shown) help_.show();
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> dialog_;
    QWidget& help_;
};

// A dialog waiting for an answer blocks every window but its own: the help asked for from it
// becomes one of its windows, so that it comes up over it and can be read and scrolled.
void stayAboveModal(QWidget& help) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == &help || modal == help.parentWidget()) return;
    const QRect place = help.geometry();
    help.setParent(modal, Qt::Window);
    help.setGeometry(place);
    new ReturnWhenHidden(*modal, help);
}

}  // namespace

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName("HelpWindow");
    setWindowTitle(QString(ProductName) + " Help");
    browser_->setOpenExternalLinks(true);
    auto* contents = new QPushButton("&Contents", this);
    auto* back = new QPushButton("&Back", this);
    auto* forward = new QPushButton("&Forward", this);
    connect(contents, &QPushButton::clicked, this, [] { ShowHelpContents(); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    back->setEnabled(false);
    forward->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(640, 720);
}

HelpWindow& HelpWindow::Instance() {
    static QPointer<HelpWindow> window;
    if (!window) {
        window = new HelpWindow;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);
    }
    return *window;
}

bool HelpWindow::ShowPage(const QString& file, const QString& anchor) {
    QString path = QDir(folder()).filePath(file);
    if (!QFileInfo::exists(path)) return false;
    QUrl url = QUrl::fromLocalFile(path);
    if (!anchor.isEmpty()) url.setFragment(anchor);
    browser_->setSource(url);
    stayAboveModal(*this);
    show();
    raise();
    activateWindow();
    return true;
}

void SetHelpFolder(const std::string& path) {
    help() = HelpState{};
    help().folder = PathToQt(path);
}

bool ShowHelpContents() { return showOrTell(ContentsPage); }

bool ShowHelpOnHelp() { return showOrTell(UsingHelpPage); }

bool ShowHelpContext(int contextNumber) {
    const auto& pages = contextPages();
    auto it = pages.find(contextNumber);
    if (it == pages.end()) return ShowHelpContents();
    return showOrTell(it->second, "ctx-" + QString::number(contextNumber));
}

void InstallHelpKey() { installHelpKey(); }

void SetHelpContextID(QWidget& widget, int contextNumber) {
    installHelpKey();
    widget.setProperty(ContextProperty, contextNumber);
}

void Helpmenu(int item, QWidget* owner) {
    switch (item) {
    case 1: ShowHelpContents(); break;
    case 2: ShowHelpOnHelp(); break;
    case 4: ChildHost().ShowAboutBox(owner); break;
    default: break;
    }
}

}  // namespace tembrel
