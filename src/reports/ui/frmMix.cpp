/*
 * Runs the one mixing dialog and passes data between its widgets and form_. Handlers and the event
 * filter store input in form_; mirror() writes the whole form back and shows the group box of the
 * chosen mode, with mirroring_ holding off the handlers that would take this for input. The sample
 * lists are attached once, while the window is built. OK runs the form and hides the window, so
 * its entries survive, whereas Close really closes it and the next Show() starts with a new form.
 */
#include "reports/ui/frmMix.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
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

constexpr int MixHelpContext = 82;

// Null before the first Show() and again once the window has been destroyed, which happens after
// Close because of WA_DeleteOnClose.
QPointer<frmMix>& instance() {
    static QPointer<frmMix> window;
    return window;
}

// Null when the dialog is not directly inside a sub window; ok() and closeDialog() then act on the
// widget itself.
QMdiSubWindow* frameOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

// A narrow box for a number, as wide as the text "0.0000" twice in its own font. It has no parent
// yet; the layouts in build() give it one, and with it an owner.
QLineEdit* numberEdit(const char* name) {
    auto* box = new QLineEdit;
    box->setObjectName(name);
    box->setMaximumWidth(box->fontMetrics().horizontalAdvance("0.0000") * 2);
    return box;
}

}  // namespace

frmMix* frmMix::Show(QMdiArea& area) {
    QPointer<frmMix>& window = instance();
    const bool loading = !window;
    if (loading) {
        window = new frmMix(area);
        AddFixedDialog(area, *window);
    }
    // A dialog hidden by OK comes back here as it was left; loading tells ShowFixedDialog()
    // whether the window is new.
    if (QMdiSubWindow* sub = frameOf(window)) {
        ShowFixedDialog(*sub, loading);
    }
    return window;
}

frmMix* frmMix::Loaded() { return instance(); }

frmMix::frmMix(QMdiArea& area) : area_(area) {
    setObjectName("frmMix");
    setWindowTitle("Mix samples...");
    setAttribute(Qt::WA_DeleteOnClose);
    // build() comes before connectControls() because connect() needs the widgets, and because
    // index changes caused by attaching the lists then reach no handler. mirror() at the end puts
    // the form's starting values into the boxes.
    build();
    connectControls();
    SetHelpContextID(*this, MixHelpContext);
    connect(&area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (sub && sub->widget() == this) MainShell().EnableToolbar(false);
    });
    mirror();
}

