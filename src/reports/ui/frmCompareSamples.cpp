/*
 * Runs the one comparison dialog and carries data both ways between its widgets and form_. Signal
 * handlers and the event filter bring the user's input into form_, and mirror() writes form_ back
 * to the widgets; mirroring_ is set meanwhile so that the handlers for the sample and the
 * parameters ignore those writes. Show() builds the window when there is none and activates it
 * before it appears. A successful OK, like Cancel, hides the window without closing it, so form_
 * keeps its contents for the next Show().
 */
#include "reports/ui/frmCompareSamples.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "chemistry/ParameterPickers.h"
#include "chemistry/ui/ParameterDragDrop.h"
#include "chemistry/ui/frmParamList.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/QtText.h"
#include "reports/ui/SampleListModel.h"
#include "window/ShellLink.h"
#include "window/ui/HelpWindow.h"
#include "window/ui/WindowCentering.h"

namespace tembrel {
namespace {

constexpr int CompareHelpContext = 81;

// A QPointer turns null by itself when the window is destroyed, so Show() can tell that it must
// build a new one and Loaded() never returns a dangling pointer.
QPointer<frmCompareSamples>& instance() {
    static QPointer<frmCompareSamples> window;
    return window;
}

// The sub window around the dialog, or null when the direct parent is no QMdiSubWindow; callers
// must test it.
QMdiSubWindow* frameOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

}  // namespace

frmCompareSamples* frmCompareSamples::Show(QMdiArea& area) {
    QPointer<frmCompareSamples>& window = instance();
    const bool loading = !window;
    if (loading) {
        window = new frmCompareSamples(area);
        AddFixedDialog(area, *window);
    }
    // Runs at each Show(), not just the first, so a dialog that was merely hidden takes up the
    // record list again before it is seen.
    window->activate();
    if (QMdiSubWindow* sub = frameOf(window)) {
        ShowFixedDialog(*sub, loading);
    }
    return window;
}

frmCompareSamples* frmCompareSamples::Loaded() { return instance(); }

frmCompareSamples::frmCompareSamples(QMdiArea& area) : area_(area) {
    setObjectName("frmCompareSamples");
    setWindowTitle("Compare Sample...");
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    connectControls();
    SetHelpContextID(*this, CompareHelpContext);
    // The signal also comes with null when no sub window is active, hence the test. With this as
    // context the connection ends with the dialog, while area_ lives on.
    connect(&area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (sub && sub->widget() == this) MainShell().EnableToolbar(false);
    });
    // The sample box has no model from the record list yet, so no line can be chosen here; Show()
    // goes on to activate(), which fills the box and mirrors again.
    mirror();
}

void frmCompareSamples::build() {
    Sample_Combo = new QComboBox;
    Sample_Combo->setObjectName("Sample_Combo");
    TB_ParString = new QPlainTextEdit;
    TB_ParString->setObjectName("TB_ParString");
    TB_ParString->setMaximumHeight(TB_ParString->fontMetrics().lineSpacing() * 3);
    TB_ParString->installEventFilter(this);
    CMD_Params = new QPushButton("&P");
    CMD_Params->setObjectName("CMD_Params");
    CMD_Params->setFixedWidth(CMD_Params->fontMetrics().horizontalAdvance("P") * 3);
    CB_Select = new QCheckBox("Select records with correlation coefficient r  >");
    CB_Select->setObjectName("CB_Select");
    TB_Select = new QLineEdit;
    TB_Select->setObjectName("TB_Select");
    TB_Select->setMaximumWidth(TB_Select->fontMetrics().horizontalAdvance("0.0000") * 2);
    TB_Select->installEventFilter(this);
    const char* captions[] = {"&OK", "&Cancel", "&Help", "&Set Default"};
    for (std::size_t i = 0; i < ExitCompare.size(); ++i) {
        ExitCompare[i] = new QPushButton(captions[i]);
        ExitCompare[i]->setObjectName(QString("ExitCompare%1").arg(i));
    }
    EscapeClicks(*this, *ExitCompare[1]);

    auto* parameters = new QHBoxLayout;
    parameters->addWidget(TB_ParString, 1);
    parameters->addWidget(CMD_Params, 0, Qt::AlignTop);
    auto* select = new QHBoxLayout;
    select->addWidget(CB_Select);
    select->addWidget(TB_Select);
    select->addStretch(1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : ExitCompare) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Compare this sample to all active records:"));
    layout->addWidget(Sample_Combo);
    layout->addWidget(new QLabel("Use these parameters for comparison:"));
    layout->addLayout(parameters);
    layout->addLayout(select);
    layout->addLayout(buttons);
}

