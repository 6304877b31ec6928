/*
 * Shows a PHREEQC result file in a grid and saves it, while import_ does the reading, supplies the
 * cell texts and writes to the database. ChooseFile leads to OpenFile, which loads the file and
 * calls Fill_Grid; Save calls Fill_Grid again after writing. Both paths thus end in showStatus,
 * which sets the status text and decides whether Save can be clicked. The constructor has to run
 * build before showColumns, because the grid must exist, and showColumns before Fill_Grid, which
 * takes its column widths from widths_.
 */
#include "phreeqc/ui/frmPhrImport.h"

#include <QDate>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>

#include "base/DateText.h"
#include "phreeqc/ui/frmPhrExport.h"
#include "platform/UserInterface.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "window/ShellLink.h"
#include "window/ui/HelpWindow.h"

namespace tembrel {

namespace {

constexpr int ImportHelp = 1520;

// The QPointer turns null by itself when the window is destroyed, so after a close Loaded gives
// null and Show makes a new window.
QPointer<frmPhrImport>& instance() {
    static QPointer<frmPhrImport> window;
    return window;
}

// QMdiArea::addSubWindow wraps a widget in a QMdiSubWindow that becomes its parent. A null window,
// or one outside an area, gives null, so callers test the result.
QMdiSubWindow* frameOf(QWidget* window) {
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

QLineEdit* textBox(const char* name, QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

QPushButton* button(const char* name, const char* caption, QWidget* parent) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(name);
    return b;
}

// Today in the computer's local time zone, as the day number that Save passes to import_.
double today() {
    const QDate d = QDate::currentDate();
    return DayNumber(std::chrono::year_month_day{std::chrono::year{d.year()},
                                                 std::chrono::month{static_cast<unsigned>(d.month())},
                                                 std::chrono::day{static_cast<unsigned>(d.day())}});
}

}  // namespace

frmSimSample::frmSimSample(QWidget* parent) : QDialog(parent) {
    setObjectName("frmSimSample");
    setWindowTitle("Read Simulation");
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    message = new QPlainTextEdit(this);
    message->setObjectName("message");
    message->setReadOnly(true);
    message->setPlainText(
        "The step column indicates that this is a simulated sample.\r\n"
        " If you press OK, this simulation and all following lines  will \r\n"
        "be added as new records to the database. You might want \r\n"
        "to add some information in the fields below in order to \r\n"
        "recognize the sample more easily later on.");
    // Room for six lines although the text has five, plus 12 pixels for frame and margins: at a
    // line spacing of 16 pixels the box is 108 high.
    message->setFixedHeight(message->fontMetrics().lineSpacing() * 6 + 12);
    layout->addWidget(message);
    auto* form = new QFormLayout;
    txtSampleID = textBox("txtSampleID", this);
    txtSite = textBox("txtSite", this);
    txtLocation = textBox("txtLocation", this);
    txtComment = textBox("txtComment", this);
    // The header's field widths, so nothing typed is cut unseen.
    txtSampleID->setMaxLength(20);
    txtSite->setMaxLength(30);
    txtLocation->setMaxLength(30);
    txtComment->setMaxLength(50);
    form->addRow("Sample ID", txtSampleID);
    form->addRow("Site", txtSite);
    form->addRow("Location", txtLocation);
    form->addRow("Comment", txtComment);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    cmdOK = button("cmdOK", "OK", this);
    Command1 = button("Command1", "Cancel", this);
    EscapeClicks(*this, *Command1);
    cmdOK->setDefault(true);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        Exitmode = 1;
        accept();
    });
    connect(Command1, &QPushButton::clicked, this, [this] {
        Exitmode = 0;
        reject();
    });
}

NewSampleTexts frmSimSample::Texts() const {
    return {FromQt(txtSampleID->text()), FromQt(txtSite->text()), FromQt(txtLocation->text()),
            FromQt(txtComment->text())};
}

frmPhrImport* frmPhrImport::Loaded() { return instance(); }

