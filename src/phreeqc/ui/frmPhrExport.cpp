/*
 * Shows the single PHREEQC input builder window and keeps it in step with builder_, which holds
 * the input file and the blocks written to it. Each tab is turned into plain values, from which
 * builder_ adds a solution, a reactant or the run part. Only when a block comes back are the
 * controls changed and the lists refilled from builder_. Completing the simulation brings up the
 * run button, and runner_ then runs PHREEQC on the input file and reports back through its two
 * callbacks. The controls must be built before they are connected, and the grid filled before a
 * solution source is applied.
 */
#include "phreeqc/ui/frmPhrExport.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/NumberText.h"
#include "base/PathHelpers.h"
#include "base/TextHelpers.h"
#include "database/DatabaseState.h"
#include "database/PhreeqcDatabasePath.h"
#include "database/RecordTable.h"
#include "phreeqc/ElementMapping.h"
#include "phreeqc/PhreeqcRun.h"
#include "phreeqc/PhreeqcTables.h"
#include "phreeqc/ui/AquiferTabPage.h"
#include "phreeqc/ui/PhreeqcRunner.h"
#include "phreeqc/ui/ReactantTabs.h"
#include "phreeqc/ui/RunTabPage.h"
#include "platform/UserInterface.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "records/ListBox.h"
#include "records/PhreeqcInputLink.h"
#include "records/TextWindows.h"
#include "window/ShellLink.h"
#include "window/ui/HelpWindow.h"

