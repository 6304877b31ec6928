/*
 * Shows the available parameters of one group and offers them for dragging. Filling the list also
 * records, row by row, the index of each entry in AvailableParameters; a click follows that index
 * to fill Fields, while a drag carries the names of the selected rows. Each activation goes back
 * to PreferencesGroup, so a group picked in the combo box lasts only until the window is next
 * activated.
 */
#include "workspace/ui/frmAvailParams.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>

#include "chemistry/ui/ParameterDragDrop.h"
#include "database/DatabaseState.h"
#include "database/TemplateEditing.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TopmostWindow.h"
#include "window/ShellLink.h"
#include "workspace/AvailableParameters.h"

namespace tembrel {
namespace {

QPointer<frmAvailParams>& instance() {
    static QPointer<frmAvailParams> window;
    return window;
}

}  // namespace

frmAvailParams::frmAvailParams(QWidget* owner) : QWidget(owner, TopmostWindowFlags(Qt::Tool)) {
    setObjectName("frmAvailParams");
    setWindowTitle("Available Parameters");
    // Closing deletes the window, which empties the pointer in instance(); the next
    // ShowAvailParams then builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    CB_Type = new QComboBox(this);
    CB_Type->setObjectName("CB_Type");
    for (int g = 0; g < GroupCount; ++g) CB_Type->addItem(ToQt(AvailableListGroupName(g)));
    LST = new QListWidget(this);
    LST->setObjectName("LST");
    LST->setFlow(QListView::TopToBottom);
    LST->setWrapping(true);
    LST->setResizeMode(QListView::Adjust);
    LST->setSelectionMode(QAbstractItemView::ExtendedSelection);
    LST->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CB_Type);
    layout->addWidget(LST, 1);
    // activated comes only from the user's choice, so the setCurrentIndex in ShowGroup does not
    // call ShowGroup again.
    connect(CB_Type, &QComboBox::activated, this, &frmAvailParams::ShowGroup);
    connect(LST, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { clickLine(LST->row(item)); });
    ReadParList();
    ShowGroup(PreferencesGroup);
}

void frmAvailParams::ShowGroup(int g) {
    if (g < 0 || g >= GroupCount) return;
    CB_Type->setCurrentIndex(g);
    LST->clear();
    entries_.clear();
    const std::vector<MaskParameter>& available = Database().AvailableParameters;
    for (std::size_t i = 0; i < available.size(); ++i)
        if (available[i].Group == g) {
            // Must grow in step with the list: if the available groups are 0, 2, 0, group 0 gives
            // the indexes 0 and 2, and row 1 stands for entry 2.
            entries_.push_back(static_cast<int>(i));
            LST->addItem(ToQt(available[i].Name));
        }
    Fields = {};
}

void frmAvailParams::clickLine(int row) {
    if (row < 0 || row >= static_cast<int>(entries_.size())) return;
    Fields = FieldsOf(Database().AvailableParameters[static_cast<std::size_t>(entries_[static_cast<std::size_t>(row)])]);
    Fields.Reference.clear();
    Fields.Format.clear();
}

bool frmAvailParams::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) {
        raise();
        ShowGroup(PreferencesGroup);
        // The refill has cleared the selection and Fields, and setCurrentRow emits no itemClicked,
        // so the first row's fields are taken by a direct call.
        if (LST->count() > 0) {
            LST->setCurrentRow(0);
            clickLine(0);
        }
        MainShell().EnableToolbar(false);
    }
    return QWidget::event(e);
}

// Pressing a button on the list and moving starts a drag of the entries selected.
bool frmAvailParams::eventFilter(QObject* watched, QEvent* event) {
    if (watched != LST->viewport()) return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) pressedAt_ = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (event->type() == QEvent::MouseMove) {
        auto* move = static_cast<QMouseEvent*>(event);
        // The distance is the sum of both axes: with a start distance of 10, a move by 6 and 3 is
        // still a click, one by 6 and 4 a drag.
        if ((move->buttons() & Qt::LeftButton) &&
            (move->position().toPoint() - pressedAt_).manhattanLength() >= QApplication::startDragDistance()) {
            ParameterNames names;
            for (int row = 0; row < LST->count(); ++row)
                if (LST->item(row)->isSelected()) names.push_back(FromQt(LST->item(row)->text()));
            if (names.empty()) return false;
            auto* drag = new QDrag(this);
            drag->setMimeData(ParameterMimeData(names));
            drag->exec(Qt::CopyAction);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

frmAvailParams& ShowAvailParams(int group) {
    QPointer<frmAvailParams>& window = instance();
    if (!window) window = new frmAvailParams(ProgramMainWindow());
    // Has to be set as well as shown, because the activation that follows refills the list from
    // this value.
    window->PreferencesGroup = group;
    window->ShowGroup(group);
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

frmAvailParams* LoadedAvailParams() { return instance(); }

}  // namespace tembrel
