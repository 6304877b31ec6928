#include "dialogs/ui/OptionDialogBase.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <memory>

#include "chemistry/ui/frmParamList.h"
#include "database/ProgramMode.h"
#include "diagrams/OptionDefaultsLink.h"
#include "graph/GraphWindows.h"
#include "graph/ui/frmCurveForm.h"
#include "graph/ui/frmGraphScrType.h"
#include "graph/ui/frmSymbolGroups.h"
#include "platform/UserInterface.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TopmostWindow.h"
#include "window/ShellLink.h"
#include "window/ui/HelpWindow.h"
#include "window/ui/WindowCentering.h"

namespace tembrel {

namespace {

// OK hands the focus to the graph's window: shown, the active child of the main window, and the
// main window active.
void FocusGraphWindow(int id) {
    if (GraphWindow* window = graphWindows().Window(id)) window->Show();
    QWidget* main = ProgramMainWindow();
    if (!main) return;
    for (frmGraphScrType* graph : main->findChildren<frmGraphScrType*>()) {
        if (graph->GraphStateID() != id) continue;
        if (QMdiArea* area = graph->SubWindow()->mdiArea()) area->setActiveSubWindow(graph->SubWindow());
        main->activateWindow();
        main->raise();
    }
}

}  // namespace

OptionDialogBase::OptionDialogBase(const char* formName, const std::string& caption, int helpContext, int graphStateID,
                                   QWidget* parent)
    : QDialog(parent, TopmostWindowFlags(Qt::Dialog)),
      frame_(graphStateID == 0 ? OptionDialogFrame::ForNewGraph() : OptionDialogFrame::ForGraph(graphStateID)),
      helpContext_(helpContext) {
    setObjectName(formName);
    setWindowTitle(ToQt(caption));
    SetHelpContextID(*this, helpContext);
    MainShell().EnableGallery(false);
}

QTabWidget* OptionDialogBase::makeTabs(const char* first, QWidget*& firstPage, QWidget*& options) {
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("SSTab1");
    firstPage = new QWidget;
    options = new QWidget;
    tabs->addTab(firstPage, first);
    tabs->addTab(options, "Options");
    return tabs;
}

void OptionDialogBase::finishLayout(QTabWidget* tabs, const char* buttonArray, std::array<QPushButton*, 5>& named,
                                    QWidget* above, QPushButton* leading) {
    const char* captions[] = {"&Apply", "&OK", "&Cancel", "&Help", "Set &Default"};
    auto* row = new QHBoxLayout;
    const int first = leading ? 1 : 0;
    if (leading) {
        leading->setObjectName(QString("%1_0").arg(buttonArray));
        leading->setAutoDefault(false);
        row->addWidget(leading);
    }
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(QString("%1_%2").arg(buttonArray).arg(first + i));
        b->setAutoDefault(false);
        buttons_[static_cast<std::size_t>(i)] = named[static_cast<std::size_t>(i)] = b;
        row->addWidget(b);
    }
    connect(buttons_[0], &QPushButton::clicked, this, [this] { apply(false); });
    connect(buttons_[1], &QPushButton::clicked, this, [this] { apply(true); });
    connect(buttons_[2], &QPushButton::clicked, this, [this] { Discard(); });
    EscapeClicks(*this, *buttons_[2]);
    connect(buttons_[3], &QPushButton::clicked, this, [this] { ShowHelpContext(helpContext_); });
    connect(buttons_[4], &QPushButton::clicked, this, [this] { setDefault(); });

    foot_ = new QLabel(this);
    foot_->setObjectName("LB_Reason");
    auto* all = new QVBoxLayout(this);
    if (above) all->addWidget(above);
    all->addWidget(tabs);
    all->addWidget(foot_);
    all->addLayout(row);

    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, foot_, &QLabel::clear);
    }
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w)) w->installEventFilter(this);
}

void OptionDialogBase::load() {
    if (frame_.IsNewGraph) initFromDefaults();
    else getFromGraph();
    mirror();
    Button(4)->setEnabled(frame_.SetDefaultEnabled());
    // Its size first, which it would otherwise take only when shown, after it has been placed.
    if (!isVisible()) adjustSize();
    if (parentWidget()) CenterMDIForm(*parentWidget(), *this);
    KeepInsideSpace(*this);
}