void frmCompareSamples::connectControls() {
    // The box counts from 0 and the form from 1: the third line has index 2 and gives SampleLine
    // 3. No choice is index -1 and gives 0.
    connect(Sample_Combo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!mirroring_) form_.SampleLine = index + 1;
    });
    connect(TB_ParString, &QPlainTextEdit::textChanged, this, [this] {
        if (!mirroring_) form_.Parameters.Text = FromQt(TB_ParString->toPlainText());
    });
    // Needs no mirroring_ test: mirror() checks the box from form_.Select, so the handler writes
    // back the value that is already there.
    connect(CB_Select, &QCheckBox::toggled, this, [this](bool on) {
        form_.Select = on;
        TB_Select->setEnabled(form_.LimitEnabled());
    });
    // textEdited reports typing but not setText(), so mirror() cannot come back through here.
    connect(TB_Select, &QLineEdit::textEdited, this, [this](const QString& text) { form_.Limit.Text = FromQt(text); });
    // Moving the focus on makes the box lose it, and the event filter then runs LeaveLimit() as if
    // the user had tabbed away.
    connect(TB_Select, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    connect(CMD_Params, &QPushButton::clicked, this, [] { ShowfrmParamList(param_list::Measured); });
    connect(ExitCompare[0], &QPushButton::clicked, this, &frmCompareSamples::ok);
    connect(ExitCompare[1], &QPushButton::clicked, this, &frmCompareSamples::cancel);
    connect(ExitCompare[2], &QPushButton::clicked, this, [] { ShowHelpContext(CompareHelpContext); });
    connect(ExitCompare[3], &QPushButton::clicked, this, [this] {
        form_.SetDefault();
        MainShell().WriteNumdefaults();
    });
    AcceptParameterDrops(*TB_ParString, drop_target::ParameterList,
                         [this] { form_.Parameters.Text = FromQt(TB_ParString->toPlainText()); });
}

// Tells the form when its boxes gain and lose the focus, and shows the form's state again after a
// loss. It only watches: the event goes on to the base class, so the widgets still handle it
// themselves.
bool frmCompareSamples::eventFilter(QObject* watched, QEvent* event) {
    const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
    if (watched == TB_ParString && in) form_.Parameters.Focus();
    if (watched == TB_ParString && out) {
        form_.Parameters.Leave();
        mirror();
    }
    if (watched == TB_Select && in) form_.Limit.Focus();
    if (watched == TB_Select && out) {
        form_.LeaveLimit();
        mirror();
    }
    return QWidget::eventFilter(watched, event);
}

void frmCompareSamples::activate() {
    // The lines must be in the box before mirror(), since setCurrentIndex() can choose only a line
    // that exists.
    ShowRecordListLines(*Sample_Combo);
    form_.Activate();
    mirror();
}

void frmCompareSamples::mirror() {
    mirroring_ = true;
    Sample_Combo->setCurrentIndex(form_.SampleLine - 1);
    const QString text = ToQt(form_.Parameters.Text);
    // Equal text is left alone because setPlainText() would put the cursor back to the start and
    // clear the undo history.
    if (TB_ParString->toPlainText() != text) TB_ParString->setPlainText(text);
    CB_Select->setChecked(form_.Select);
    TB_Select->setText(ToQt(form_.Limit.Text));
    // Set here as well as in the toggled handler, which does not run when the check mark stays as
    // it was.
    TB_Select->setEnabled(form_.LimitEnabled());
    mirroring_ = false;
}

void frmCompareSamples::ok() {
    form_.Parameters.Text = FromQt(TB_ParString->toPlainText());
    form_.SampleLine = Sample_Combo->currentIndex() + 1;
    // When the form refuses, the dialog stays open with its entries so that the user can correct
    // them.
    if (!form_.Ok(MainShell().ReportPath())) return;
    cancel();
}

// Also the way out of a successful OK. Hiding instead of closing matters: with WA_DeleteOnClose a
// close would destroy the widget and form_ with it.
void frmCompareSamples::cancel() {
    UnloadParamList();
    if (QMdiSubWindow* sub = frameOf(this)) sub->hide();
    else hide();
}

}  // namespace tembrel