namespace tembrel {

namespace {

// Help topics for the tabs handled here; the reactant pages carry their own number in Page::help.
constexpr int SolutionHelp = 1501, AquiferHelp = 1510, SummaryHelp = 1511, RunHelp = 1512;
constexpr const char* Redox[] = {"pe", "O(0)/O(-2)", "N(5)/N(-3)", "N(+5)/N(+3)", "Fe(+2)/Fe(+3)", "Mn(+2)/Mn(+3)"};
constexpr const char* Units[] = {"mol/l",    "mmol/l",   "umol/l",   "g/l",      "mg/l",   "ug/l",   "mol/kgs",
                                 "mmol/kgs", "umol/kgs", "g/kgs",    "mg/kgs",   "ug/kgs", "ppt",    "ppm",
                                 "ppb",      "mol/kgw",  "mmol/kgw", "umol/kgw", "g/kgw",  "mg/kgw", "ug/kgw"};
// The order matters: entry 0 is the text an alkalinity row starts with, and snapshot compares the
// row with entry 1 to choose CaCO3. Any other text there counts as HCO3.
constexpr const char* AlkalinityAs[] = {"as HCO3", "as CaCO3"};

// Holds the open window, if there is one. QPointer turns null when the window is destroyed, so
// nobody has to reset it on close and Loaded never returns a dangling pointer.
QPointer<frmPhrExport>& instance() {
    static QPointer<frmPhrExport> window;
    return window;
}

// The MDI area wraps the builder in a QMdiSubWindow, which becomes its parent. The result is null
// for a null window or one with any other parent, so callers test it before use.
QMdiSubWindow* frameOf(QWidget* window) {
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

QLineEdit* lineEdit(const char* name, const char* text, QWidget* parent) {
    auto* box = new QLineEdit(QString::fromLatin1(text), parent);
    box->setObjectName(name);
    return box;
}

QComboBox* combo(const char* name, QWidget* parent) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    return box;
}

// Clearing also drops the current choice, and the first item added becomes current. A caller that
// wants to keep a choice must save it beforehand, as refreshLists does.
void fillCombo(QComboBox& box, const std::vector<std::string>& items) {
    box.clear();
    for (const std::string& item : items) box.addItem(ToQt(item));
}

// Makes three radio buttons under one parent. Qt keeps radio buttons with the same parent mutually
// exclusive, so each set needs a parent of its own; this is why pH and pe each get their own group
// box. The first button starts checked.
std::array<QRadioButton*, 3> options(const char* name, std::array<const char*, 3> captions, QWidget* parent,
                                     QLayout* layout) {
    std::array<QRadioButton*, 3> buttons{};
    for (int i = 0; i < 3; ++i) {
        buttons[static_cast<std::size_t>(i)] =
            new QRadioButton(QString::fromLatin1(captions[static_cast<std::size_t>(i)]), parent);
        buttons[static_cast<std::size_t>(i)]->setObjectName(QString("%1_%2").arg(name).arg(i));
        layout->addWidget(buttons[static_cast<std::size_t>(i)]);
    }
    buttons[0]->setChecked(true);
    return buttons;
}

// Falls back to 0, the choice that options checks at the start, when no button is checked.
int checkedOption(const std::array<QRadioButton*, 3>& buttons) {
    for (int i = 0; i < 3; ++i)
        if (buttons[static_cast<std::size_t>(i)]->isChecked()) return i;
    return 0;
}

}  // namespace

frmPhrExport* frmPhrExport::Loaded() { return instance(); }

// Opens the builder, or restores and activates the one already open. In the second case folder is
// not used, so the work in progress keeps its input file.
frmPhrExport* frmPhrExport::Show(QMdiArea& area, const std::string& folder) {
    if (frmPhrExport* open = instance()) {
        if (QMdiSubWindow* sub = frameOf(open)) {
            sub->showNormal();
            area.setActiveSubWindow(sub);
        }
        return open;
    }
    BusyPointer busy;
    auto* window = new frmPhrExport;
    instance() = window;
    QMdiSubWindow* sub = area.addSubWindow(window);
    // The size is in twips, 1440 to the inch: at 96 dots per inch, 10245 by 7740 comes to 683 by
    // 516 pixels.
    sub->resize(TwipsToPixelsX(10245, window), TwipsToPixelsY(7740, window));
    // The window is the connection's context object, so the connection ends with it and the
    // captured sub is not used after the builder has gone. The slot only turns the toolbar off;
    // the destructor turns it on again.
    QObject::connect(&area, &QMdiArea::subWindowActivated, window, [sub](QMdiSubWindow* active) {
        if (active == sub) MainShell().EnableToolbar(false);
    });
    // Without a loaded input file there is nothing to add to. The button comes back when
    // SetInputfile or one of the first three File commands finds the builder attached.
    if (!window->builder_.Load(folder)) window->cmdSimulationAdd->setEnabled(false);
    // The constructor ran before Load, so the lists, file labels and caption have to be brought up
    // to date with what was loaded.
    window->refreshLists();
    window->Run->ShowOutputFiles(window->builder_.Outputs());
    window->showCaption();
    sub->show();
    area.setActiveSubWindow(sub);
    MainShell().EnableToolbar(false);
    return window;
}

// The order of the calls counts: fillGrid sizes the grid from masters_ and reads the default unit
// made in build, connectControls needs both the controls and runner_, and sourceClicked clears
// rows that fillGrid has made.
frmPhrExport::frmPhrExport() {
    setObjectName("frmPhrExport");
    setAttribute(Qt::WA_DeleteOnClose);
    masters_ = PhreeqcNames().MasterSpeciesTable;
    runner_ = new PhreeqcRunner(this);
    build();
    connectControls();
    fillRecordList();
    fillGrid();
    sourceClicked(0);
    CB_DefUnit->setCurrentText("mmol/l");
    unitsEdited_ = false;
    showCaption();
    SetHelpContextID(*this, SolutionHelp);
}

// runner_ is a child object, which Qt deletes only after this destructor and the window's own
// members are done. The run is therefore stopped here, while everything its callbacks use still
// exists.
frmPhrExport::~frmPhrExport() {
    runner_->StopAndWait();
    MainShell().EnableToolbar(true);
}

// Answering anything but Yes ignores the event, which leaves both the window and the run alone.
// After Yes the run is stopped and waited for before the close goes on.
void frmPhrExport::closeEvent(QCloseEvent* event) {
    if (runner_->Running()) {
        if (AskYesNo("PHREEQC is still running. Closing the window stops it; its output will be incomplete.\n"
                     "Close anyway?") != vbYes) {
            event->ignore();
            return;
        }
        runner_->StopAndWait();
        showRunning(false);
    }
    QWidget::closeEvent(event);
}

// Unlike closeEvent this gives no choice, because the database is closing anyway: the user is told
// and the run is stopped. With no run left, closeEvent has no question to ask afterwards.
void frmPhrExport::ClosingWithDatabase() {
    if (!runner_->Running()) return;
    Message(
        "PHREEQC is still running. Closing the database closes the input builder and stops PHREEQC; its "
        "output will be incomplete.",
        mb::Information);
    runner_->StopAndWait();
    showRunning(false);
}

// The tab captions are more than labels. Add, helpContext and the tab-change handler find the
// current page by its caption in upper case, so a renamed tab has to be renamed in those
// comparisons too.
void frmPhrExport::build() {
    auto* layout = new QVBoxLayout(this);
    tabPHREEQC = new QTabWidget(this);
    tabPHREEQC->setObjectName("tabPHREEQC");
    tabPHREEQC->addTab(buildSolutionTab(), "Solution");
    Reactants = new ReactantTabs(this);
    for (const ReactantTabs::Page& page : Reactants->Pages()) tabPHREEQC->addTab(page.widget, page.caption);
    Reactants->FillLists(PhreeqcNames());
    Aquifer = new AquiferTabPage;
    Aquifer->FillLists(PhreeqcNames());
    tabPHREEQC->addTab(Aquifer, "Aquifer");
    Run = new RunTabPage;
    Run->setObjectName("Run");
    // An alias for the Run page's title box, not a second control; every block added from another
    // tab takes its title from here as well.
    TB_Title = Run->TB_Title;
    Run->FillLists();
    tabPHREEQC->addTab(Run, "Run");
    tabPHREEQC->addTab(buildSummaryTab(), "Summary");
    layout->addWidget(tabPHREEQC, 1);

    auto* buttons = new QHBoxLayout;
    cmdSimulationAdd = new QPushButton("Add solution(s)", this);
    cmdSimulationAdd->setObjectName("cmdSimulationAdd");
    cmdClear = new QPushButton("Clear", this);
    cmdClear->setObjectName("cmdClear");
    BT_Cancel = new QPushButton("Close", this);
    BT_Cancel->setObjectName("BT_Cancel");
    EscapeClicks(*this, *BT_Cancel);
    Command1 = new QPushButton("Help", this);
    Command1->setObjectName("Command1");
    cmdShowInput = new QPushButton("Show Input", this);
    cmdShowInput->setObjectName("cmdShowInput");
    Command3 = new QPushButton("Show Output", this);
    Command3->setObjectName("Command3");
    buttons->addWidget(cmdSimulationAdd);
    buttons->addStretch(1);
    for (QPushButton* b : {cmdShowInput, Command3, cmdClear, BT_Cancel, Command1}) buttons->addWidget(b);
    layout->addLayout(buttons);
    buildFileMenu();
}

void frmPhrExport::buildFileMenu() {
    FileMenu = new QMenu("&File", this);
    FileMenu->setObjectName("mnu_File");
    // The numbers are the commands FileCommand switches on and also end up in the action names. A
    // null caption makes a separator; numbers 4 and 7 are left out where the separators stand.
    const std::pair<int, const char*> items[] = {{1, "&New"},
                                                 {2, "&Open"},
                                                 {3, "&Save As"},
                                                 {0, nullptr},
                                                 {5, "View PHREEQC &Input"},
                                                 {6, "View PHREEQC O&utput"},
                                                 {0, nullptr},
                                                 {8, "Exit"}};
    for (const auto& [item, caption] : items) {
        if (caption == nullptr) {
            FileMenu->addSeparator();
            continue;
        }
        QAction* action = FileMenu->addAction(caption);
        action->setObjectName(QString("mnu_File_%1").arg(item));
        // The init-capture copies the number into the lambda. Before C++20 a structured binding
        // cannot be captured by its plain name, and a reference would outlive the loop.
        connect(action, &QAction::triggered, this, [this, item = item] { FileCommand(item); });
        // New, Open and Save As change which input file is attached, so they are collected here
        // for showRunning to disable during a run.
        if (item <= 3) attachActions_.append(action);
    }
    menus_.append(FileMenu);
}

QWidget* frmPhrExport::buildSolutionTab() {
    auto* tab = new QWidget;
    auto* layout = new QHBoxLayout(tab);
    auto* select = new QGroupBox("Select solution", tab);
    auto* selectLayout = new QVBoxLayout(select);
    OB_Solution = options("OB_Solution", {"Start with pure water", "Modeled solution", "Use record from Database"},
                          select, selectLayout);
    CB_Solution = combo("CB_Solution", select);
    // Position 2 lies below the first two radio buttons, which puts the box directly under
    // "Modeled solution", the choice it belongs to.
    selectLayout->insertWidget(2, CB_Solution);
    lst_solution = new QListView(select);
    lst_solution->setObjectName("lst_solution");
    lineModel_ = new RecordLineModel(lst_solution);
    lst_solution->setModel(lineModel_);
    // Several records can be picked at once; Add passes the whole selection to the builder, while
    // a click reviews just the clicked one.
    lst_solution->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Lets the view measure one line instead of every one, which matters with a long record list.
    lst_solution->setUniformItemSizes(true);
    selectLayout->addWidget(lst_solution, 1);
    layout->addWidget(select, 2);

    auto* right = new QVBoxLayout;
    auto* ids = new QFormLayout;
    TB_SolutionInd = lineEdit("TB_SolutionInd", "1", tab);
    TB_SolutionDesc = lineEdit("TB_SolutionDesc", "Pure water", tab);
    ids->addRow("Solution number:", TB_SolutionInd);
    ids->addRow("Description:", TB_SolutionDesc);
    right->addLayout(ids);
    SSTab1 = new QTabWidget(tab);
    SSTab1->setObjectName("SSTab1");
    SSTab1->addTab(buildConcentrations(), "Concentrations");
    SSTab1->addTab(buildPhPe(), "pH/pe");
    right->addWidget(SSTab1, 1);
    layout->addLayout(right, 3);
    return tab;
}

QWidget* frmPhrExport::buildConcentrations() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel("Default Unit:", page));
    CB_DefUnit = combo("CB_DefUnit", page);
    for (const char* unit : Units) CB_DefUnit->addItem(unit);
    top->addWidget(CB_DefUnit);
    top->addStretch(1);
    cmdSolutionClear = new QPushButton("Reset", page);
    cmdSolutionClear->setObjectName("cmdSolutionClear");
    top->addWidget(cmdSolutionClear);
    layout->addLayout(top);
    GRD_Sample = new FlexGrid(page);
    GRD_Sample->setObjectName("GRD_Sample");
    layout->addWidget(GRD_Sample, 1);
    TB_Sample = lineEdit("TB_Sample", "", page);
    cboRecUnit = combo("cboRecUnit", page);
    cboRecUnit->setEditable(true);
    cb_sample = combo("cb_sample", page);
    cb_sample->setEditable(true);
    cboAlkalinity = combo("cboAlkalinity", page);
    for (const char* as : AlkalinityAs) cboAlkalinity->addItem(as);
    // The four editors stay out of the layout and hidden; connectControls binds each to the grid
    // columns it edits.
    for (QWidget* editor : std::initializer_list<QWidget*>{TB_Sample, cboRecUnit, cb_sample, cboAlkalinity})
        editor->hide();
    return page;
}

