/*
 * Builds a page of PHREEQC run options and converts between its widgets and plain values. The
 * constructor creates four tabs, FillLists loads the selected-output lists, and Snapshot copies
 * the widgets' state into a RunTab. Written takes the resulting RunBlock and readies the widgets
 * for the next simulation. SelectAuto picks items by row number, so it has an effect only once
 * FillLists has filled the lists. Handlers listen to clicked, which Qt emits for user clicks but
 * not for setChecked, so code that changes a box must update its dependants itself.
 */
#include "phreeqc/ui/RunTabPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/TextHelpers.h"
#include "phreeqc/PhreeqcTables.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/QtText.h"
#include "platform/ui/VbKeys.h"

namespace tembrel {

namespace {

// Ties one selected-output list to its object name, the caption above it and the kind of names
// FillLists requests for it.
struct ListSpec {
    const char* name;
    const char* label;
    int kind;
};
// The position here is the selected_list index: entry i describes SelectedOutputLists[i], grid
// column i and RunTab::Selected[i]. Reordering entries would send one list's choices out under
// another's index. Two lists can share a kind, as Molalities and Activities do, and then offer the
// same names.
constexpr ListSpec Lists[selected_list::Count] = {
    {"lst_SelOutput_totals", "Totals", thermo_list::Elements},
    {"lst_SelOutput_Mol", "Molalities", thermo_list::SolutionSpecies},
    {"lst_SelOutput_act", "Activities", thermo_list::SolutionSpecies},
    {"lst_SelOutput_equi", "Equilibrium phases", thermo_list::Phases},
    {"lst_SelOutput_sat", "Saturation indices", thermo_list::Phases},
    {"lst_SelOutput_gas", "Gase phases", thermo_list::Gases}};
// The row is the save_kind index; the columns hold the check box's object name, its caption and
// the number field's object name.
constexpr const char* SaveNames[save_kind::Count][3] = {
    {"cbSaveSolution", "Save Solution as:", "txtSaveSolution"},
    {"cbSavePhases", "Save Phase assemblage as:", "txtSavePhases"},
    {"cbSaveGas", "Save Gas phase assemblage as:", "txtSaveGas"},
    {"cbSaveExchange", "Save Exchange assemblage as:", "txtSaveExchange"},
    {"cbSaveSurface", "Save Surface assemblage as:", "txtSaveSurface"}};
// The position is the index into CB_Print and RunTab::Print, while object names count from one:
// "eH" is Print[0] but CB_Print_1.
constexpr const char* PrintCaptions[11] = {"eH",      "Equilibrium phases", "Exchange", "Gas phase",
                                           "Other",   "Saturation indices", "Species",  "Surface",
                                           "Totals",  "Selected output",    "Status"};
constexpr int TempRows = 20;

QLineEdit* lineEdit(const char* name, const char* text, QWidget* parent) {
    auto* box = new QLineEdit(QString::fromLatin1(text), parent);
    box->setObjectName(name);
    return box;
}

// "Toggle all": a click turns it checked or unchecked, never grayed; only an item's click grays it.
class ToggleAllBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // QCheckBox calls this for a click, and its default would step a tristate box through the
    // partial state. From grayed this goes to checked, so the first click on a grayed box ticks
    // every item.
    void nextCheckState() override { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }
};

}  // namespace

RunTabPage::RunTabPage(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QFormLayout;
    TB_Title = lineEdit("TB_Title", "", this);
    top->addRow("Title for current simulation :", TB_Title);
    layout->addLayout(top);
    // The builders return pages without a parent; addTab hands each one to the tab widget, which
    // then owns it.
    SSTab3 = new QTabWidget(this);
    SSTab3->setObjectName("SSTab3");
    SSTab3->addTab(buildSelectedOutput(), "Selected Output");
    SSTab3->addTab(buildSave(), "Save");
    SSTab3->addTab(buildTemperature(), "Reaction Temperature");
    SSTab3->addTab(buildDetailedOutput(), "Detailed Output");
    layout->addWidget(SSTab3, 1);
    auto* buttons = new QHBoxLayout;
    cmdCompleteSimulation = new QPushButton("Complete Simulation", this);
    cmdCompleteSimulation->setObjectName("cmdCompleteSimulation");
    BT_PHREEQE = new QPushButton("Run PHREEQC", this);
    BT_PHREEQE->setObjectName("BT_PHREEQE");
    BT_PHREEQE->hide();
    buttons->addWidget(cmdCompleteSimulation);
    buttons->addWidget(BT_PHREEQE);
    buttons->addStretch(1);
    layout->addLayout(buttons);
}

