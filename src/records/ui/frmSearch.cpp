/*
 * Lets the user compose a search by keeping a SearchForm and the dialog's controls in step. A
 * change in a control is written into form_, a method of the form works out the consequences where
 * there are some, and mirror() then writes the form's state back to the controls. mirroring_ is up
 * during that write, so the controls' own change signals do not start the cycle again. One dialog
 * exists at a time; closing it deletes it together with its form, so the next Show starts with
 * fresh criteria.
 */
#include "records/ui/frmSearch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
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
#include "chemistry/ui/ParameterPickerFillers.h"
#include "chemistry/ui/frmParamList.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/QtText.h"
#include "window/ShellLink.h"
#include "window/ui/HelpWindow.h"
#include "window/ui/WindowCentering.h"

namespace tembrel {
namespace {

constexpr int SearchHelpContext = 23;

// The guarded pointer turns null by itself when the closed dialog is deleted, which is how Show
// knows that it must build a new one.
QPointer<frmSearch>& instance() {
    static QPointer<frmSearch> window;
    return window;
}

// The criteria as the box shows them: one line a paragraph.
QString shownCriteria(const std::string& criteria) {
    QString text = ToQt(criteria);
    // The edit box returns its paragraphs separated by "\n" alone. Without this step mirror()
    // would find a difference in criteria with "\r\n" although the text is the same, and would
    // reset the box and its cursor.
    text.replace("\r\n", "\n");
    return text;
}

// Setting the text of a line edit moves its cursor to the end even if nothing changed. Since
// mirror() runs after each change in the value box, leaving equal text alone lets the user type in
// the middle of a word.
void setText(QLineEdit& box, const std::string& text) {
    const QString shown = ToQt(text);
    if (box.text() != shown) box.setText(shown);
}

}  // namespace

frmSearch* frmSearch::Show(QMdiArea& area) {
    QPointer<frmSearch>& window = instance();
    if (!window) {
        window = new frmSearch();
        AddFixedDialog(area, *window);
    }
    // The parent is the sub-window that frames the dialog. Showing and activating it on each call
    // also brings back a dialog that was already open behind others.
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (sub) {
        sub->show();
        area.setActiveSubWindow(sub);
    }
    return window;
}

frmSearch* frmSearch::Loaded() { return instance(); }

// The controls are filled before they are connected, so the indexes and the checked button set in
// build() do not reach form_. mirror() then shows the form's own starting values in place of
// those.
frmSearch::frmSearch() {
    setObjectName("frmSearch");
    setWindowTitle("Search Records...");
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    connectControls();
    mirror();
    SetHelpContextID(*this, SearchHelpContext);
}

void frmSearch::build() {
    auto named = [](QWidget* w, const char* name) {
        w->setObjectName(name);
        return w;
    };
    CB_Logical = new QComboBox;
    CB_Logical->addItems({"", "AND", "OR"});
    named(CB_Logical, "CB_Logical");
    TB_Fieldname = new QLineEdit;
    named(TB_Fieldname, "TB_Fieldname");
    CMD_Params = new QPushButton("P");
    named(CMD_Params, "CMD_Params");
    CMD_Params->setFixedWidth(CMD_Params->fontMetrics().horizontalAdvance("P") * 3);
    CB_Operator = new QComboBox;
    named(CB_Operator, "CB_Operator");
    Fillcombo(*CB_Operator, combo::Operators);
    TB_Value = new QLineEdit;
    named(TB_Value, "TB_Value");
    Unit_Combo = new QComboBox;
    named(Unit_Combo, "Unit_Combo");
    Fillcombo(*Unit_Combo, combo::Units);
    Unit_Combo->setCurrentIndex(-1);
    OnePerSite = new QCheckBox("Select representative samples only");
    named(OnePerSite, "OnePerSite");
    CMD_Add = new QPushButton("Add to Criteria");
    named(CMD_Add, "CMD_Add");

    auto* criterion = new QGroupBox("Set Search Criterion");
    auto* grid = new QGridLayout(criterion);
    grid->setHorizontalSpacing(4);
    grid->addWidget(new QLabel("Logical"), 0, 0);
    grid->addWidget(new QLabel("Fieldname"), 0, 1, 1, 2);
    grid->addWidget(new QLabel("Operator"), 0, 3);
    grid->addWidget(new QLabel("Value"), 0, 4);
    grid->addWidget(new QLabel("Units"), 0, 5);
    grid->addWidget(CB_Logical, 1, 0);
    grid->addWidget(TB_Fieldname, 1, 1);
    grid->addWidget(CMD_Params, 1, 2);
    grid->addWidget(CB_Operator, 1, 3);
    grid->addWidget(TB_Value, 1, 4);
    grid->addWidget(Unit_Combo, 1, 5);
    grid->addWidget(OnePerSite, 2, 0, 1, 4);
    grid->addWidget(CMD_Add, 2, 4, 1, 2);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(4, 2);

    TB_Criteria = new QPlainTextEdit;
    named(TB_Criteria, "TB_Criteria");
    TB_Criteria->setMinimumHeight(TB_Criteria->fontMetrics().lineSpacing() * 6);

    auto* mode = new QGroupBox("Select Mode");
    auto* modeLayout = new QVBoxLayout(mode);
    OB_Mode[0] = new QRadioButton("Clear current selection before query");
    OB_Mode[1] = new QRadioButton("Add hits to current selection");
    for (int i = 0; i < 2; ++i) {
        OB_Mode[static_cast<size_t>(i)]->setObjectName(QString("OB_Mode%1").arg(i));
        modeLayout->addWidget(OB_Mode[static_cast<size_t>(i)]);
    }
    OB_Mode[0]->setChecked(true);

    CMD_Exit[1] = new QPushButton("OK");
    CMD_Exit[0] = new QPushButton("Cancel");
    BT_Help = new QPushButton("Help");
    CMD_Exit[1]->setObjectName("CMD_Exit1");
    CMD_Exit[0]->setObjectName("CMD_Exit0");
    EscapeClicks(*this, *CMD_Exit[0]);
    BT_Help->setObjectName("BT_Help");
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(CMD_Exit[1]);
    buttons->addWidget(CMD_Exit[0]);
    buttons->addWidget(BT_Help);
    buttons->addStretch(1);

    auto* lower = new QHBoxLayout;
    lower->addWidget(mode, 1);
    lower->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(criterion);
    layout->addWidget(new QLabel("Search Criterion"));
    layout->addWidget(TB_Criteria, 1);
    layout->addLayout(lower);
}

void frmSearch::connectControls() {
    connect(CB_Logical, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!mirroring_) form_.Logical = FromQt(text);
    });
    // The form keeps the position in the list, not its text, so it depends on the order in which
    // Fillcombo filled the box. The same holds for the unit, where -1 stands for no choice.
    connect(CB_Operator, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!mirroring_) form_.Operator = index;
    });
    connect(Unit_Combo, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (!mirroring_) form_.Unit = index;
    });
    connect(TB_Fieldname, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!mirroring_) form_.Fieldname = FromQt(text);
    });
    // Return moves on to the next control; the focus loss this causes makes eventFilter finish the
    // field name.
    connect(TB_Fieldname, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    TB_Fieldname->installEventFilter(this);
    // form_.ValueChanged may alter other parts of the form, so the whole form is mirrored after
    // each change and not just this box.
    connect(TB_Value, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (mirroring_) return;
        form_.Value = FromQt(text);
        form_.ValueChanged();
        mirror();
    });
    connect(TB_Criteria, &QPlainTextEdit::textChanged, this, &frmSearch::criteriaEdited);
    // clicked comes from the user alone and not from setChecked, so this handler needs no test of
    // mirroring_.
    connect(OnePerSite, &QCheckBox::clicked, this, [this](bool on) {
        form_.OnePerSite = on;
        form_.OnePerSiteClicked();
        mirror();
    });
    // The two buttons exclude each other, so listening to the first is enough: choosing the second
    // switches the first off and gives Mode 1. mirror() does not set these buttons; the mode goes
    // from the window to the form only.
    connect(OB_Mode[0], &QRadioButton::toggled, this, [this](bool on) { form_.Mode = on ? 0 : 1; });
    connect(CMD_Params, &QPushButton::clicked, this, [] { ShowfrmParamList(param_list::All); });
    connect(CMD_Add, &QPushButton::clicked, this, &frmSearch::add);
    connect(CMD_Exit[1], &QPushButton::clicked, this, &frmSearch::ok);
    // Closes the frame around the dialog where there is one, otherwise the dialog itself.
    connect(CMD_Exit[0], &QPushButton::clicked, this, [this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
        else close();
    });
    connect(BT_Help, &QPushButton::clicked, this, [] { ShowHelpContext(SearchHelpContext); });
    AcceptParameterDrops(*TB_Fieldname, drop_target::OneParameter,
                         [this] { form_.Fieldname = FromQt(TB_Fieldname->text()); });
    AcceptParameterDrops(*TB_Criteria, drop_target::OneParameter);
}

