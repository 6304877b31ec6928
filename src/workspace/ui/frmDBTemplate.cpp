/*
 * Presents a TemplateEditorForm as two parameter lists with field boxes, the template being built
 * on the left and the available parameters on the right. Steps such as adding, moving or dropping
 * call form_ and then mirror(), which rewrites the widgets from it; typed edits travel the other
 * way through fieldsEdited(). While widgets are being rewritten showing_ is set, so that the
 * signals this raises are not taken for user input. OpenTemplateEditor shares one editor among its
 * callers until that editor is closed and destroyed.
 */
#include "workspace/ui/frmDBTemplate.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "chemistry/ParameterPickers.h"
#include "database/TemplateEditing.h"
#include "database/ui/frmMaskMakerTest.h"
#include "platform/UserInterface.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/QtText.h"
#include "window/ShellLink.h"
#include "window/ui/HelpWindow.h"
#include "window/ui/WindowPositions.h"

namespace tembrel {
namespace {

constexpr int HelpContext = 1;

// The QPointer turns null by itself when the editor is destroyed, so a closed editor reads as
// "none open" without anyone resetting it.
QPointer<frmDBTemplate>& loadedEditor() {
    static QPointer<frmDBTemplate> editor;
    return editor;
}

QLineEdit* field(QWidget* parent, const QString& name, bool readOnly) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(readOnly);
    return box;
}

// Clearing the list also drops its selection and current row; mirror() has to restore both
// afterwards.
void setLines(QListWidget& list, const std::vector<std::string>& lines) {
    list.clear();
    for (const std::string& line : lines) list.addItem(ToQt(line));
}

}  // namespace

frmDBTemplate::frmDBTemplate(QWidget* parent) : QWidget(parent) {
    setObjectName("frmDBTemplate");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QApplication::windowIcon());

    CB_Type = new QComboBox(this);
    CB_Type->setObjectName("CB_Type");
    for (const char* name : ParameterGroupNames) CB_Type->addItem(name);
    // activated is raised by the user's choice only, so the setCurrentIndex() in mirror() does not
    // come back here as a new ChooseGroup().
    connect(CB_Type, &QComboBox::activated, this, [this](int g) {
        form_.ChooseGroup(g);
        mirror();
    });

    QWidget* destination = buildSide(1);
    QWidget* source = buildSide(0);
    CB_Add = new QPushButton("<", this);
    CB_Add->setObjectName("CB_Add");
    CB_Add->setToolTip("Add parameter");
    connect(CB_Add, &QPushButton::clicked, this, [this] {
        form_.Add();
        mirror();
    });

    auto* top = new QHBoxLayout();
    top->addWidget(new QLabel("Parameter Group", this));
    top->addWidget(CB_Type);
    top->addStretch(1);
    auto* middle = new QHBoxLayout();
    middle->addWidget(destination, 1);
    middle->addWidget(CB_Add, 0, Qt::AlignVCenter);
    middle->addWidget(source, 1);
    const char* captions[] = {"&Test", "&Save && Quit", "&Cancel", "&Help", "&Load"};
    auto* bottom = new QHBoxLayout();
    bottom->addStretch(1);
    // The index fixes a button's caption, handler and object name, while this list fixes its place
    // on screen: Test, Help, Cancel, Load, Save & Quit. Moving a button means changing the list,
    // not the captions.
    for (int i : {0, 3, 2, 4, 1}) {
        CMD_MM[static_cast<std::size_t>(i)] = new QPushButton(captions[i], this);
        CMD_MM[static_cast<std::size_t>(i)]->setObjectName(QString("CMD_MM_%1").arg(i));
        bottom->addWidget(CMD_MM[static_cast<std::size_t>(i)]);
    }
    EscapeClicks(*this, *CMD_MM[2]);
    connect(CMD_MM[0], &QPushButton::clicked, this, [this] { ShowMaskMakerTest(this); });
    connect(CMD_MM[1], &QPushButton::clicked, this, &frmDBTemplate::SaveAndQuit);
    connect(CMD_MM[2], &QPushButton::clicked, this, &frmDBTemplate::closeEditor);
    connect(CMD_MM[3], &QPushButton::clicked, this, [] { ShowHelpContext(HelpContext); });
    connect(CMD_MM[4], &QPushButton::clicked, this, [this] {
        form_.LoadTemplate();
        mirror();
    });
    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(middle, 1);
    all->addLayout(bottom);

    // The sides and the menu must be complete before mirror() runs: it writes to boxes of both
    // sides, to PhreeqcFrame from the source side and to CMD_Save from the destination side, and
    // walks the actions of FileMenu.
    buildMenu();
    SetHelpContextID(*this, HelpContext);
    form_.Load();
    setWindowTitle(ToQt(form_.Caption()));
    mirror();
}