QWidget* RunTabPage::buildSelectedOutput() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    CB_output = new QCheckBox("Save results to a text file", page);
    CB_output->setObjectName("CB_output");
    layout->addWidget(CB_output);
    frm_output = new QGroupBox(page);
    frm_output->setObjectName("frm_output");
    // Starts disabled to match the unchecked CB_output; the clicked connection below keeps the two
    // in step.
    frm_output->setEnabled(false);
    auto* grid = new QGridLayout(frm_output);
    for (int i = 0; i < selected_list::Count; ++i) {
        auto* list = new QListWidget(frm_output);
        list->setObjectName(Lists[i].name);
        // Each click toggles one row and leaves the others selected, so several names can be
        // picked without modifier keys.
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        list->setUniformItemSizes(true);
        SelectedOutputLists[static_cast<std::size_t>(i)] = list;
        auto* column = new QVBoxLayout;
        column->addWidget(new QLabel(Lists[i].label, frm_output));
        column->addWidget(list, 1);
        grid->addLayout(column, 0, i);
    }
    BT_SelOutputDB = new QPushButton("Auto", frm_output);
    BT_SelOutputDB->setObjectName("BT_SelOutputDB");
    auto* hint = new QLabel(
        "Select all parameters indices that can be imported back to the database after the simulation using the "
        "PHREEQC import utility",
        frm_output);
    hint->setWordWrap(true);
    grid->addWidget(BT_SelOutputDB, 1, 0);
    grid->addWidget(hint, 1, 1, 1, selected_list::Count - 1);
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel("Filename:", frm_output));
    LB_Table = new QLabel(frm_output);
    LB_Table->setObjectName("LB_Table");
    file->addWidget(LB_Table, 1);
    grid->addLayout(file, 2, 0, 1, selected_list::Count);
    layout->addWidget(frm_output, 1);
    connect(CB_output, &QCheckBox::clicked, frm_output, &QWidget::setEnabled);
    connect(BT_SelOutputDB, &QPushButton::clicked, this, &RunTabPage::SelectAuto);
    return page;
}

QWidget* RunTabPage::buildSave() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    for (int i = 0; i < save_kind::Count; ++i) {
        auto* box = new QCheckBox(SaveNames[i][1], page);
        box->setObjectName(SaveNames[i][0]);
        QLineEdit* number = lineEdit(SaveNames[i][2], "1", page);
        SaveBoxes[static_cast<std::size_t>(i)] = box;
        SaveNumbers[static_cast<std::size_t>(i)] = number;
        layout->addWidget(box, i, 0);
        layout->addWidget(number, i, 1);
    }
    layout->setRowStretch(save_kind::Count, 1);
    layout->setColumnStretch(2, 1);
    return page;
}