void frmMix::build() {
    Solution1 = new QComboBox;
    Solution2 = new QComboBox;
    Opt_Solution = new QComboBox;
    Solution1->setObjectName("Solution1");
    Solution2->setObjectName("Solution2");
    Opt_Solution->setObjectName("Opt_Solution");
    // The boxes share the record list's model, so later changes of its lines show up without a new
    // call.
    for (QComboBox* box : {Solution1, Solution2, Opt_Solution}) {
        ShowRecordListLines(*box);
    }
    OB_Optimize[0] = new QRadioButton("Simple Mixing");
    OB_Optimize[1] = new QRadioButton("Optimize");
    for (std::size_t i = 0; i < 2; ++i) OB_Optimize[i]->setObjectName(QString("OB_Optimize%1").arg(i));
    BegSol1 = numberEdit("BegSol1");
    EndSol1 = numberEdit("EndSol1");
    Steps = numberEdit("Steps");
    for (QLineEdit* box : {BegSol1, EndSol1, Steps}) box->installEventFilter(this);
    TB_ParString = new QPlainTextEdit;
    TB_ParString->setObjectName("TB_ParString");
    TB_ParString->setMaximumHeight(TB_ParString->fontMetrics().lineSpacing() * 3);
    TB_ParString->installEventFilter(this);
    CMD_Params = new QPushButton("P");
    CMD_Params->setObjectName("CMD_Params");
    CMD_Params->setFixedWidth(CMD_Params->fontMetrics().horizontalAdvance("P") * 3);
    CB_Save = new QCheckBox("&Append calculated solutions to database");
    CB_Save->setObjectName("CB_Save");
    ok_button = new QPushButton("&OK");
    Cancel_Buttom = new QPushButton("&Close");
    Command1 = new QPushButton("&Help");
    cmd_setdefault = new QPushButton("Set &Default");
    ok_button->setObjectName("ok_button");
    Cancel_Buttom->setObjectName("Cancel_Buttom");
    EscapeClicks(*this, *Cancel_Buttom);
    Command1->setObjectName("Command1");
    cmd_setdefault->setObjectName("cmd_setdefault");

    // The index of a group box matches that of its radio button, 0 for simple mixing and 1 for
    // optimizing; mirror() relies on this when it shows one and hides the other.
    Fr_Opt[0] = new QGroupBox("Simple Mixing");
    auto* simple = new QGridLayout(Fr_Opt[0]);
    simple->addWidget(new QLabel("Add"), 0, 0);
    simple->addWidget(BegSol1, 0, 1);
    simple->addWidget(new QLabel("to"), 0, 2);
    simple->addWidget(EndSol1, 0, 3);
    simple->addWidget(new QLabel("parts of solution 1 to solution 2"), 0, 4);
    simple->addWidget(new QLabel("Number of steps:"), 1, 0, 1, 3);
    simple->addWidget(Steps, 1, 3);
    Fr_Opt[1] = new QGroupBox("Optimize");
    auto* optimize = new QVBoxLayout(Fr_Opt[1]);
    auto* explanation =
        new QLabel("Calculate the mixing proportions of solutions 1 and 2 that matches best the sample below");
    explanation->setWordWrap(true);
    optimize->addWidget(explanation);
    optimize->addWidget(Opt_Solution);

    auto* samples = new QGridLayout;
    samples->addWidget(new QLabel("Mix:"), 0, 0);
    samples->addWidget(Solution1, 0, 1);
    samples->addWidget(new QLabel("with:"), 1, 0);
    samples->addWidget(Solution2, 1, 1);
    auto* modes = new QHBoxLayout;
    modes->addWidget(OB_Optimize[0]);
    modes->addWidget(OB_Optimize[1]);
    modes->addStretch(1);
    auto* parameters = new QHBoxLayout;
    parameters->addWidget(TB_ParString, 1);
    parameters->addWidget(CMD_Params, 0, Qt::AlignTop);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {ok_button, Cancel_Buttom, Command1, cmd_setdefault}) buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(samples);
    layout->addLayout(modes);
    layout->addWidget(Fr_Opt[0]);
    layout->addWidget(Fr_Opt[1]);
    layout->addWidget(new QLabel("Parameters:"));
    layout->addLayout(parameters);
    layout->addWidget(CB_Save);
    layout->addLayout(buttons);
}