// Builds either side with the same code. i is the index in Sides and also the suffix of the object
// names, so TB_FMW_1 is the destination's editable weight box and TB_FMW_0 the read-only one of
// the source. The widgets that only one side has are created in the branches on editable.
QWidget* frmDBTemplate::buildSide(int i) {
    const bool editable = i == 1;
    const QString n = QString::number(i);
    auto* frame = new QGroupBox(editable ? "Destination (maskfile)" : "Source (available parameters) ", this);
    frame->setObjectName("Frame_" + n);
    Side& s = Sides[static_cast<std::size_t>(i)];
    s.LST = new QListWidget(frame);
    s.LST->setObjectName("LST_" + n);
    s.LST->setFlow(QListView::TopToBottom);
    s.LST->setWrapping(true);
    s.LST->setResizeMode(QListView::Adjust);
    s.LST->setSelectionMode(editable ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    // In a Qt scroll area the drag and drop events arrive at the viewport, not at the list itself,
    // so both the drop permission and the filter belong there.
    s.LST->viewport()->setAcceptDrops(true);
    s.LST->viewport()->installEventFilter(this);
    if (!editable) {
        s.LST->setDragEnabled(true);
        s.LST->setDragDropMode(QAbstractItemView::DragOnly);
        connect(s.LST, &QListWidget::itemSelectionChanged, this, &frmDBTemplate::sourceSelectionChanged);
        // Only the source fields are refreshed here. A full mirror() would rebuild the list under
        // the user's mouse in the middle of an extended selection.
        connect(s.LST, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
            form_.ClickSourceLine(Sides[0].LST->row(item));
            mirrorFields(0, form_.Source);
        });
    } else {
        connect(s.LST, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { clickTemplateLine(Sides[1].LST->row(item)); });
    }
    s.TB_Label = field(frame, "TB_Label_" + n, !editable);
    s.TB_Name = field(frame, "TB_Name_" + n, !editable);
    s.TB_FMW = field(frame, "TB_FMW_" + n, !editable);
    s.TB_z = field(frame, "TB_z_" + n, !editable);
    s.TB_Rec_up = field(frame, "TB_Rec_up_" + n, !editable);
    s.TB_Rec_lo = field(frame, "TB_Rec_lo_" + n, !editable);
    s.TB_Tol_up = field(frame, "TB_Tol_up_" + n, !editable);
    s.TB_Tol_lo = field(frame, "TB_Tol_lo_" + n, !editable);
    s.TB_Reference = field(frame, "TB_Reference_" + n, !editable);

    auto* fields = new QFormLayout();
    fields->addRow("Display Label", s.TB_Label);
    fields->addRow("Internal Name", s.TB_Name);
    fields->addRow("Formula Weight", s.TB_FMW);
    fields->addRow("Charge", s.TB_z);
    if (editable) {
        CB_Format = new QComboBox(frame);
        CB_Format->setObjectName("CB_Format");
        CB_Format->setEditable(true);
        for (const std::string& format : ComboItems(combo::NumberFormats)) CB_Format->addItem(ToQt(format));
        fields->addRow("Display Format", CB_Format);
        // Connected after the items are in: the first item added to an empty combo box becomes
        // current and would run fieldsEdited() before CMD_Save exists. currentTextChanged is also
        // raised by setCurrentText(), unlike textEdited on the line edits below, which reports
        // typing only; this is why fieldsEdited() has to check showing_.
        connect(CB_Format, &QComboBox::currentTextChanged, this, &frmDBTemplate::fieldsEdited);
        for (QLineEdit* box : {s.TB_Label, s.TB_Name, s.TB_FMW, s.TB_z, s.TB_Rec_up, s.TB_Rec_lo, s.TB_Tol_up,
                               s.TB_Tol_lo, s.TB_Reference})
            connect(box, &QLineEdit::textEdited, this, &frmDBTemplate::fieldsEdited);
    }
    s.Limits = new QGroupBox("Guideline and Tolerance Levels", frame);
    s.Limits->setObjectName("Frame_Limits_" + n);
    auto* limits = new QGridLayout(s.Limits);
    limits->addWidget(new QLabel("Upper limit", s.Limits), 0, 1);
    limits->addWidget(new QLabel("Lower limit", s.Limits), 0, 2);
    limits->addWidget(new QLabel("Recommended", s.Limits), 1, 0);
    // The limit boxes were created as children of the frame. Adding them to this grid moves them
    // under Limits, so hiding that group in mirror() hides them too.
    limits->addWidget(s.TB_Rec_up, 1, 1);
    limits->addWidget(s.TB_Rec_lo, 1, 2);
    limits->addWidget(new QLabel("Tolerated", s.Limits), 2, 0);
    limits->addWidget(s.TB_Tol_up, 2, 1);
    limits->addWidget(s.TB_Tol_lo, 2, 2);
    auto* reference = new QFormLayout();
    reference->addRow("Reference", s.TB_Reference);

    auto* layout = new QVBoxLayout(frame);
    layout->addWidget(s.LST, 1);
    layout->addLayout(fields);
    layout->addWidget(s.Limits);
    if (editable) {
        layout->addLayout(reference);
        auto* buttons = new QHBoxLayout();
        const char* arrows[] = {"Up", "Down"};
        for (int k = 0; k < 2; ++k) {
            CMD_updown[static_cast<std::size_t>(k)] = new QPushButton(arrows[k], frame);
            CMD_updown[static_cast<std::size_t>(k)]->setObjectName(QString("CMD_updown_%1").arg(k));
            // k is captured by value: button 0 moves the parameter by -1, towards the top, and
            // button 1 by +1.
            connect(CMD_updown[static_cast<std::size_t>(k)], &QPushButton::clicked, this, [this, k] {
                form_.Move(k == 0 ? -1 : +1);
                mirror();
            });
            buttons->addWidget(CMD_updown[static_cast<std::size_t>(k)]);
        }
        CMD_Save = new QPushButton("Apply edits to parameter", frame);
        CMD_Save->setObjectName("CMD_Save");
        CMD_New = new QPushButton("+", frame);
        CMD_New->setObjectName("CMD_New");
        CMD_New->setToolTip("Create a new Parameter");
        CB_Rem = new QPushButton("-", frame);
        CB_Rem->setObjectName("CB_Rem");
        CB_Rem->setToolTip("Remove Parameter");
        connect(CMD_Save, &QPushButton::clicked, this, [this] {
            form_.Apply();
            mirror();
        });
        connect(CMD_New, &QPushButton::clicked, this, [this] {
            form_.New();
            mirror();
        });
        connect(CB_Rem, &QPushButton::clicked, this, [this] {
            form_.Remove();
            mirror();
        });
        buttons->addWidget(CMD_New);
        buttons->addWidget(CB_Rem);
        layout->addLayout(buttons);
        layout->addWidget(CMD_Save);
    } else {
        layout->addLayout(reference);
        PhreeqcFrame = new QGroupBox("PHREEQC thermodynamic database", frame);
        PhreeqcFrame->setObjectName("Frame_Phreeqc");
        txtPhrThermoFile = new QLineEdit(PhreeqcFrame);
        txtPhrThermoFile->setObjectName("txtPhrThermoFile");
        txtPhrThermoFile->setReadOnly(true);
        auto* choose = new QPushButton("...", PhreeqcFrame);
        choose->setObjectName("CMD_PhrThermoFile");
        connect(choose, &QPushButton::clicked, this, [this] {
            form_.ChoosePhreeqcDatabase();
            mirror();
        });
        auto* row = new QHBoxLayout(PhreeqcFrame);
        row->addWidget(txtPhrThermoFile, 1);
        row->addWidget(choose);
        layout->addWidget(PhreeqcFrame);
    }
    return frame;
}