QWidget* frmPhrExport::buildPhPe() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    auto* general = new QFormLayout;
    txtSolTemp = lineEdit("txtSolTemp", "25", page);
    TB_DENS = lineEdit("TB_DENS", "1.0", page);
    general->addRow(QString::fromUtf8("Temperature (\u00b0C)"), txtSolTemp);
    general->addRow("Density (g/cm3):", TB_DENS);
    layout->addLayout(general, 0, 0, 1, 2);
    const std::array<const char*, 3> captions = {"Constant during reaction ", "Determined by equilibration with phase",
                                                 "Charge (not recommended)"};
    // Builds the pH and the pe box from the same parts. The controls come in as references to the
    // member pointers, so the lambda sets the members themselves. The second letter of the title
    // decides the value box's object name: "pH" gives TB_Ph, "pe" gives TB_pe.
    auto frame = [&](const char* title, QLineEdit*& value, const char* start, const char* optionName,
                     std::array<QRadioButton*, 3>& buttons, QComboBox*& phase, const char* phaseName, QLineEdit*& si,
                     const char* siName) {
        auto* box = new QGroupBox(title, page);
        auto* boxLayout = new QVBoxLayout(box);
        value = lineEdit(title[1] == 'H' ? "TB_Ph" : "TB_pe", start, box);
        boxLayout->addWidget(value);
        buttons = options(optionName, captions, box, boxLayout);
        phase = combo(phaseName, box);
        fillCombo(*phase, FillThermoList(PhreeqcNames(), thermo_list::Phases));
        boxLayout->addWidget(phase);
        si = lineEdit(siName, "0.0", box);
        boxLayout->addWidget(si);
        return box;
    };
    layout->addWidget(frame("pH", TB_Ph, "7", "OB_pH", OB_pH, CB_phPhase, "CB_phPhase", TB_pHSI, "TB_pHSI"), 1, 0);
    QGroupBox* pe = frame("pe", TB_pe, "4", "OB_pe", OB_pe, CB_pePhase, "CB_pePhase", TB_peSI, "TB_peSI");
    cb_redox = combo("cb_redox", pe);
    for (const char* couple : Redox) cb_redox->addItem(couple);
    pe->layout()->addWidget(new QLabel("Redox couple", pe));
    pe->layout()->addWidget(cb_redox);
    layout->addWidget(pe, 1, 1);
    return page;
}