QWidget* RunTabPage::buildTemperature() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    const char* captions[3] = {"Constant", "Linear Change from", "List of Steps"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(captions[i], page);
        option->setObjectName(QString("OB_Temperature_%1").arg(i));
        OB_Temperature[static_cast<std::size_t>(i)] = option;
        // Captures i by value, because the loop variable is gone by the time the button is
        // clicked.
        connect(option, &QRadioButton::clicked, this, [this, i] { temperatureOptionClicked(i); });
    }
    // This emits no clicked signal, so the matching enabled states are set by the call at the end
    // of this function.
    OB_Temperature[0]->setChecked(true);
    layout->addWidget(OB_Temperature[0], 0, 0);
    auto* linear = new QHBoxLayout;
    TB_Temp1 = lineEdit("TB_Temp1", "25", page);
    TB_Temp2 = lineEdit("TB_Temp2", "100", page);
    TB_Temp_Steps = lineEdit("TB_Temp_Steps", "10", page);
    linear->addWidget(OB_Temperature[1]);
    linear->addWidget(TB_Temp1);
    linear->addWidget(new QLabel("to", page));
    linear->addWidget(TB_Temp2);
    linear->addWidget(new QLabel("in ", page));
    linear->addWidget(TB_Temp_Steps);
    linear->addWidget(new QLabel("Steps", page));
    layout->addLayout(linear, 1, 0);
    layout->addWidget(OB_Temperature[2], 2, 0);
    grdTempSteps = new FlexGrid(page);
    grdTempSteps->setObjectName("grdTempSteps");
    grdTempSteps->SetCols(1);
    grdTempSteps->SetRows(TempRows);
    // Without fixed rows or columns, row 0 already holds the first temperature, which Snapshot and
    // the Delete handler rely on.
    grdTempSteps->SetFixedRows(0);
    grdTempSteps->SetFixedCols(0);
    grdTempSteps->SetColWidth(0, 1500);
    layout->addWidget(grdTempSteps, 3, 0);
    // A child of the viewport, so the editor shares the coordinates of the cells it is placed
    // over.
    txtTemp = lineEdit("txtTemp", "", grdTempSteps->viewport());
    txtTemp->hide();
    tempEditor_ = new GridCellEditor(txtTemp, this);
    tempEditor_->Attach(grdTempSteps);
    tempEditor_->SetCommit([](FlexGrid& grid, int row, int col, const std::string& text) {
        grid.SetTextMatrix(row, col, text);
    });
    // Delete removes the row; the list keeps its twenty rows.
    connect(grdTempSteps, &FlexGrid::KeyDown, this, [this](int keyCode, int) {
        if (keyCode != vbkey::Delete) return;
        FlexGrid& g = *grdTempSteps;
        // Moves every later step up by one, then blanks the last row. With 25, 40, 60 and row 1
        // current, the grid becomes 25, 60 and blanks. On the last row the loop does not run and
        // only the blanking happens.
        for (int r = g.Row(); r + 1 < g.Rows(); ++r) g.SetTextMatrix(r, 0, g.TextMatrix(r + 1, 0));
        g.SetTextMatrix(g.Rows() - 1, 0, "");
    });
    // Must stay last: the handler touches the three linear fields, the grid and txtTemp, which all
    // have to exist by now.
    temperatureOptionClicked(0);
    return page;
}

QWidget* RunTabPage::buildDetailedOutput() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    CB_reset = new ToggleAllBox("Toggle all", page);
    CB_reset->setObjectName("CB_reset");
    CB_reset->setTristate(true);
    CB_reset->setCheckState(Qt::Checked);
    layout->addWidget(CB_reset, 0, 0);
    for (int i = 0; i < 11; ++i) {
        auto* item = new QCheckBox(PrintCaptions[i], page);
        item->setObjectName(QString("CB_Print_%1").arg(i + 1));
        item->setChecked(true);
        CB_Print[static_cast<std::size_t>(i)] = item;
        // Fills two columns of six below the toggle box: item 5 lands in row 6, column 0, and item
        // 6 in row 1, column 1.
        layout->addWidget(item, 1 + i % 6, i / 6);
        // Any click on an item grays the toggle, even if all items end up alike. Listening to
        // clicked rather than toggled matters: the setChecked calls of the toggle handler would
        // otherwise gray the box just clicked.
        connect(item, &QCheckBox::clicked, this, [this] { CB_reset->setCheckState(Qt::PartiallyChecked); });
    }
    connect(CB_reset, &QCheckBox::clicked, this, [this] {
        // The state has already changed when clicked arrives, so this reads the new value.
        const bool all = CB_reset->checkState() == Qt::Checked;
        for (QCheckBox* item : CB_Print) item->setChecked(all);
    });
    auto* file = new QHBoxLayout;
    file->addWidget(new QLabel("Filename:", page));
    LB_OutputFile = new QLabel(page);
    LB_OutputFile->setObjectName("LB_OutputFile");
    file->addWidget(LB_OutputFile, 1);
    layout->addLayout(file, 7, 0, 1, 2);
    layout->setRowStretch(8, 1);
    return page;
}

void RunTabPage::temperatureOptionClicked(int index) {
    OB_Temperature[static_cast<std::size_t>(index)]->setChecked(true);
    for (QLineEdit* box : {TB_Temp1, TB_Temp2, TB_Temp_Steps}) box->setEnabled(index == temperature_option::Linear);
    grdTempSteps->setEnabled(index == temperature_option::List);
    txtTemp->setEnabled(index == temperature_option::List);
    // Choosing Constant erases the typed steps. Choosing Linear only disables the grid, so the
    // steps are still there on return to the list.
    if (index == temperature_option::Constant)
        for (int r = 0; r < grdTempSteps->Rows(); ++r) grdTempSteps->SetTextMatrix(r, 0, "");
}