void frmMix::connectControls() {
    const auto line = [this](QComboBox* box, int MixForm::*field) {
        connect(box, &QComboBox::currentIndexChanged, this, [this, field](int index) {
            if (!mirroring_) form_.*field = index + 1;
        });
    };
    line(Solution1, &MixForm::Solution1Line);
    line(Solution2, &MixForm::Solution2Line);
    line(Opt_Solution, &MixForm::ObservedLine);
    // One connection serves both buttons: they exclude each other, so choosing "Simple Mixing"
    // switches this one off and arrives here as false. The mirror() call then swaps the group
    // boxes.
    connect(OB_Optimize[1], &QRadioButton::toggled, this, [this](bool on) {
        // mirror() checks the buttons itself; without this test it would be called again from
        // within its own run.
        if (mirroring_) return;
        form_.SetOptimize(on);
        mirror();
    });
    for (QLineEdit* box : {BegSol1, EndSol1, Steps}) {
        // boxOf() cannot return null here, because box is one of the three it knows. textEdited
        // stays silent on setText(), so no mirroring_ test is needed.
        connect(box, &QLineEdit::textEdited, this,
                [this, box](const QString& text) { boxOf(box)->Text = FromQt(text); });
        connect(box, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    }
    // Follows each change of the text so that OK is enabled or disabled while the user is still
    // typing, not just when the focus leaves.
    connect(TB_ParString, &QPlainTextEdit::textChanged, this, [this] {
        if (mirroring_) return;
        form_.Parameters.Text = FromQt(TB_ParString->toPlainText());
        ok_button->setEnabled(form_.OkEnabled());
    });
    connect(CB_Save, &QCheckBox::toggled, this, [this](bool on) {
        if (!mirroring_) form_.Save = on;
    });
    connect(CMD_Params, &QPushButton::clicked, this, [] { ShowfrmParamList(param_list::Measured); });
    connect(ok_button, &QPushButton::clicked, this, &frmMix::ok);
    connect(Cancel_Buttom, &QPushButton::clicked, this, &frmMix::closeDialog);
    connect(Command1, &QPushButton::clicked, this, [] { ShowHelpContext(MixHelpContext); });
    connect(cmd_setdefault, &QPushButton::clicked, this, [this] {
        form_.SetDefault();
        MainShell().WriteNumdefaults();
    });
    AcceptParameterDrops(*TB_ParString, drop_target::ParameterList, [this] {
        form_.Parameters.Text = FromQt(TB_ParString->toPlainText());
        mirror();
    });
}

// Finds the form's number that belongs to a line edit, null for any other object. The event filter
// uses that null to skip the parameter box.
NumberBox* frmMix::boxOf(QObject* watched) {
    if (watched == BegSol1) return &form_.BegSol1;
    if (watched == EndSol1) return &form_.EndSol1;
    if (watched == Steps) return &form_.Steps;
    return nullptr;
}

// Focus changes drive the form: it hears when a box is entered, and on leaving it applies the rule
// for that box before mirror() shows the result. Events are not consumed, so the base class gets
// each one.
bool frmMix::eventFilter(QObject* watched, QEvent* event) {
    const bool in = event->type() == QEvent::FocusIn, out = event->type() == QEvent::FocusOut;
    if (watched == TB_ParString && in) form_.Parameters.Focus();
    if (watched == TB_ParString && out) {
        form_.Parameters.Leave();
        mirror();
    }
    if (NumberBox* box = boxOf(watched); box && in) box->Focus();
    if (NumberBox* box = boxOf(watched); box && out) {
        // The step count has a rule of its own; the two part numbers share LeaveFraction().
        // Comparing addresses is enough, as boxOf() returns pointers to the members of form_.
        if (box == &form_.Steps) form_.LeaveSteps();
        else form_.LeaveFraction(*box);
        mirror();
    }
    return QWidget::eventFilter(watched, event);
}

// The whole form is written, not just the changed value, since one input can alter several
// widgets, as the mode does. The flag must be set before the first setter and cleared after the
// last, because the signals arrive during these calls.
void frmMix::mirror() {
    mirroring_ = true;
    // A line of 0 becomes index -1, which leaves the box without a choice.
    Solution1->setCurrentIndex(form_.Solution1Line - 1);
    Solution2->setCurrentIndex(form_.Solution2Line - 1);
    Opt_Solution->setCurrentIndex(form_.ObservedLine - 1);
    // The wanted button is checked rather than the other one unchecked: Qt does not let the
    // checked button of an exclusive pair be switched off directly.
    OB_Optimize[form_.Optimize ? 1 : 0]->setChecked(true);
    Fr_Opt[0]->setVisible(!form_.Optimize);
    Fr_Opt[1]->setVisible(form_.Optimize);
    BegSol1->setText(ToQt(form_.BegSol1.Text));
    EndSol1->setText(ToQt(form_.EndSol1.Text));
    Steps->setText(ToQt(form_.Steps.Text));
    const QString text = ToQt(form_.Parameters.Text);
    // Writing equal text again would move the cursor to the start and lose the undo history while
    // the user is at work in the box.
    if (TB_ParString->toPlainText() != text) TB_ParString->setPlainText(text);
    CB_Save->setChecked(form_.Save);
    ok_button->setEnabled(form_.OkEnabled());
    mirroring_ = false;
}

void frmMix::ok() {
    // Text and lines are read from the widgets once more, so the form runs on what the user sees.
    // With the second line chosen in Solution1, index 1 gives Solution1Line 2.
    form_.Parameters.Text = FromQt(TB_ParString->toPlainText());
    form_.Solution1Line = Solution1->currentIndex() + 1;
    form_.Solution2Line = Solution2->currentIndex() + 1;
    form_.ObservedLine = Opt_Solution->currentIndex() + 1;
    form_.Ok(MainShell().ReportPath());
    // Reached whatever Ok() does: the parameter list goes and the dialog hides in each case. The
    // entries stay in form_ for the next Show().
    UnloadParamList();
    if (QMdiSubWindow* sub = frameOf(this)) sub->hide();
    else hide();
}

// Closing, unlike the hiding in ok(), destroys the dialog through WA_DeleteOnClose. Entries that
// were not stored as defaults are lost with form_.
void frmMix::closeDialog() {
    UnloadParamList();
    if (QMdiSubWindow* sub = frameOf(this)) sub->close();
    else QWidget::close();
}

}  // namespace tembrel