QWidget* frmPhrExport::buildSummaryTab() {
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);
    // The first entry is the solutions list; the seven after it must stay in the order of the
    // summary_list numbers, because refreshLists fills SummaryLists by that index.
    const char* lists[][2] = {{"lstSumSolutions", "Solutions"},
                              {"lstSumReactions", "Reactions"},
                              {"lstSumPhases", "Equilibrium Phases"},
                              {"lstSumGas", "Gas Phases"},
                              {"lstSumExchange", "Exchange Assemblage"},
                              {"lstSumSurface", "Surface Assemblage"},
                              {"lstSumMix", "Mix"},
                              {"lstSumInverseModel", "Inverse Model"}};
    for (int i = 0; i < 8; ++i) {
        auto* box = new QGroupBox(lists[i][1], tab);
        auto* boxLayout = new QVBoxLayout(box);
        auto* list = new QListWidget(box);
        list->setObjectName(lists[i][0]);
        boxLayout->addWidget(list);
        // Two lists to a row: list 5, for example, lands in row 2, column 1.
        layout->addWidget(box, i / 2, i % 2);
        // Solutions are kept apart, so the others move down by one: entry 1, the reactions,
        // becomes SummaryLists[0].
        if (i == 0) lstSumSolutions = list;
        else SummaryLists[static_cast<std::size_t>(i - 1)] = list;
    }
    return tab;
}

void frmPhrExport::fillRecordList() {
    // A copy of the record list as it stands now; each line keeps its record, so a later change
    // of the list's order cannot make a line write another sample.
    const RecordsState& records = Records();
    std::vector<RecordLine> lines;
    // A negative count turned into size_t would become a huge number and make reserve throw, hence
    // the floor at zero.
    lines.reserve(static_cast<std::size_t>(std::max(LineCount(), 0)));
    // Record lines are numbered from 1, while the rows of the model start at 0.
    for (int p = 1; p <= LineCount(); ++p) {
        const int n = RecordOfLine(p);
        lines.push_back({n, records.RecordTable[n].ListText()});
    }
    lineModel_->SetLines(std::move(lines));
}

// Lays out one row per master species. Row 0 holds the headings, so row r belongs to masters_[r -
// 1]; connectControls, ReviewLine and snapshot rely on this, and the rows must not be sorted or
// removed.
void frmPhrExport::fillGrid() {
    FlexGrid& g = *GRD_Sample;
    SetGridDefaults(g);
    g.SetCols(6);
    g.SetRows(static_cast<int>(masters_.size()) + 1);
    g.SetFixedRows(1);
    g.SetFixedCols(1);
    const char* headings[] = {"Element", "M. Spec.", "Conc.", "Unit", "Phase.", "Sat."};
    for (int c = 0; c < 6; ++c) g.SetTextMatrix(0, c, headings[c]);
    for (int r = 1; r <= static_cast<int>(masters_.size()); ++r) {
        const MasterSpecies& m = masters_[static_cast<std::size_t>(r - 1)];
        g.SetTextMatrix(r, 0, m.Element);
        // On an alkalinity row column 1 holds the user's choice of formula instead of the species
        // name, and snapshot reads it back.
        g.SetTextMatrix(r, 1, IsAlkalinity(m.Element) ? std::string(AlkalinityAs[0]) : m.Species);
    }
    fillCombo(*cb_sample, FillThermoList(PhreeqcNames(), thermo_list::Phases));
    // A blank first item makes it possible to take a phase away again.
    cb_sample->insertItem(0, "");
    fillCombo(*cboRecUnit, RowUnits(FromQt(CB_DefUnit->currentText())));
    const int w = 6000;  // W, the grid's width in twips at the window's opening size
    // With w at 6000 the phase column gets 2000 twips, the last column 750 and the others 1000
    // each.
    for (int c = 0; c < 6; ++c) g.SetColWidth(c, c == 4 ? w / 3 : (c == 5 ? w / 8 : w / 6));
}