// The text is remembered when the field gets the focus, so that on leaving, LeaveFieldname has
// both the old and the new name to compare. The event is always passed on, because the line edit
// needs it for its own focus handling.
bool frmSearch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TB_Fieldname && event->type() == QEvent::FocusIn) fieldnameOnFocus_ = TB_Fieldname->text();
    if (watched == TB_Fieldname && event->type() == QEvent::FocusOut) {
        form_.Fieldname = FromQt(TB_Fieldname->text());
        form_.LeaveFieldname(FromQt(fieldnameOnFocus_));
        mirror();
    }
    return QWidget::eventFilter(watched, event);
}

// Nearly every setter here emits a change signal. If the handlers answered them, the value box's
// handler would call mirror() again from within, and half-updated controls would be copied into
// the form. The flag must therefore stay up until the last control is set.
void frmSearch::mirror() {
    mirroring_ = true;
    CB_Logical->setCurrentText(ToQt(form_.Logical));
    CB_Logical->setEnabled(form_.LogicalEnabled);
    setText(*TB_Fieldname, form_.Fieldname);
    CB_Operator->setCurrentIndex(form_.Operator);
    setText(*TB_Value, form_.Value);
    Unit_Combo->setCurrentIndex(form_.Unit);
    OnePerSite->setChecked(form_.OnePerSite);
    CMD_Add->setEnabled(form_.AddEnabled);
    CMD_Exit[1]->setEnabled(form_.OkEnabled);
    const QString criteria = shownCriteria(form_.Criteria);
    // Replacing the text loses the cursor position, so it is done only when the form's criteria
    // differ from what is shown, as after Add. The cursor then goes to the end, which scrolls the
    // last line into view.
    if (TB_Criteria->toPlainText() != criteria) {
        TB_Criteria->setPlainText(criteria);
        TB_Criteria->moveCursor(QTextCursor::End);
    }
    mirroring_ = false;
}

// The form receives the text with "\n" line ends, as the box gives it. CriteriaChanged runs before
// mirror(), so the states of the Add and OK buttons that are shown already take the edit into
// account.
void frmSearch::criteriaEdited() {
    if (mirroring_) return;
    form_.Criteria = FromQt(TB_Criteria->toPlainText());
    form_.CriteriaChanged();
    mirror();
}

// Both boxes are read once more, so the form works on exactly the text on the screen.
void frmSearch::add() {
    form_.Fieldname = FromQt(TB_Fieldname->text());
    form_.Value = FromQt(TB_Value->text());
    form_.Add();
    mirror();
}

// When the form refuses, the method returns with the dialog and the parameter list left as they
// are, and the user can correct the criteria. Only after a successful query is the parameter list
// unloaded and the form shown again.
void frmSearch::ok() {
    form_.Criteria = FromQt(TB_Criteria->toPlainText());
    if (!form_.Ok(MainShell().ReportPath())) return;
    UnloadParamList();
    mirror();
}

}  // namespace tembrel
