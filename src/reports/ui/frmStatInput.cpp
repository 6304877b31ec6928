/*
 * Runs one dialog for two reports, told apart by the caption that Show() hands to the form. The
 * form then decides on the help topic and on whether the box for saving averages is shown, and
 * mirror() puts this on the screen. Input goes to form_ through the handlers, and the parameter
 * text is read once more before a report or a change of defaults. OK and Cancel both end in
 * cancel(), which hides the window so that it can be shown again under either caption.
 */
#include "reports/ui/frmStatInput.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "chemistry/ParameterPickers.h"
#include "chemistry/ui/ParameterDragDrop.h"
#include "chemistry/ui/ParameterPickerFillers.h"
#include "chemistry/ui/frmParamList.h"
#include "database/ProgramMode.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/QtText.h"
#include "records/TextWindows.h"
#include "window/ShellLink.h"
#include "window/ui/HelpWindow.h"
#include "window/ui/WindowCentering.h"

namespace tembrel {
namespace {

// The same window serves both captions, so there is never one dialog for each. The pointer becomes
// null when the window is destroyed, and the next Show() builds another.
QPointer<frmStatInput>& instance() {
    static QPointer<frmStatInput> window;
    return window;
}

// Null if the dialog has no QMdiSubWindow as its direct parent, a case its callers provide for.
QMdiSubWindow* frameOf(QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }

}  // namespace

frmStatInput* frmStatInput::Show(QMdiArea& area, const char* caption) {
    QPointer<frmStatInput>& window = instance();
    const bool loading = !window;
    if (loading) {
        window = new frmStatInput(area);
        AddFixedDialog(area, *window);
    }
    // The form must know the caption before mirror(), which asks it for the help topic and the
    // append box. This runs at each Show(), because the hidden window may have served the other
    // report last.
    window->form_.SetCaption(caption);
    window->setWindowTitle(caption);
    window->mirror();
    if (QMdiSubWindow* sub = frameOf(window)) {
        // The frame gets the caption too, so a window that is used again does not keep the old
        // title.
        sub->setWindowTitle(caption);
        ShowFixedDialog(*sub, loading);
    }
    // The focus arrives in the event filter as FocusIn, so the form is told that the parameters
    // are being edited.
    window->TB_ParString->setFocus();
    return window;
}

frmStatInput* frmStatInput::Loaded() { return instance(); }

// There is no mirror() and no title here, unlike in the other dialogs: both depend on the caption,
// which Show() supplies straight after construction.
frmStatInput::frmStatInput(QMdiArea& area) : area_(area) {
    setObjectName("frmStatInput");
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    connectControls();
    connect(&area_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* sub) {
        if (sub && sub->widget() == this) MainShell().EnableToolbar(false);
    });
}

void frmStatInput::build() {
    TB_ParString = new QPlainTextEdit;
    TB_ParString->setObjectName("TB_ParString");
    TB_ParString->setMinimumHeight(TB_ParString->fontMetrics().lineSpacing() * 4);
    TB_ParString->installEventFilter(this);
    CMD_Params = new QPushButton("&P");
    CMD_Params->setObjectName("CMD_Params");
    CMD_Params->setFixedWidth(CMD_Params->fontMetrics().horizontalAdvance("P") * 3);
    Unit_Combo = new QComboBox;
    Unit_Combo->setObjectName("Unit_Combo");
    Fillcombo(*Unit_Combo, combo::Units);
    OPT_Option[0] = new QRadioButton("&All active records");
    OPT_Option[1] = new QRadioButton("&Selected records only ");
    for (std::size_t i = 0; i < 2; ++i) OPT_Option[i]->setObjectName(QString("OPT_Option%1").arg(i));
    OPT_Option[0]->setChecked(true);
    CB_AppendRecord = new QCheckBox("Sa&ve average values as record ");
    CB_AppendRecord->setObjectName("CB_AppendRecord");
    Exitstat[0] = new QPushButton("OK");
    Exitstat[1] = new QPushButton("Cancel");
    Exitstat[3] = new QPushButton("Set Default");
    // Element 2 of the array stays null, so the used indexes are listed; a loop over the whole
    // array would dereference that null pointer.
    for (std::size_t i : {0u, 1u, 3u}) Exitstat[i]->setObjectName(QString("Exitstat%1").arg(i));
    EscapeClicks(*this, *Exitstat[1]);
    BT_Help = new QPushButton("Help");
    BT_Help->setObjectName("BT_Help");

    auto* parameters = new QHBoxLayout;
    parameters->addWidget(TB_ParString, 1);
    parameters->addWidget(CMD_Params, 0, Qt::AlignTop);
    auto* records = new QGroupBox;
    auto* recordsLayout = new QVBoxLayout(records);
    recordsLayout->addWidget(OPT_Option[0]);
    recordsLayout->addWidget(OPT_Option[1]);
    auto* unit = new QHBoxLayout;
    unit->addWidget(new QLabel("Unit:"));
    unit->addWidget(Unit_Combo, 1);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Exitstat[0], Exitstat[1], Exitstat[3], BT_Help}) buttons->addWidget(b);
    buttons->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(new QLabel("Parameters:"));
    left->addLayout(parameters, 1);
    left->addLayout(unit);
    left->addWidget(records);
    left->addWidget(CB_AppendRecord);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);
}