void frmPhrExport::connectControls() {
    // The row is checked against masters_ before it is used as an index, so the heading row is
    // simply not an alkalinity row.
    auto isAlkalinityRow = [this](int row) {
        return row >= 1 && row <= static_cast<int>(masters_.size()) &&
               IsAlkalinity(masters_[static_cast<std::size_t>(row - 1)].Element);
    };
    numberEditor_ = new GridCellEditor(TB_Sample, this);
    // Each editor answers for its own columns: numbers in 2 and 5, units in 3, phases in 4, and
    // the alkalinity form in 1 on alkalinity rows only. Column 0 has none, so element names cannot
    // be edited.
    numberEditor_->Attach(GRD_Sample, [](int, int col) { return col == 2 || col == 5; });
    unitEditor_ = new GridCellEditor(cboRecUnit, this);
    unitEditor_->Attach(GRD_Sample, [](int, int col) { return col == 3; });
    phaseEditor_ = new GridCellEditor(cb_sample, this);
    phaseEditor_->Attach(GRD_Sample, [](int, int col) { return col == 4; });
    alkalinityEditor_ = new GridCellEditor(cboAlkalinity, this);
    alkalinityEditor_->Attach(GRD_Sample,
                              [isAlkalinityRow](int row, int col) { return col == 1 && isAlkalinityRow(row); });
    // All four editors share one commit path, so trimming, the number check and the automatic unit
    // apply however a cell is edited.
    for (GridCellEditor* editor : {numberEditor_, unitEditor_, phaseEditor_, alkalinityEditor_})
        editor->SetCommit(
            [this](FlexGrid& grid, int row, int col, const std::string& text) { commitCell(grid, row, col, text); });
    connect(GRD_Sample, &FlexGrid::KeyDown, this, [this](int keyCode, int) {
        // Starting at column 2 protects the element name and column 1, from which snapshot takes
        // the alkalinity form. The cell is emptied directly, not through commitCell, so
        // unitsEdited_ keeps its value.
        if (keyCode == 46 && GRD_Sample->Col() >= 2) GRD_Sample->SetText("");
    });

    for (int i = 0; i < 3; ++i)
        connect(OB_Solution[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { sourceClicked(i); });
    connect(lst_solution, &QListView::clicked, this, [this](const QModelIndex& index) { ReviewLine(index.row()); });
    // The activated signal comes only from a choice made by the user. sourceClicked can therefore
    // set the default unit with setCurrentText without raising the mixed-units warning.
    connect(CB_DefUnit, &QComboBox::activated, this, [this](int) { defaultUnitChanged(); });
    connect(cboRecUnit, &QComboBox::activated, this, [this](int) { unitsEdited_ = true; });
    connect(cmdSolutionClear, &QPushButton::clicked, this, [this] {
        // Column 1 is left alone, so an alkalinity form that was chosen survives the reset.
        for (int r = 1; r < GRD_Sample->Rows(); ++r)
            for (int c = 2; c <= 5; ++c) GRD_Sample->SetTextMatrix(r, c, "");
        unitsEdited_ = false;
    });
    // Enables the phase and saturation index boxes only while the second option, equilibrium with
    // a phase, is checked. The inner lambda keeps a reference to the button array after this call
    // returns, so only arrays that live as long as the window may be passed, as the two members
    // do.
    auto phaseOption = [](std::array<QRadioButton*, 3>& buttons, QComboBox* phase, QLineEdit* si) {
        auto update = [&buttons, phase, si] {
            const bool byPhase = buttons[1]->isChecked();
            phase->setEnabled(byPhase);
            si->setEnabled(byPhase);
        };
        for (QRadioButton* b : buttons) QObject::connect(b, &QRadioButton::toggled, phase, update);
        // Run once by hand, because no signal has been sent yet for the option already checked.
        update();
    };
    phaseOption(OB_pH, CB_phPhase, TB_pHSI);
    phaseOption(OB_pe, CB_pePhase, TB_peSI);
    // Connected after build has added the tabs, so the signal from the first addTab is missed and
    // the button keeps its opening text until the user changes tabs.
    connect(tabPHREEQC, &QTabWidget::currentChanged, this, [this](int index) {
        const QString caption = tabPHREEQC->tabText(index);
        // The Run tab has its own Complete Simulation button, so Add is not offered there, nor on
        // the Aquifer tab.
        cmdSimulationAdd->setVisible(caption.toUpper() != "RUN" && caption.toUpper() != "AQUIFER");
        cmdSimulationAdd->setText("Add " + caption);
        SetHelpContextID(*this, helpContext());
    });
    connect(cmdSimulationAdd, &QPushButton::clicked, this, &frmPhrExport::Add);
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        // When the builder does not clear, the title and the lists stay as they are.
        if (!builder_.Clear()) return;
        TB_Title->setEnabled(true);
        TB_Title->clear();
        refreshLists();
        showCaption();
    });
    connect(BT_Cancel, &QPushButton::clicked, this, [this] {
        if (AskYesNo("Are you sure you want to quit the current simulation ?") != vbYes) return;
        // Closing the frame closes the builder inside it, so closeEvent still gets its say about a
        // running PHREEQC.
        if (QMdiSubWindow* sub = frameOf(this)) sub->close();
        else close();
    });
    connect(Command1, &QPushButton::clicked, this, [this] { ShowHelpContext(helpContext()); });
    connect(cmdShowInput, &QPushButton::clicked, this, [this] { FileCommand(5); });
    connect(Command3, &QPushButton::clicked, this, [this] { FileCommand(6); });
    connect(Run->cmdCompleteSimulation, &QPushButton::clicked, this, &frmPhrExport::CompleteSimulation);
    connect(Run->BT_PHREEQE, &QPushButton::clicked, this, &frmPhrExport::RunOrStop);
    // The value shows activity, not a share of the work done: it climbs by 10 to 100, and the next
    // step gives 110 % 110 = 0. Being static, it carries on from its last value in the next run.
    runner_->OnProgress = [](const std::string& text) {
        static int tick = 0;
        ui().ProgressStage(text);
        ui().ProgressValue(tick = (tick + 10) % 110);
    };
    runner_->OnFinished = [this](const RunVerdict& verdict) { runEnded(verdict); };
}