void frmDBTemplate::buildMenu() {
    FileMenu = new QMenu("&File", this);
    FileMenu->setObjectName("mnu_File");
    QAction* load = FileMenu->addAction("&Load");
    QAction* save = FileMenu->addAction("&Save");
    // mirror() finds this action by its object name in order to enable or disable it, so the name
    // must stay the same in both places.
    save->setObjectName("mnu_Save");
    FileMenu->addSeparator();
    QAction* exit = FileMenu->addAction("E&xit");
    connect(load, &QAction::triggered, this, [this] {
        form_.LoadTemplate();
        mirror();
    });
    connect(save, &QAction::triggered, this, [this] { form_.SaveTemplate(); });
    connect(exit, &QAction::triggered, this, &frmDBTemplate::closeEditor);
    // ChildMenus() hands out this list, which is how the menu gets out of the editor.
    menus_.append(FileMenu);
}

// Rewrites the boxes of one side. The previous value of showing_ is put back instead of false,
// because this runs both alone, after a click on a source line, and inside mirror(), where the
// guard must stay up until the end. The display format exists on the destination side only.
void frmDBTemplate::mirrorFields(int i, const ParameterFields& f) {
    const bool was = showing_;
    showing_ = true;
    Side& s = Sides[static_cast<std::size_t>(i)];
    s.TB_Label->setText(ToQt(f.Label));
    s.TB_Name->setText(ToQt(f.Name));
    s.TB_FMW->setText(ToQt(f.FMW));
    s.TB_z->setText(ToQt(f.Charge));
    s.TB_Rec_up->setText(ToQt(f.RecommendedUpper));
    s.TB_Rec_lo->setText(ToQt(f.RecommendedLower));
    s.TB_Tol_up->setText(ToQt(f.ToleratedUpper));
    s.TB_Tol_lo->setText(ToQt(f.ToleratedLower));
    s.TB_Reference->setText(ToQt(f.Reference));
    if (i == 1) CB_Format->setCurrentText(ToQt(f.Format));
    showing_ = was;
}