void frmStatInput::connectControls() {
    // Keeps the form's text and the OK button in step with each edit. While mirror() writes the
    // text it does nothing, as mirror() sets the button itself.
    connect(TB_ParString, &QPlainTextEdit::textChanged, this, [this] {
        if (mirroring_) return;
        form_.Parameters.Text = FromQt(TB_ParString->toPlainText());
        Exitstat[0]->setEnabled(form_.Parameters.OkEnabled());
    });
    connect(Unit_Combo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!mirroring_) form_.UnitIndex = index;
    });
    // The two buttons exclude each other, so this one reports both choices: true for the selected
    // records, false when the user goes back to all active ones.
    connect(OPT_Option[1], &QRadioButton::toggled, this, [this](bool on) { form_.SelectedOnly = on; });
    connect(CB_AppendRecord, &QCheckBox::toggled, this, [this](bool on) { form_.AppendRecord = on; });
    connect(CMD_Params, &QPushButton::clicked, this, [] { ShowfrmParamList(param_list::Measured); });
    connect(Exitstat[0], &QPushButton::clicked, this, &frmStatInput::ok);
    connect(Exitstat[1], &QPushButton::clicked, this, &frmStatInput::cancel);
    connect(Exitstat[3], &QPushButton::clicked, this, &frmStatInput::setDefault);
    // The topic is asked for at the click, not when connecting, since the caption can change
    // during the life of the window.
    connect(BT_Help, &QPushButton::clicked, this, [this] { ShowHelpContext(form_.HelpContext()); });
    AcceptParameterDrops(*TB_ParString, drop_target::ParameterList,
                         [this] { form_.Parameters.Text = FromQt(TB_ParString->toPlainText()); });
}

bool frmStatInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TB_ParString && event->type() == QEvent::FocusIn) form_.Parameters.Focus();
    if (watched == TB_ParString && event->type() == QEvent::FocusOut) {
        // The text is taken over before Leave(), so the form works on the latest contents;
        // mirror() then shows what it made of them.
        form_.Parameters.Text = FromQt(TB_ParString->toPlainText());
        form_.Parameters.Leave();
        mirror();
    }
    return QWidget::eventFilter(watched, event);
}

// Writes the parameter text and what follows from the form's state. The unit, the choice of
// records and the append mark are not written here: they travel from the widgets to the form only.
void frmStatInput::mirror() {
    mirroring_ = true;
    const QString text = ToQt(form_.Parameters.Text);
    if (TB_ParString->toPlainText() != text) TB_ParString->setPlainText(text);
    Exitstat[0]->setEnabled(form_.Parameters.OkEnabled());
    CB_AppendRecord->setVisible(form_.AppendRecordShown());
    SetHelpContextID(*this, form_.HelpContext());
    mirroring_ = false;
}

void frmStatInput::ok() {
    form_.Parameters.Text = FromQt(TB_ParString->toPlainText());
    {
        const GraphModeScope reporting("S");
        // A result of 0 means that there is no text window to write to; the report is then left
        // out, but the dialog is hidden all the same.
        if (const int window = NewTextScreen(); window != 0) form_.Ok(window, MainShell().ReportPath());
    }
    cancel();
}

// Hides rather than closes, because closing would destroy the widget and the form's entries under
// WA_DeleteOnClose.
void frmStatInput::cancel() {
    UnloadParamList();
    if (QMdiSubWindow* sub = frameOf(this)) sub->hide();
    else hide();
}

void frmStatInput::setDefault() {
    // The defaults come from the form, so the text in the box must be in it before SetDefault();
    // writing them out comes last.
    form_.Parameters.Text = FromQt(TB_ParString->toPlainText());
    form_.SetDefault();
    MainShell().WriteNumdefaults();
}

}  // namespace tembrel