// Finds the topic by the current tab's caption and returns 0 when no caption matches.
int frmPhrExport::helpContext() const {
    const QString caption = tabPHREEQC->tabText(tabPHREEQC->currentIndex()).toUpper();
    if (caption == "SOLUTION") return SolutionHelp;
    if (caption == "AQUIFER") return AquiferHelp;
    for (const ReactantTabs::Page& page : Reactants->Pages())
        if (caption == QString(page.caption).toUpper()) return page.help;
    if (caption == "RUN") return RunHelp;
    if (caption == "SUMMARY") return SummaryHelp;
    return 0;
}

// Takes an edited cell's text into the grid, without the spaces around it. In columns 2 and 5 a
// text that is not a number under the user's decimal separator is refused and the old content
// stays; an empty text is accepted and clears the cell.
void frmPhrExport::commitCell(FlexGrid& grid, int row, int col, const std::string& text) {
    std::string typed = text;
    while (!typed.empty() && typed.back() == ' ') typed.pop_back();
    while (!typed.empty() && typed.front() == ' ') typed.erase(0, 1);
    if ((col == 2 || col == 5) && !typed.empty() && !ReadUserNumber(typed, GetDecimalSeparator())) {
        Message("'" + typed + "' is not a number; the cell keeps what it held.", mb::Exclamation);
        return;
    }
    grid.SetTextMatrix(row, col, typed);
    if (col == 3) unitsEdited_ = true;
    // A concentration in a row without a unit takes the default: typing 12 while mg/l is chosen
    // fills in mg/l beside it. A unit already there is kept, and this automatic one does not count
    // as edited, so it causes no warning later.
    if (col == 2 && !typed.empty() && grid.TextMatrix(row, 3).empty())
        grid.SetTextMatrix(row, 3, FromQt(CB_DefUnit->currentText()));
}

// Applies a solution source, both on a click and from the constructor. That second call is why the
// button is checked here; setChecked does not emit clicked, so the method does not call itself.
void frmPhrExport::sourceClicked(int index) {
    unitsEdited_ = false;
    OB_Solution[static_cast<std::size_t>(index)]->setChecked(true);
    CB_Solution->setEnabled(index == solution_source::Modelled);
    lst_solution->setEnabled(index == solution_source::Records);
    // While records are the source the default unit is locked at mmol/l, and ReviewLine writes
    // that unit beside the concentrations it shows.
    CB_DefUnit->setEnabled(index != solution_source::Records);
    if (index == solution_source::PureWater) {
        txtSolTemp->setText("25");
        TB_Ph->setText("7");
        TB_pe->setText("4");
        TB_SolutionDesc->setText("PureWater");
        CB_DefUnit->setCurrentText("mg/l");
        for (int r = 1; r < GRD_Sample->Rows(); ++r)
            for (int c = 2; c <= 3; ++c) GRD_Sample->SetTextMatrix(r, c, "");
    } else if (index == solution_source::Records) {
        CB_DefUnit->setCurrentText("mmol/l");
    }
    // setCurrentText does not reach defaultUnitChanged, so the row units are refilled here to suit
    // the new default.
    fillCombo(*cboRecUnit, RowUnits(FromQt(CB_DefUnit->currentText())));
}

// Only warns: the new default stands, and units already in the grid are neither changed nor
// converted. The warning depends on unitsEdited_, which is set when the user picks or commits a
// row unit.
void frmPhrExport::defaultUnitChanged() {
    if (unitsEdited_)
        Message(
            "If you mix different types of units\nsuch as mg/l and mmol/l your output file will not\nrun correctly by "
            "PHREEQC",
            mb::Exclamation);
    fillCombo(*cboRecUnit, RowUnits(FromQt(CB_DefUnit->currentText())));
}

// Shows one record on the tab, overwriting the solution values and columns 2 to 5 of every row.
// The row counts from 0, and one outside the list does nothing. The record comes from the line
// itself, so it is the right one even if the record list has been reordered since.
void frmPhrExport::ReviewLine(int i) {
    const std::vector<RecordLine>& lines = lineModel_->Lines();
    if (i < 0 || i >= static_cast<int>(lines.size())) return;
    const RecordLine& line = lines[static_cast<std::size_t>(i)];
    const RecordReview review = ReviewRecord(line.Record, masters_);
    txtSolTemp->setText(ToQt(review.Temperature));
    TB_Ph->setText(ToQt(review.PH));
    TB_pe->setText(ToQt(review.PE));
    TB_DENS->setText(ToQt(review.Density));
    const std::string unit = FromQt(CB_DefUnit->currentText());
    // Painting is held back until all rows are written, so the grid redraws once instead of after
    // each cell.
    GRD_Sample->setUpdatesEnabled(false);
    for (std::size_t k = 0; k < masters_.size(); ++k) {
        const int r = static_cast<int>(k) + 1;
        // Indexed in step with masters_, so the review must hold one concentration per master
        // species. Zero and negative values leave both the number and the unit blank.
        const float value = review.Concentrations[k];
        GRD_Sample->SetTextMatrix(r, 2, value > 0 ? GeneralSingleText(value) : "");
        GRD_Sample->SetTextMatrix(r, 3, value > 0 ? unit : "");
        GRD_Sample->SetTextMatrix(r, 4, "");
        GRD_Sample->SetTextMatrix(r, 5, "");
    }
    GRD_Sample->setUpdatesEnabled(true);
    TB_SolutionDesc->setText(ToQt(line.Text));
    // The record number becomes the solution number, so a single reviewed record is offered under
    // its own number.
    TB_SolutionInd->setText(QString::number(line.Record));
}

