/*
 * Shows the core's record list in a window and carries changes both ways. What the core reports
 * arrives through the installed View, which calls showRebuiltList or showSelection, repaints lines
 * or sets the title; what the user selects goes from the list box's selection model through
 * takeSelection into the core. applying_ is raised while the core's state is put into the widgets,
 * so the signals this causes are not taken for user input. Core lines count from 1 and model rows
 * from 0, hence the +1 and -1 at each crossing. Popup items and the Delete key run main-menu
 * commands, several of which this window plugs itself.
 */
#include "records/ui/frmRecList.h"

#include <QCloseEvent>
#include <QItemSelection>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/ui/QtText.h"
#include "records/ListBox.h"
#include "records/ListBoxView.h"
#include "records/ListSelection.h"
#include "records/RecordStatusCommands.h"
#include "records/SelectionCommands.h"
#include "records/ui/RecordListBox.h"
#include "records/ui/RecordListModel.h"
#include "records/ui/TextScreens.h"
#include "records/ui/frmImportText.h"
#include "records/ui/frmUndelete.h"
#include "window/ShellLink.h"
#include "window/ui/HelpWindow.h"
#include "window/ui/WindowPositions.h"

namespace tembrel {
namespace {

// The help topic of the record list (help/index.html).
constexpr int RecordListHelpContext = 40;

// The pair of array and index is the address of a main-menu command. A caption of "-" makes a
// separator, and its pair is then not used.
struct PopupItem {
    const char* caption;
    MenuArray array;
    int index;
};

// The items of the popup menu "Selection", each running a main-menu command.
constexpr PopupItem PopupItems[] = {
    {"Edit/View", MenuArray::Records, 2},         {"Copy", MenuArray::Records, 6},
    {"Delete", MenuArray::Records, 7},            {"Assign to Symbol", MenuArray::Selection, 10},
    {"-", MenuArray::Main, 0},                    {"Omit Selected", MenuArray::Selection, 4},
    {"Omit not Selected", MenuArray::Selection, 5}, {"Save", MenuArray::Selection, 7},
};
constexpr PopupItem RepresentativeItems[] = {{"on", MenuArray::Rep, 1}, {"off", MenuArray::Rep, 2}};

// The action stores its command address as a point, array in x and index in y, because buildPopup
// reads it back from there to ask whether the command can run now.
void addItem(QMenu& menu, const PopupItem& item) {
    if (std::string_view(item.caption) == "-") {
        menu.addSeparator();
        return;
    }
    QAction* action = menu.addAction(item.caption);
    action->setData(QVariant::fromValue(QPoint(static_cast<int>(item.array), item.index)));
    QObject::connect(action, &QAction::triggered, [item] { MainShell().RunMenuCommand(item.array, item.index); });
}

}  // namespace

// What the core tells the list box reaches the window.
class frmRecList::View final : public ListBoxView {
public:
    // Holds a plain reference to the window, so it must not stay installed after the window is
    // gone; the window's destructor replaces it.
    explicit View(frmRecList& window) : window_(window) {}
    void Rebuilt() override { window_.showRebuiltList(); }
    void LinesChanged(int first, int last) override { window_.model_->LinesChanged(first, last); }
    void SelectionChanged() override { window_.showSelection(); }
    void TitleChanged() override { window_.title_->setText(ToQt(ListBox().Title)); }

private:
    frmRecList& window_;
};

// The window is wrapped in its sub-window first and gets its stored position before show(), so it
// does not appear elsewhere and then jump.
frmRecList* frmRecList::Create(QMdiArea& area) {
    auto* window = new frmRecList();
    QMdiSubWindow* sub = area.addSubWindow(window);
    // Nothing offers to close it.
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    GetFormPosition("list", *window);
    sub->show();
    return window;
}

frmRecList::frmRecList() : plugs_(MainShell().MainCommands()) {
    setObjectName("frmRecList");
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFont(RecordListFont());
    title_ = new QLabel(this);
    title_->setObjectName("RecListTitle");
    title_->setFont(RecordListFont(true));
    list_ = new RecordListBox(this);
    list_->setObjectName("Reclist");
    model_ = new RecordListModel(this);
    // setModel gives the view a new selection model, so the connections to selectionModel() below
    // must come after this line; made earlier they would listen to the wrong object.
    list_->setModel(model_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 4);
    layout->setSpacing(2);
    layout->addWidget(title_);
    layout->addWidget(list_, 1);
    // The title starts where the lines' text starts, so its names stand over their columns.
    title_->setIndent(list_->frameWidth() + list_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list_) + 1);
    SetHelpContextID(*this, RecordListHelpContext);

    connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &frmRecList::takeSelection);
    connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (!applying_) SetFocusLine(current.isValid() ? current.row() + 1 : 0);
    });
    connect(list_, &QAbstractItemView::doubleClicked, this,
            [](const QModelIndex& index) { OpenLineRecord(index.row() + 1, true); });
    connect(list_, &RecordListBox::enterPressed, this, [] { OpenLineRecord(ListBox().FocusLine, false); });
    connect(list_, &RecordListBox::letterPressed, this, [](char letter) { JumpToLetter(letter); });
    connect(list_, &RecordListBox::deletePressed, this, [] { MainShell().RunMenuCommand(MenuArray::Records, 7); });
    connect(list_, &RecordListBox::popupRequested, this, &frmRecList::showPopup);

    buildPopup();
    plugCommands();
    // Install hands back the view that was there before, kept to be restored at the end. The full
    // refresh follows the installation, so what the core changed before it is shown as well.
    previousView_ = ListBoxViewSlot::Install(std::make_unique<View>(*this));
    showRebuiltList();
}

// Runs before the child widgets are destroyed, so the core stops reporting here while title_,
// list_ and model_ still exist. The view that Install returns is dropped at once.
frmRecList::~frmRecList() { ListBoxViewSlot::Install(std::move(previousView_)); }

void frmRecList::closeEvent(QCloseEvent* event) { event->ignore(); }

void frmRecList::buildPopup() {
    popup_ = new QMenu("Selection", this);
    popup_->setObjectName("mnu_Selection");
    for (const PopupItem& item : PopupItems) addItem(*popup_, item);
    QMenu* representative = popup_->addMenu("Representative");
    representative->setObjectName("mnu_repr");
    for (const PopupItem& item : RepresentativeItems) addItem(*representative, item);
    // Items whose command cannot run now are shown disabled.
    auto enable = [](QMenu* menu) {
        for (QAction* action : menu->actions()) {
            // Separators carry no command address, and the entry that opens the submenu has none
            // either: asking about them would test the pair (0, 0).
            if (action->isSeparator() || action->menu()) continue;
            const QPoint item = action->data().toPoint();
            action->setEnabled(MainShell().MenuItemEnabled(static_cast<MenuArray>(item.x()), item.y()));
        }
    };
    connect(popup_, &QMenu::aboutToShow, this, [enable, this] { enable(popup_); });
    connect(representative, &QMenu::aboutToShow, this, [enable, representative] { enable(representative); });
}

void frmRecList::plugCommands() {
    PlugMenuCommand(plugs_, MenuArray::Selection, {1, 2, 3, 4, 5, 7, 8}, [](int index) { SelectionCommand(index); });
    PlugMenuCommand(plugs_, MenuArray::Records, {7}, [](int) { DeleteRecordsCommand(); });
    PlugMenuCommand(plugs_, MenuArray::Records, {8}, [this](int) { showUndelete(); });
    PlugMenuCommand(plugs_, MenuArray::Rep, {1, 2}, [](int index) { mnu_Rep_Command(index); });
    PlugRecordViewCommands(plugs_);
    PlugImportExportCommands(plugs_);
}

void frmRecList::showPopup(const QPoint& globalPosition) { popup_->popup(globalPosition); }

void frmRecList::showUndelete() {
    frmUndelete dialog(window(), list_->width(), width());
    dialog.exec();
}

// A model reset drops the view's selection and current row. applying_ covers that step, so the
// loss cannot reach the core, and showSelection at the end puts both back from the core's state.
void frmRecList::showRebuiltList() {
    applying_ = true;
    model_->Reset();
    applying_ = false;
    title_->setText(ToQt(ListBox().Title));
    setWindowTitle(ToQt(ListBox().Caption));
    // The sub-window takes its child's title only when it is not empty, so the caption of a
    // closed database would stay on its frame.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) frame->setWindowTitle(windowTitle());
    showSelection();
}

void frmRecList::showSelection() {
    const int lines = LineCount();
    QItemSelection selection;
    for (int p = 1; p <= lines; ++p) {
        if (!LineSelected(p)) continue;
        int last = p;
        while (last < lines && LineSelected(last + 1)) ++last;
        selection.select(model_->index(p - 1), model_->index(last - 1));
        p = last;
    }
    applying_ = true;
    QItemSelectionModel* model = list_->selectionModel();
    model->select(selection, QItemSelectionModel::ClearAndSelect);
    const int focus = ListBox().FocusLine;
    // NoUpdate moves the current row without touching the selection just set. A focus line of 0
    // clears the current row, and then nothing is scrolled into view.
    model->setCurrentIndex(focus > 0 ? model_->index(focus - 1) : QModelIndex(), QItemSelectionModel::NoUpdate);
    if (focus > 0) list_->scrollTo(model_->index(focus - 1));
    applying_ = false;
}

void frmRecList::takeSelection(const QItemSelection& selected, const QItemSelection& deselected) {
    if (applying_) return;
    for (const QItemSelectionRange& range : deselected) SelectLines(range.top() + 1, range.bottom() + 1, false);
    for (const QItemSelectionRange& range : selected) SelectLines(range.top() + 1, range.bottom() + 1, true);
    Reclist_Click();
}

}  // namespace tembrel