// A window already open keeps its file and its grid; it is only restored from its minimized or
// maximized state and activated.
frmPhrImport* frmPhrImport::Show(QMdiArea& area) {
    if (frmPhrImport* open = instance()) {
        if (QMdiSubWindow* sub = frameOf(open)) {
            sub->showNormal();
            area.setActiveSubWindow(sub);
        }
        return open;
    }
    auto* window = new frmPhrImport;
    instance() = window;
    QMdiSubWindow* sub = area.addSubWindow(window);
    // A twip is 1/1440 inch, so at 96 dots an inch this is 1000 by 440 pixels.
    sub->resize(TwipsToPixelsX(15000, window), TwipsToPixelsY(6600, window));
    // Switches the toolbar off each time this window becomes the active one again. The window is
    // the connection's context, so the connection ends with it, and sub is only compared, never
    // followed.
    QObject::connect(&area, &QMdiArea::subWindowActivated, window, [sub](QMdiSubWindow* active) {
        if (active == sub) MainShell().EnableToolbar(false);
    });
    sub->show();
    area.setActiveSubWindow(sub);
    // Said here directly as well, so that the first showing does not depend on the activation
    // signal having come.
    MainShell().EnableToolbar(false);
    return window;
}

frmPhrImport::frmPhrImport() {
    setObjectName("frmPhrImport");
    // Closing destroys the window, which clears instance() and runs the destructor that gives the
    // toolbar back.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(" Import PHREEQC Results");
    build();
    showColumns();
    SetHelpContextID(*this, ImportHelp);
    // nullopt differs from four empty texts: OK with nothing typed still returns a NewSampleTexts.
    AskNewSamples = [this]() -> std::optional<NewSampleTexts> {
        SimSample->exec();
        if (SimSample->Exitmode != 1) return std::nullopt;
        return SimSample->Texts();
    };
}

frmPhrImport::~frmPhrImport() { MainShell().EnableToolbar(true); }

void frmPhrImport::build() {
    auto* layout = new QVBoxLayout(this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel("PHREEQC output file", this));
    TB_PunFile = textBox("TB_PunFile", this);
    TB_PunFile->setReadOnly(true);
    fileRow->addWidget(TB_PunFile, 1);
    BT_IN_Filename = button("BT_IN_Filename", "...", this);
    BT_IN_Filename->setFixedWidth(BT_IN_Filename->fontMetrics().horizontalAdvance("...") + 24);
    fileRow->addWidget(BT_IN_Filename);
    layout->addLayout(fileRow);
    grd_results = new FlexGrid(this);
    grd_results->setObjectName("grd_results");
    layout->addWidget(grd_results, 1);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName("lblStatus");
    lblStatus->setWordWrap(true);
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(lblStatus);
    auto* buttons = new QHBoxLayout;
    BT_Save = button("BT_Save", "&Save", this);
    BT_Save->setToolTip("Save results to database");
    BT_Save->setDefault(true);
    // Nothing is loaded yet; from here on showStatus alone switches the button.
    BT_Save->setEnabled(false);
    BT_Cancel = button("BT_Cancel", "&Cancel", this);
    EscapeClicks(*this, *BT_Cancel);
    Command1 = button("Command1", "&Help", this);
    buttons->addStretch();
    buttons->addWidget(BT_Save);
    buttons->addWidget(BT_Cancel);
    buttons->addWidget(Command1);
    layout->addLayout(buttons);
    // Made once and owned by this window, so each question reuses the same dialog and its text
    // boxes.
    SimSample = new frmSimSample(this);

    connect(BT_IN_Filename, &QPushButton::clicked, this, &frmPhrImport::ChooseFile);
    connect(BT_Save, &QPushButton::clicked, this, &frmPhrImport::Save);
    // Inside the area the frame has to be closed, and it takes this widget with it; without a
    // frame the widget closes itself.
    connect(BT_Cancel, &QPushButton::clicked, this, [this] {
        if (QMdiSubWindow* sub = frameOf(this)) sub->close();
        else close();
    });
    connect(Command1, &QPushButton::clicked, this, [] { ShowHelpContext(ImportHelp); });
}