// Gathers the tab as text, without reading any number; the decimal separator goes along so that
// the values can be interpreted later. Every master species gets a row, blank ones included. An
// edit still open in a cell editor is not seen, so Add commits the editors first.
SolutionTab frmPhrExport::snapshot() const {
    SolutionTab tab;
    tab.Index = FromQt(TB_SolutionInd->text());
    tab.Description = FromQt(TB_SolutionDesc->text());
    tab.DefaultUnit = FromQt(CB_DefUnit->currentText());
    tab.PH = FromQt(TB_Ph->text());
    tab.PE = FromQt(TB_pe->text());
    tab.Density = FromQt(TB_DENS->text());
    tab.Temperature = FromQt(txtSolTemp->text());
    tab.PhOption = checkedOption(OB_pH);
    tab.PeOption = checkedOption(OB_pe);
    tab.PhPhase = FromQt(CB_phPhase->currentText());
    tab.PhSI = FromQt(TB_pHSI->text());
    tab.PePhase = FromQt(CB_pePhase->currentText());
    tab.PeSI = FromQt(TB_peSI->text());
    tab.Redox = FromQt(cb_redox->currentText());
    tab.DecimalSeparator = GetDecimalSeparator();
    for (std::size_t k = 0; k < masters_.size(); ++k) {
        const int r = static_cast<int>(k) + 1;
        const MasterSpecies& m = masters_[k];
        std::string as = m.AsFormula;
        // The alkalinity row's formula follows the choice in column 1: "as CaCO3" gives CaCO3,
        // anything else HCO3. Other elements keep the formula from their master species.
        if (IsAlkalinity(m.Element)) as = GRD_Sample->TextMatrix(r, 1) == AlkalinityAs[1] ? "CaCO3" : "HCO3";
        tab.Rows.push_back({m.Element, GRD_Sample->TextMatrix(r, 2), GRD_Sample->TextMatrix(r, 3),
                            GRD_Sample->TextMatrix(r, 4), GRD_Sample->TextMatrix(r, 5), as});
    }
    return tab;
}