void frmDBTemplate::mirror() {
    showing_ = true;
    CB_Type->setCurrentIndex(form_.Group());
    setLines(*Sides[0].LST, form_.SourceLines());
    setLines(*Sides[1].LST, form_.TemplateLines());
    // item() gives null for a line outside the list, so a selected line that no longer exists is
    // passed over.
    for (int line : form_.SelectedSourceLines())
        if (QListWidgetItem* item = Sides[0].LST->item(line)) item->setSelected(true);
    // A negative line means that no template line is selected; the rebuilt list is then left
    // without a current row set here.
    if (form_.SelectedTemplateLine() >= 0) Sides[1].LST->setCurrentRow(form_.SelectedTemplateLine());
    mirrorFields(0, form_.Source);
    mirrorFields(1, form_.Destination);
    const bool editable = form_.DestinationEditable();
    const Side& d = Sides[1];
    // The label and the reference are not in this list and stay enabled whatever
    // DestinationEditable() says. Weight and charge have conditions of their own below.
    for (QWidget* w : std::initializer_list<QWidget*>{CB_Format, d.TB_Name, d.TB_Rec_up, d.TB_Rec_lo, d.TB_Tol_up,
                                                      d.TB_Tol_lo})
        w->setEnabled(editable);
    d.TB_FMW->setEnabled(form_.WeightEnabled());
    d.TB_z->setEnabled(form_.ChargeEnabled());
    CMD_Save->setEnabled(editable && form_.SaveEnabled);
    CMD_New->setEnabled(editable && form_.NewEnabled);
    CB_Add->setEnabled(form_.AddEnabled);
    // The limits and the PHREEQC group exclude each other: when LimitsShown() is false, the limits
    // disappear on both sides and the database path takes their place on the source side.
    for (const Side& s : Sides) s.Limits->setVisible(form_.LimitsShown());
    PhreeqcFrame->setVisible(!form_.LimitsShown());
    txtPhrThermoFile->setText(PathToQt(form_.PhreeqcDatabasePath));
    for (QAction* action : FileMenu->actions())
        if (action->objectName() == "mnu_Save") action->setEnabled(form_.SaveMenuEnabled);
    showing_ = false;
}