void OptionDialogBase::SetLeaveRule(QLineEdit* box, LeaveRule rule) { rules_[box] = std::move(rule); }

QString OptionDialogBase::FootLine() const { return foot_->text(); }

// The rule of the box the focus leaves; false when it refused the text.
bool OptionDialogBase::leave(QLineEdit* box) {
    const auto found = rules_.find(box);
    if (found == rules_.end()) return true;
    collect();
    const BoxLeave result = found->second(FromQt(box->text()), oldText_);
    mirror();
    box->setText(ToQt(result.Text));
    if (result.DataChanged) frame_.DataChanged = true;
    if (result.Beep) ui().Beep();
    foot_->setText(ToQt(result.Reason));
    return !result.Refused;
}

// Apply and OK are pressed with the focus still in a box: its rule runs first.
bool OptionDialogBase::leavePending() {
    if (!focused_) return true;
    const bool accepted = leave(focused_);
    oldText_ = FromQt(focused_->text());
    return accepted;
}

bool OptionDialogBase::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        focused_ = box;
        oldText_ = FromQt(box->text());
    } else if (box && event->type() == QEvent::FocusOut && box == focused_) {
        focused_ = nullptr;
        leave(box);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (enterMovesFocus_) focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OptionDialogBase::changeEvent(QEvent* event) {
    if (disablesToolbar_ && event->type() == QEvent::ActivationChange && isActiveWindow())
        MainShell().EnableToolbar(false);
    QDialog::changeEvent(event);
}

void OptionDialogBase::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        Discard();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;  // Enter never applies
    QDialog::keyPressEvent(event);
}

void OptionDialogBase::closeEvent(QCloseEvent* event) {
    event->accept();
    Discard();
}

// The window goes: hidden at once, deleted after the running event (a redraw during Apply can
// close graph windows, and with them this one).
void OptionDialogBase::leaveWindow() {
    UnloadParamList();
    // The focus goes back to the main window, whose active child then shows its toolbar again.
    QWidget* back = isActiveWindow() && parentWidget() ? parentWidget()->window() : nullptr;
    hide();
    if (back) back->activateWindow();
    SyncGallery();
    deleteLater();
}

void OptionDialogBase::Discard() {
    CancelOptionDialog();
    leaveWindow();
}

void OptionDialogBase::apply(bool ok) {
    runApply(ok, [this] { return applyForm(); });
}

void OptionDialogBase::runApply(bool ok, const std::function<bool()>& step) {
    if (!leavePending()) return;
    collect();
    applying_ = true;
    const bool applied = step();
    applying_ = false;
    if (!applied) return;
    if (ok) {
        const int id = frame_.GraphStateID;
        leaveWindow();
        if (okFocusesGraph_ && id > 0) FocusGraphWindow(id);
        return;
    }
    // A graph the redraw refused is gone: the entries stay as typed.
    if (frame_.HoldsGraph()) getFromGraph();
    mirror();
    Button(4)->setEnabled(frame_.SetDefaultEnabled());
}

void OptionDialogBase::ShowSymbolGroups() {
    const std::string mode = GraphMode();
    frmSymbolGroups::ShowModal(this);
    GraphMode() = mode;
}

void OptionDialogBase::ShowLines() {
    if (frame_.HoldsGraph()) frmCurveForm::ShowModal(frame_.GraphStateID, this);
}

void OptionDialogBase::setDefault() { storeDefault(); }

bool OptionDialogBase::storeDefault() { return OptionDefaults().SetOptionDefault(frame_, defaultIndex()); }

void OptionDialogBase::ShowReason(const std::string& reason) { foot_->setText(ToQt(reason)); }

void OptionDialogManager::Close() {
    // A dialog whose own redraw closed its graph window stays open with the user's entries.
    if (window_ && window_->Applying()) return;
    if (window_) window_->Discard();
    window_ = nullptr;
}

void OptionDialogManager::Open(int graphStateID) {
    window_ = make_(graphStateID, ProgramMainWindow());
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    window_->show();
    SyncGallery();
}

void RegisterOptionDialog(const std::string& form, OptionDialogManager::Factory make) {
    OptionDialogs().Register(form, std::make_unique<OptionDialogManager>(std::move(make)));
}

void SyncGallery() { MainShell().EnableGallery(!OptionDialogs().AnyLoaded()); }

}  // namespace tembrel