// Adds what the current tab describes: a solution from the Solution tab, otherwise whatever
// reactant the caption names. Controls change only after the builder has returned a block.
void frmPhrExport::Add() {
    const QString caption = tabPHREEQC->tabText(tabPHREEQC->currentIndex()).toUpper();
    if (caption != "SOLUTION") {
        addReactant(caption);
        return;
    }
    for (GridCellEditor* editor : {numberEditor_, unitEditor_, phaseEditor_, alkalinityEditor_}) editor->CommitEdit();
    const int source = checkedOption(OB_Solution);
    std::vector<RecordLine> selected;
    QModelIndexList rows = lst_solution->selectionModel()->selectedRows();
    // Qt does not promise selected rows in list order. Sorting makes the result independent of the
    // clicks: row 7 picked before row 2 is still handed over as 2, 7.
    std::sort(rows.begin(), rows.end(), [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& row : rows) selected.push_back(lineModel_->Lines()[static_cast<std::size_t>(row.row())]);
    builder_.Title = FromQt(TB_Title->text());
    const std::optional<SolutionBlock> block =
        builder_.AddSolution(source, snapshot(), CB_Solution->currentIndex(), selected, masters_);
    if (!block) return;
    if (block->NextIndex) TB_SolutionInd->setText(ToQt(*block->NextIndex));
    // With two or more records the boxes take the block's values, replacing what they showed. With
    // one record or pure water only empty boxes are filled, so a typed value stays. A modelled
    // solution leaves them all alone.
    const bool fromRecords = source == solution_source::Records && selected.size() >= 2;
    auto fill = [fromRecords](QLineEdit* box, const std::string& value) {
        if (fromRecords || box->text().trimmed().isEmpty()) box->setText(ToQt(value));
    };
    if (source != solution_source::Modelled) {
        fill(TB_Ph, block->PH);
        fill(TB_pe, block->PE);
        fill(TB_DENS, block->Density);
        fill(txtSolTemp, block->Temperature);
    }
    TB_Title->setEnabled(builder_.TitleEnabled());
    refreshLists();
}

// Composes, writes, and only then lets the page update itself. A block that is not composed or not
// accepted leaves the page as the user filled it in.
void frmPhrExport::addReactant(const QString& caption) {
    const std::optional<ReactantBlock> block = Reactants->Compose(caption, builder_.Solutions());
    if (!block) return;
    builder_.Title = FromQt(TB_Title->text());
    if (!builder_.AddReactant(*block)) return;
    Reactants->Written(caption, *block);
    TB_Title->setEnabled(builder_.TitleEnabled());
    refreshLists();
}

// Rebuilds the solution box and the summary lists from builder_, the only source for them, so it
// is called after every change to the builder's contents.
void frmPhrExport::refreshLists() {
    const int chosen = CB_Solution->currentIndex();
    fillCombo(*CB_Solution, builder_.Solutions().ComboItems(false));
    // The choice is kept by position, not by text. If the list has shrunk, say to two items with
    // index 2 chosen, nothing is selected at first and the next line falls back to the first item.
    CB_Solution->setCurrentIndex(chosen < CB_Solution->count() ? chosen : -1);
    if (CB_Solution->currentIndex() < 0 && CB_Solution->count() > 0) CB_Solution->setCurrentIndex(0);
    lstSumSolutions->clear();
    for (const std::string& line : builder_.SummarySolutions()) lstSumSolutions->addItem(ToQt(line));
    // None serves as the end of the numbering here, so SummaryLists needs an entry for every
    // number below it.
    for (int list = 0; list < summary_list::None; ++list) {
        QListWidget* shown = SummaryLists[static_cast<std::size_t>(list)];
        shown->clear();
        for (const std::string& line : builder_.Summary(list)) shown->addItem(ToQt(line));
    }
    Reactants->ShowSolutions(builder_.Solutions());
}

// Attaches another input file from outside the window. builder_ changes first, since the button,
// labels, lists and caption are all read from it.
void frmPhrExport::SetInputfile(const std::string& path) {
    builder_.SetInputfile(path);
    cmdSimulationAdd->setEnabled(builder_.Attached());
    Run->ShowOutputFiles(builder_.Outputs());
    refreshLists();
    showCaption();
}

// Writes the run part. On success the Run page takes over what the block leaves, such as advanced
// save numbers, and the run button is shown; without a block nothing on the tab changes.
void frmPhrExport::CompleteSimulation() {
    builder_.Title = FromQt(TB_Title->text());
    const std::optional<RunBlock> block = builder_.CompleteSimulation(Run->Snapshot());
    if (!block) return;
    Run->Written(*block);
    Run->BT_PHREEQE->show();
    TB_Title->setEnabled(builder_.TitleEnabled());
    refreshLists();
}

// One button does both jobs: during a run it stops PHREEQC, otherwise it plans a run and starts
// it. A refused plan is explained to the user and leaves the controls untouched.
void frmPhrExport::RunOrStop() {
    if (runner_->Running()) {
        runner_->Stop();
        return;
    }
    const char* path = std::getenv("PATH");
    const PlannedRun planned = PlanRun(builder_.Inputfile(), SetOutputFile(builder_.Inputfile()), PhreeqcDatabaseFile(),
                                       PhreeqcProgramSetting(), path ? path : "");
    if (!planned.Plan) {
        Message(planned.Refusal, mb::Exclamation);
        return;
    }
    Run->ShowOutputFiles(builder_.Outputs());
    // Shown first: a start that fails at once ends the run before Start returns.
    showRunning(true);
    runner_->Start(*planned.Plan);
}

// Switches the controls between running and idle. Complete Simulation, Clear and the three file
// commands are off during a run, so they cannot change the input file or swap it while PHREEQC is
// working on it.
void frmPhrExport::showRunning(bool running) {
    Run->BT_PHREEQE->setText(running ? "Stop PHREEQC" : "Run PHREEQC");
    for (QWidget* w : std::initializer_list<QWidget*>{Run->cmdCompleteSimulation, cmdClear}) w->setEnabled(!running);
    for (QAction* action : attachActions_) action->setEnabled(!running);
    if (!running) ui().ProgressDone();
}

// The controls return to idle first, whatever the outcome; then either the output opens or the
// verdict's message says why not.
void frmPhrExport::runEnded(const RunVerdict& verdict) {
    showRunning(false);
    if (verdict.ShowOutput) viewOutput();
    else Message(verdict.Message, mb::Exclamation);
}

void frmPhrExport::viewOutput() {
    const std::string& output = builder_.Outputs().Output;
    // A missing output file, for instance before the first run, is passed over without a message.
    if (FileExists(output)) NewTextScreenOnFile(output, doc_type::PhreeqcOutput, "PHREEQC output file");
}

// Carries out a File menu item; the two Show buttons also come here, with 5 and 6. An unknown
// number returns at once.
void frmPhrExport::FileCommand(int item) {
    switch (item) {
    case 1: builder_.FileNew(Database().WorkPath); break;
    case 2: builder_.FileOpen(); break;
    case 3: builder_.FileSaveAs(); break;
    case 5:
        if (FileExists(builder_.Inputfile()))
            NewTextScreenOnFile(builder_.Inputfile(), doc_type::PhreeqcInput, ShownPath(builder_.Inputfile()));
        break;
    case 6: viewOutput(); break;
    case 8:
        // Exit minimizes the window instead of closing it, so the builder and a run in progress
        // carry on.
        if (QMdiSubWindow* sub = frameOf(this)) sub->showMinimized();
        break;
    default: return;
    }
    // Only the first three commands can change the attached file. They are followed by a refresh
    // even if the user backed out, which then just shows the same state again.
    if (item <= 3) {
        cmdSimulationAdd->setEnabled(builder_.Attached());
        Run->ShowOutputFiles(builder_.Outputs());
        refreshLists();
    }
    showCaption();
}

void frmPhrExport::showCaption() { setWindowTitle(PathToQt(builder_.Caption())); }

namespace {

// Lets the rest of the program hand over an input file without knowing this window. If no builder
// is open, the call does nothing.
class BuilderInputLink final : public PhreeqcInputLink {
public:
    void SetInputfile(const std::string& path) override {
        if (frmPhrExport* window = frmPhrExport::Loaded()) window->SetInputfile(path);
    }
};

}  // namespace

// Installs the link and the menu command that opens the builder. The command keeps a reference to
// area, which must therefore live as long as the menu can be used.
void InstallPhreeqcBuilder(QMdiArea& area) {
    PhreeqcInputSlot::Install(std::make_unique<BuilderInputLink>());
    MainShell().PlugMenuCommand(MenuArray::PHREEQE, {2}, [&area](int) {
        // Checked on each click, because a database can be opened or closed after the command was
        // installed.
        if (MainShell().PhreeqcDatabaseAvailable()) frmPhrExport::Show(area, Database().WorkPath);
    });
}

}  // namespace tembrel