// Copies all destination boxes into the form, not just the one that changed, so the form's fields
// match the screen after each keystroke. Changes made by mirror() or mirrorFields() are ignored,
// since the form already holds them and the boxes are only partly filled at that point.
void frmDBTemplate::fieldsEdited() {
    if (showing_) return;
    const Side& d = Sides[1];
    ParameterFields& f = form_.Destination;
    f.Label = FromQt(d.TB_Label->text());
    f.Name = FromQt(d.TB_Name->text());
    f.FMW = FromQt(d.TB_FMW->text());
    f.Charge = FromQt(d.TB_z->text());
    f.RecommendedUpper = FromQt(d.TB_Rec_up->text());
    f.RecommendedLower = FromQt(d.TB_Rec_lo->text());
    f.ToleratedUpper = FromQt(d.TB_Tol_up->text());
    f.ToleratedLower = FromQt(d.TB_Tol_lo->text());
    f.Reference = FromQt(d.TB_Reference->text());
    f.Format = FromQt(CB_Format->currentText());
    // The form must see the edit before SaveEnabled is read. Only the one button is refreshed: a
    // full mirror() would call setText() on the box being typed in and throw its cursor to the
    // end.
    form_.DestinationEdited();
    CMD_Save->setEnabled(form_.DestinationEditable() && form_.SaveEnabled);
}

// Takes a row instead of the clicked item, because mirror() clears the list and thereby deletes
// its items.
void frmDBTemplate::clickTemplateLine(int row) {
    form_.ClickTemplateLine(row);
    mirror();
}

// Passes the selected rows to the form in the order selectedItems() gives them; they are not
// sorted here. No mirror() follows, as the list already shows the selection.
void frmDBTemplate::sourceSelectionChanged() {
    if (showing_) return;
    std::vector<int> lines;
    for (const QListWidgetItem* item : Sides[0].LST->selectedItems()) lines.push_back(Sides[0].LST->row(item));
    form_.SelectSourceLines(std::move(lines));
}

// Handles drags over both lists before the lists do. Returning true ends the handling of an event;
// false lets it go on to the list.
bool frmDBTemplate::eventFilter(QObject* watched, QEvent* event) {
    const bool onList = watched == Sides[0].LST->viewport() || watched == Sides[1].LST->viewport();
    if (!onList) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // The enter and move events both derive from QDropEvent, so one cast serves the two cases.
        auto* drag = static_cast<QDropEvent*>(event);
        // Only the editor's own list of available parameters is taken.
        if (drag->source() != Sides[0].LST) return false;
        // A copy leaves the dragged rows where they are; after a move the source view could remove
        // them from its list.
        drag->setDropAction(Qt::CopyAction);
        drag->accept();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->source() != Sides[0].LST) return false;
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        // Drop() takes no arguments, so the rows being dragged must already be in the form. They
        // are read from the list once more here, before mirror() rebuilds it.
        sourceSelectionChanged();
        form_.Drop();
        mirror();
        return true;
    }
    default: return QWidget::eventFilter(watched, event);
    }
}

// Yes closes the editor only if the database was created, so after a failure the template is still
// there to work on. No closes without creating anything, and any other answer leaves the editor
// open.
void frmDBTemplate::SaveAndQuit() {
    switch (TemplateEditorForm::AskSaveAndQuit()) {
    case vbYes:
        if (MainShell().CreateDatabaseFromTemplateEditor()) closeEditor();
        break;
    case vbNo: closeEditor(); break;
    default: break;
    }
}

// Inside the main window's area the editor sits in a QMdiSubWindow. Closing that frame closes the
// editor within it as well, whereas closing the editor alone would not close the frame. Without
// such a parent the widget closes itself.
void frmDBTemplate::closeEditor() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
    else close();
}

// The position is saved here and not in closeEditor(), so that closing by the frame's own button
// saves it too.
void frmDBTemplate::closeEvent(QCloseEvent* event) {
    SaveFormPosition("template", *this);
    QWidget::closeEvent(event);
}

// Creates the editor on the first call and after each closing; otherwise it brings the existing
// one to the front. The returned reference is good only until the editor closes, because closing
// destroys it.
frmDBTemplate& OpenTemplateEditor(QMdiArea& area) {
    QPointer<frmDBTemplate>& editor = loadedEditor();
    if (!editor) {
        editor = new frmDBTemplate();
        QMdiSubWindow* sub = area.addSubWindow(editor);
        // Destroying the frame on closing takes the editor with it, which empties the QPointer and
        // lets the next call build a new one.
        sub->setAttribute(Qt::WA_DeleteOnClose);
        // Done for a new editor only, so that calling up an open one leaves it where the user has
        // put it.
        GetFormPosition("template", *editor);
    }
    editor->show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(editor->parentWidget())) area.setActiveSubWindow(sub);
    return *editor;
}

}  // namespace tembrel
