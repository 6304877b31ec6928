/*
 * Shows a document's text in a plain text box and routes the window's commands to that document.
 * Menus and foot buttons run numbered commands, which call the document, and the document answers
 * through the view methods further down. A long text arrives in parts: SetText shows the first,
 * keeps the rest in pending_ and starts a timer that adds part after part. While that timer runs
 * the full text is the box plus pending_, so reading, appending and selecting each allow for it.
 * stopLoading ends this state and makes the box editable again.
 */
#include "records/ui/frmTextScrType.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include "platform/UserInterface.h"
#include "platform/ui/EditClipboard.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "window/ui/ChildHostLink.h"
#include "window/ui/ChildMenus.h"
#include "window/ui/HelpWindow.h"
#include "window/ui/WindowListMenu.h"
#include "window/ui/WindowPositions.h"
#include "window/ui/WindowCentering.h"

namespace tembrel {
namespace {

using Item = ChildMenuItem;

// The menus of the window, by their names as the commands know them.
constexpr Item FileItems[] = {{1, "&New", ""},           {2, "&Open", ""}, {3, "&Save", "Ctrl+S"},
                              {4, "Save &As", ""},       {5, "-", ""},     {6, "P&rint", "Ctrl+P"},
                              {7, "Printer Se&tup", ""}, {8, "-", ""},     {9, "&Quit", "Ctrl+Q"}};
// The numbers are the commands' keys in plugCommands, and 0 to 2 are also handed to EditClipboard
// as its operation, so they cannot be changed here alone.
constexpr Item EditItems[] = {
    {0, "Cu&t", "Ctrl+X"}, {1, "&Copy", "Ctrl+C"}, {2, "&Paste", "Ctrl+V"}, {3, "-", ""}, {5, "&Find", "Ctrl+F"}};
constexpr Item WindowItems[] = {
    {1, "Tile &Horizontal", ""}, {2, "Tile &Vertical", ""}, {3, "&Cascade", ""}, {4, "&Arrange Icons", ""}};
constexpr Item HelpItems[] = {{1, "&Contents", ""}, {2, "&Using Help", ""}, {3, "-", ""}, {4, "&About", ""}};

// The layout in twips: the text box inside the window, the buttons along its foot.
constexpr int Margin = 60, ButtonWidth = 555, ButtonHeight = 375;
constexpr int NavigationLefts[] = {2520, 1920, 1320, 720};  // "<<" .. ">>", from the right edge
constexpr int CommandLefts[] = {60, 780, 1500};             // "&Close", "&Save", "&Print"
constexpr int CommandWidth = 660;

// The size of the parts a long text goes into the box in (a text up to this size goes at once).
constexpr std::size_t PartBytes = std::size_t{1} << 18;

// Where the part that starts at from ends: after the line end nearest past PartBytes.
std::size_t partEnd(const std::string& text, std::size_t from) {
    // Needs from within the text, or the unsigned difference wraps round. PartBytes is 262144: in
    // a text of 300000 bytes whose next line end is at 262150 the first part ends at 262151, so no
    // line is split. Without a further line end the whole rest is one part.
    if (text.size() - from <= PartBytes) return text.size();
    const std::size_t end = text.find('\n', from + PartBytes);
    return end == std::string::npos ? text.size() : end + 1;
}

bool clipboardHoldsText() {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

}  // namespace

frmTextScrType* frmTextScrType::Create(QMdiArea& area) {
    auto* window = new frmTextScrType(area);
    QMdiSubWindow* sub = area.addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->resize(TwipsToPixelsX(9600, window), TwipsToPixelsY(6600, window));
    // The area raises the window it deactivates, and a raise repaints the whole window unless it
    // is already on top: the new window starts just under the active one, and is raised once it
    // is active itself.
    if (QMdiSubWindow* active = area.activeSubWindow()) sub->stackUnder(active);
    sub->show();
    // The window is moved into the visible space before SaveFormPosition runs, so the place stored
    // is the corrected one.
    KeepInsideSpace(*sub);
    area.setActiveSubWindow(sub);
    SaveFormPosition("text", *sub);
    return window;
}

// The document gets its view before the text box exists, so its constructor must not ask for the
// text: TB_Screen is still null then.
frmTextScrType::frmTextScrType(QMdiArea& area)
    : document_(std::make_shared<TextDocument>(static_cast<TextWindowView&>(*this))) {
    setObjectName("frmTextScrType");
    setAttribute(Qt::WA_DeleteOnClose);
    TB_Screen = new QPlainTextEdit(this);
    TB_Screen->setObjectName("TB_Screen");
    TB_Screen->setLineWrapMode(QPlainTextEdit::NoWrap);
    TB_Screen->setFont(QFont("Courier New", 10));
    // This fires for text put in by SetText, AppendText and the loader as well, not for typing
    // alone.
    connect(TB_Screen, &QPlainTextEdit::textChanged, this, [this] { document_->NoteTextChanged(); });
    loader_ = new QTimer(this);
    loader_->setInterval(0);
    connect(loader_, &QTimer::timeout, this, &frmTextScrType::loadNextPart);
    const char* captions[] = {"<<", "<", ">", ">>", "&Close", "&Save", "&Print"};
    for (std::size_t i = 0; i < cmd.size(); ++i) {
        cmd[i] = new QPushButton(captions[i], this);
        cmd[i]->setObjectName(QString("cmd%1").arg(i));
        // A click leaves the focus in the text box; the buttons can still be reached with Tab.
        cmd[i]->setFocusPolicy(Qt::TabFocus);
        if (i < 4) cmd[i]->hide();
    }
    for (int i = 0; i < 4; ++i)
        connect(cmd[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { document_->Navigate(i); });
    // The foot buttons run the same numbered commands as the File menu, so a change to the plugged
    // command reaches both.
    connect(cmd[4], &QPushButton::clicked, this, [this] { ChildCommands().Run("File", 9); });
    connect(cmd[5], &QPushButton::clicked, this, [this] { ChildCommands().Run("File", 3); });
    connect(cmd[6], &QPushButton::clicked, this, [this] { ChildCommands().Run("File", 6); });
    plugCommands();
    buildMenus(area);
}

void frmTextScrType::plugCommands() {
    MenuCommands& commands = ChildCommands();
    const MenuCommands::Batch batch(commands);
    // The handlers hold a plain reference, which stays good as long as the window does, because
    // document_ keeps the document alive.
    TextDocument& doc = *document_;
    commands.Plug("File", 1, [&doc](int) { doc.FileNew(); });
    commands.Plug("File", 2, [&doc](int) { doc.FileOpen(); });
    commands.Plug("File", 3, [&doc](int) { doc.FileSave(); });
    commands.Plug("File", 4, [&doc](int) { doc.FileSaveAs(); });
    commands.Plug("File", 6, [&doc](int) { doc.FilePrint(); });
    commands.Plug("File", 7, [&doc](int) { doc.PrinterSetup(); });
    commands.Plug("File", 9, [&doc](int) { doc.Quit(); });
    for (int i : {0, 1, 2}) commands.Plug("Edit", i, [this](int op) { EditClipboard(op, *TB_Screen); });
    commands.Plug("Edit", 5, [&doc](int) { doc.Find(); });
    commands.Plug("Find", 0, [&doc](int) { doc.Find(); });
    for (int i : {1, 2, 3, 4}) commands.Plug("Windows", i, [](int n) { ChildHost().ArrangeWindows(n); });
    for (int i : {1, 2, 4}) commands.Plug("Help", i, [this](int n) { Helpmenu(n, window()); });
}

void frmTextScrType::buildMenus(QMdiArea& area) {
    auto menu = [this](const char* title, const char* name, std::span<const Item> items) {
        // The command group comes from the object name without "mnu": "mnuWindows" gives
        // "Windows", though the title says "Window". It has to match the group used in
        // plugCommands.
        QMenu* m = AddChildMenu(*this, *this, title, name, QString(name).remove("mnu").toStdString(), items);
        menus_ << m;
        return m;
    };
    menu("&File", "mnuFile", FileItems);
    QMenu* edit = menu("&Edit", "mnuEdit", EditItems);
    // Whether there is text to paste can change at any time outside the window, so it is asked as
    // the menu opens.
    connect(edit, &QMenu::aboutToShow, this, [edit] {
        for (QAction* action : edit->actions())
            if (action->data().toInt() == clipPaste && !action->isSeparator()) action->setEnabled(clipboardHoldsText());
    });
    QMenu* windows = menu("&Window", "mnuWindows", WindowItems);
    new WindowListMenu(*windows, area);
    menu("&Help", "mnuHelp", HelpItems);
}

QWidget* frmTextScrType::frame() {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub ? static_cast<QWidget*>(sub) : this;
}

void frmTextScrType::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (frame()->isMinimized()) return;
    auto x = [this](double twips) { return TwipsToPixelsX(twips, this); };
    auto y = [this](double twips) { return TwipsToPixelsY(twips, this); };
    // The rules measure the window with its frame; the places lie inside it.
    const double w = PixelsToTwipsX(frame()->width(), this);
    const double h = PixelsToTwipsY(frame()->height(), this);
    // Starts from the present size, so a dimension below its limit stays as it is; a frame height
    // of 1000 would otherwise give 1000 - 1050 = -50. At 9600 by 6600 twips the box becomes 9300
    // by 5550 and ends at 5610, above the buttons at 5700.
    QRect box(x(Margin), y(Margin), TB_Screen->width(), TB_Screen->height());
    if (w > 3500) box.setWidth(x(w - 300));
    if (h > 1300) box.setHeight(y(h - 1050));
    TB_Screen->setGeometry(box);
    const int top = y(h - 900);
    for (std::size_t i = 0; i < 4; ++i)
        cmd[i]->setGeometry(x(w - NavigationLefts[i]), top, x(ButtonWidth), y(ButtonHeight));
    for (std::size_t i = 0; i < 3; ++i)
        cmd[i + 4]->setGeometry(x(CommandLefts[i]), top, x(CommandWidth), y(ButtonHeight));
}

void frmTextScrType::closeEvent(QCloseEvent* event) {
    // The rest of a long text is dropped, as there is no point in filling a box that is about to
    // go.
    stopLoading(false);
    SaveFormPosition("text", *frame());
    QWidget::closeEvent(event);
}

std::string frmTextScrType::Text() const { return FromQt(TB_Screen->toPlainText()) + pending_; }

void frmTextScrType::SetText(const std::string& text) {
    // An older loading must end first, or its remaining parts would be added to the new text.
    stopLoading(false);
    const std::size_t first = partEnd(text, 0);
    TB_Screen->setPlainText(ToQt(std::string_view(text).substr(0, first)));
    TB_Screen->moveCursor(QTextCursor::Start);
    if (first == text.size()) return;
    pending_ = text.substr(first);
    TB_Screen->setReadOnly(true);
    // Keeps the parts from becoming undo steps, with which the user could take pieces of the
    // loaded text out again.
    TB_Screen->setUndoRedoEnabled(false);
    loader_->start();
}

void frmTextScrType::loadNextPart() {
    const std::size_t end = partEnd(pending_, 0);
    // Read-only stops the user, not a cursor on the document. A cursor of its own also leaves the
    // selection in the box unreplaced.
    QTextCursor cursor(TB_Screen->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(ToQt(std::string_view(pending_).substr(0, end)));
    pending_.erase(0, end);
    if (pending_.empty()) stopLoading(true);
}

// Does nothing when no loading is under way, so callers need not check. After it pending_ is
// empty, which Text() relies on to avoid giving a part twice.
void frmTextScrType::stopLoading(bool finish) {
    if (!loader_->isActive()) return;
    loader_->stop();
    if (!finish) pending_.clear();
    if (!pending_.empty()) {
        QTextCursor cursor(TB_Screen->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(ToQt(pending_));
        pending_.clear();
    }
    TB_Screen->setReadOnly(false);
    TB_Screen->setUndoRedoEnabled(true);
}

void frmTextScrType::AppendText(const std::string& text) {
    if (loader_->isActive()) {
        // Queued behind the waiting rest; put into the box now, it would land in the middle of the
        // text.
        pending_ += text;
        return;
    }
    QTextCursor cursor(TB_Screen->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(ToQt(text));
}

// Counted in Qt's UTF-16 units, as Select takes them, and not in bytes of Text().
int frmTextScrType::Caret() const { return TB_Screen->textCursor().position(); }

void frmTextScrType::Select(int start, int length) {
    // The place may lie in the part still waiting, where the cursor cannot go, so the whole text
    // is put in first. Start 10 and length 4 then leave the anchor at 10 and the caret at 14.
    stopLoading(true);
    QTextCursor cursor = TB_Screen->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    TB_Screen->setTextCursor(cursor);
    TB_Screen->setFocus();
}

void frmTextScrType::ShowCaption(const ShownText& caption) { setWindowTitle(ToQt(caption)); }

void frmTextScrType::ShowNavigation(bool shown) {
    for (int i = 0; i < 4; ++i) cmd[static_cast<std::size_t>(i)]->setVisible(shown);
}

void frmTextScrType::Activate() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->show();
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
    }
    TB_Screen->setFocus();
}

// Closing the frame closes the widget inside it too, so closeEvent still runs and no empty frame
// is left behind.
void frmTextScrType::Close() { frame()->close(); }

}  // namespace tembrel