// Runs once, from the constructor: it appends to widths_, whose index must stay the column number.
// The grid starts with the title row and one blank row.
void frmPhrImport::showColumns() {
    const ResultColumns& columns = import_.Columns();
    grd_results->SetRedraw(false);
    grd_results->SetCols(columns.Count());
    grd_results->SetRows(2);
    grd_results->SetFixedRows(1);
    grd_results->SetFixedCols(1);
    SetGridDefaults(*grd_results);
    const QFontMetrics metrics(grd_results->font());
    for (int c = 0; c < columns.Count(); ++c) {
        const ResultColumn& column = columns.Columns[static_cast<std::size_t>(c)];
        grd_results->SetTextMatrix(0, c, column.Title);
        // Element columns, and others without a rule below, keep 1000 twips. For a column sized by
        // its title, at 15 twips a pixel, a text 80 pixels wide gives (80 + 8) * 15 = 1320, while
        // one of 40 gives 720 and is raised to 1000.
        int twips = 1000;
        if (c == result_column::Solution) twips = 3600;
        else if (c == result_column::Sim) twips = 500;
        else if (!column.Element && c > result_column::Pe)
            // The title and two blanks, but never narrower than a value such as "-2.95123".
            twips = std::max(
                1000, static_cast<int>(PixelsToTwipsX(metrics.horizontalAdvance(ToQt(column.Title + "  ")) + 8, this)));
        grd_results->SetColWidth(c, twips);
        // Remembered because Fill_Grid hides a column by setting its width to 0 and needs the old
        // width to show it again.
        widths_.push_back(twips);
    }
    grd_results->SetRow(0);
    grd_results->SetCol(0);
    grd_results->SetRedraw(true);
}

// Proposes the selected-output file of the input builder if that window is open, otherwise an
// empty name. A cancelled dialog leaves the present file and grid as they are.
void frmPhrImport::ChooseFile() {
    std::string proposed;
    if (frmPhrExport* builder = frmPhrExport::Loaded()) proposed = builder->Builder().Outputs().SelectedOutput;
    if (std::optional<std::string> path = PhreeqcResultImport::ChooseFile(proposed)) OpenFile(*path);
}

bool frmPhrImport::OpenFile(const std::string& path) {
    TB_PunFile->setText(PathToQt(path));
    // A failed Load skips Fill_Grid here, so the call below brings grid, status and Save button in
    // line with what import_ holds then. A file that loads but has no rows also counts as not
    // read, and its name is cleared.
    const bool read = import_.Load(path) && Fill_Grid();
    if (!read) TB_PunFile->clear();
    if (!read) Fill_Grid();
    return read;
}

bool frmPhrImport::Fill_Grid() {
    BusyPointer busy;
    const int rows = import_.RowCount(), cols = import_.Columns().Count();
    grd_results->SetRedraw(false);
    // Row 0 holds the titles, so row r of the file stands in grid row r + 1: three result rows
    // make four grid rows.
    grd_results->SetRows(rows + 1);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) grd_results->SetTextMatrix(r + 1, c, import_.CellText(r, c));
    if (rows == 0) {
        // With no results the grid was just cut to its title row; one blank row is put back under
        // it, as at opening.
        grd_results->SetRows(2);
        for (int c = 0; c < cols; ++c) grd_results->SetTextMatrix(1, c, "");
    }
    // A thermodynamic database ties dozens of elements to parameters; only the totals the file
    // holds are shown, so the results stay in view.
    for (int c = result_column::FirstElement; c < cols; ++c)
        if (import_.Columns().Columns[static_cast<std::size_t>(c)].Element)
            grd_results->SetColWidth(c,
                                     rows == 0 || import_.ColumnFilled(c) ? widths_[static_cast<std::size_t>(c)] : 0);
    grd_results->SetRedraw(true);
    showStatus();
    return rows > 0;
}

void frmPhrImport::showStatus() {
    lblStatus->setText(ToQt(import_.StatusText()));
    BT_Save->setEnabled(import_.CanSave());
}

void frmPhrImport::Save() {
    // The question is handed over as a function, so the dialog appears only if import_ calls it
    // during the save.
    import_.Save(AskNewSamples, today());
    // The rows now show the samples written, and the new ones their records.
    Fill_Grid();
}

void InstallPhreeqcImport(QMdiArea& area) {
    // The command keeps a reference to area, which must therefore outlive it. Without a PHREEQC
    // database available the click does nothing.
    MainShell().PlugMenuCommand(MenuArray::PHREEQE, {1}, [&area](int) {
        if (MainShell().PhreeqcDatabaseAvailable()) frmPhrImport::Show(area);
    });
}

}  // namespace tembrel