void RunTabPage::FillLists() {
    for (int i = 0; i < selected_list::Count; ++i) {
        QListWidget* list = SelectedOutputLists[static_cast<std::size_t>(i)];
        // Clearing also drops the selection, so refilling loses whatever the user had picked.
        list->clear();
        for (const std::string& name : FillThermoList(PhreeqcNames(), Lists[i].kind)) list->addItem(ToQt(name));
    }
}

void RunTabPage::ShowOutputFiles(const OutputFiles& outputs) {
    LB_Table->setText(PathToQt(outputs.SelectedOutput));
    LB_OutputFile->setText(PathToQt(outputs.Output));
}

RunTab RunTabPage::Snapshot() {
    // Has to precede the reading of the grid, or a step still being typed would be missing from
    // TemperatureList.
    tempEditor_->CommitEdit();
    RunTab tab;
    // A disabled box counts as off, which is the state Written leaves it in.
    tab.SelectedOutput = CB_output->isEnabled() && CB_output->isChecked();
    for (int i = 0; i < selected_list::Count; ++i) {
        const QListWidget* list = SelectedOutputLists[static_cast<std::size_t>(i)];
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->isSelected())
                tab.Selected[static_cast<std::size_t>(i)].push_back(FromQt(list->item(row)->text()));
    }
    for (std::size_t i = 0; i < save_kind::Count; ++i) {
        tab.Save[i] = SaveBoxes[i]->isEnabled() && SaveBoxes[i]->isChecked();
        // The number is copied as typed, whether or not its box is checked.
        tab.SaveNumber[i] = FromQt(SaveNumbers[i]->text());
    }
    for (int i = 0; i < 3; ++i)
        if (OB_Temperature[static_cast<std::size_t>(i)]->isChecked()) tab.TemperatureOption = i;
    tab.Temp1 = FromQt(TB_Temp1->text());
    tab.Temp2 = FromQt(TB_Temp2->text());
    tab.TempSteps = FromQt(TB_Temp_Steps->text());
    // Copies every grid row, blanks included, so the list's length is the row count and not the
    // number of steps entered.
    for (int r = 0; r < grdTempSteps->Rows(); ++r) tab.TemperatureList.push_back(grdTempSteps->TextMatrix(r, 0));
    // Print carries each item's own state in all three cases, so a grayed toggle loses nothing.
    tab.ToggleAll = CB_reset->checkState() == Qt::Checked     ? toggle_all::Checked
                    : CB_reset->checkState() == Qt::Unchecked ? toggle_all::Unchecked
                                                              : toggle_all::Grayed;
    for (std::size_t i = 0; i < 11; ++i) tab.Print[i] = CB_Print[i]->isChecked();
    // Travels with the snapshot because the temperatures in it are still text as the user typed
    // them.
    tab.DecimalSeparator = GetDecimalSeparator();
    return tab;
}

void RunTabPage::Written(const RunBlock& block) {
    // The frame is disabled by hand since setChecked emits no clicked. Afterwards Snapshot reports
    // SelectedOutput as false until the box is enabled and checked again.
    if (block.SelectedOutputWritten) {
        CB_output->setChecked(false);
        CB_output->setEnabled(false);
        frm_output->setEnabled(false);
    }
    // Only the kinds listed in the block are unchecked and given their next number; the others
    // keep their state and text.
    for (const auto& [kind, next] : block.NextSaveNumbers) {
        SaveBoxes[static_cast<std::size_t>(kind)]->setChecked(false);
        SaveNumbers[static_cast<std::size_t>(kind)]->setText(ToQt(next));
    }
}

void RunTabPage::SelectAuto() {
    // The result is row numbers, not names, so the lists must have been filled from the same
    // PhreeqcNames.
    const AutoSelection chosen = AutoSelectedItems(PhreeqcNames());
    auto select = [this](int list, const std::vector<int>& rows) {
        QListWidget* box = SelectedOutputLists[static_cast<std::size_t>(list)];
        // Adds to the existing selection instead of replacing it. item returns null for a row
        // outside the list, so an unfilled list is simply left alone.
        for (int row : rows)
            if (QListWidgetItem* item = box->item(row)) item->setSelected(true);
    };
    select(selected_list::Totals, chosen.Totals);
    select(selected_list::Activities, chosen.Activities);
    select(selected_list::SaturationIndices, chosen.SaturationIndices);
}

}  // namespace tembrel
