/*
 * Builds the pages on which the user describes reactants and turns a page's contents into a
 * PHREEQC input block. The constructor builds the pages first and then attaches the cell editors,
 * which need the finished grids. FillLists supplies names from the database tables and
 * ShowSolutions refills the solution combos. Compose commits open cell edits, gathers the page's
 * texts in a struct and hands it to the block function for the caption; Written then puts the next
 * number into the page's index box. Numbers stay text in the widgets, written with the user's
 * decimal separator.
 */
#include "phreeqc/ui/ReactantTabs.h"

#include <QCheckBox>
#include <QComboBox>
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

#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "phreeqc/ui/ReactantGrid.h"
#include "platform/UserInterface.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/QtText.h"

namespace tembrel {

namespace {

constexpr int W = 5000;  // a grid's width less 350 twips at the window's opening size
constexpr int DeleteKey = 46;

// Hands the widget back with its own type, so that creating, naming and storing it fit in one
// expression. The object names used here repeat the member names, with the index added for arrays,
// as in cmd_React_0.
template <typename T>
T* named(T* widget, const char* name) {
    widget->setObjectName(name);
    return widget;
}

QLineEdit* lineEdit(const char* name, const char* text) {
    return named(new QLineEdit(QString::fromLatin1(text)), name);
}

QPushButton* button(const char* name, const char* caption) {
    return named(new QPushButton(QString::fromLatin1(caption)), name);
}

QListWidget* nameList(const char* name) {
    auto* list = named(new QListWidget, name);
    // Qt may then measure one item for the whole list, which keeps long lists of species or phases
    // quick to lay out.
    list->setUniformItemSizes(true);
    return list;
}

void fill(QListWidget& list, const std::vector<std::string>& names) {
    // Clearing first lets the list be filled again from other tables; the selection is lost with
    // the old items.
    list.clear();
    for (const std::string& name : names) list.addItem(ToQt(name));
}

QString selectedName(const QListWidget& list) {
    const QListWidgetItem* item = list.currentItem();
    // In Qt the current item and the selection are separate: an item can be current without being
    // selected. Such an item gives an empty name here, so the add buttons do nothing until the
    // user has really chosen one.
    return item != nullptr && item->isSelected() ? item->text() : QString();
}

// "<": the list's selected name into the next free row, with the defaults of the row's other
// cells; nothing without a selected name.
void addFromList(const QListWidget& list, FlexGrid& grid, std::initializer_list<const char*> defaults = {}) {
    const QString name = selectedName(list);
    if (name.isEmpty()) return;
    // The name is checked before this call, because NextFreeRow moves the current row and may
    // append one even if nothing were then written.
    const int row = NextFreeRow(grid);
    grid.SetTextMatrix(row, 0, FromQt(name));
    // The defaults fill the cells to the right of the name in order: {"0.0", "10"} for a mineral
    // puts 0.0 under SI and 10 under the first Mols. There must be no more defaults than columns
    // after the first.
    int col = 1;
    for (const char* value : defaults) grid.SetTextMatrix(row, col++, value);
}

// The index and description boxes above a tab's controls.
QFormLayout* indexRow(QLineEdit* index, QLineEdit* description) {
    auto* form = new QFormLayout;
    form->addRow("Number:", index);
    if (description) form->addRow("Description:", description);
    return form;
}

// A solution combo's choice: with a leading item ("" or "none") the entry at list index i is
// entry i of the list, without one entry i + 1.
SolutionChoice choiceOf(const QComboBox& box, bool leading, const SolutionList& solutions) {
    const int index = box.currentIndex();
    // Index -1 is a box without a choice, the state ShowSolutions leaves when it neither keeps nor
    // makes one.
    if (index < 0) return SolutionChoice::Nothing();
    // Item 0 of a box with a leading item is no solution. The word "none" is an explicit choice
    // and gives NoneChosen, while an empty leading item counts as nothing chosen. The test
    // compares the item's text, so it must match the word that ShowSolutions puts there.
    if (leading && index == 0)
        return box.itemText(0) == "none" ? SolutionChoice::NoneChosen() : SolutionChoice::Nothing();
    // With the leading item "none", index 2 means the second solution; in a box without one, index
    // 2 means the third. A null entry gives no choice.
    const SolutionEntry* entry = solutions.EntryAt(index, leading);
    return entry ? SolutionChoice::Of(entry->number) : SolutionChoice::Nothing();
}

// How ShowSolutions refills one solution combo. A box with a leading item, even an empty one, must
// be read in Compose with choiceOf's leading flag true, and a box with nullptr here with false;
// otherwise the choice shifts by one solution. takesFirst selects the first solution when the box
// has no choice yet.
struct ComboLayout {
    QComboBox* box;
    const char* leading;  // nullptr: no leading item
    bool takesFirst;
};

QWidget* pageOf(QLayout* layout) {
    auto* page = new QWidget;
    // Setting the layout makes the page the parent of the widgets in it, those in nested layouts
    // included, so they are deleted with the page.
    page->setLayout(layout);
    return page;
}

// A grid with its name list and add and remove buttons between them.
QHBoxLayout* gridWithList(FlexGrid* grid, const std::vector<QPushButton*>& buttons, QListWidget* list,
                          QLabel* none = nullptr) {
    auto* row = new QHBoxLayout;
    // The grid gets three parts of the spare width and the name list two. The buttons between them
    // appear in the order of the vector, which need not be that of the member array.
    row->addWidget(grid, 3);
    auto* column = new QVBoxLayout;
    column->addStretch(1);
    for (QPushButton* b : buttons) column->addWidget(b);
    column->addStretch(1);
    row->addLayout(column);
    auto* right = new QVBoxLayout;
    right->addWidget(list, 1);
    if (none) right->addWidget(none);
    row->addLayout(right, 2);
    return row;
}

}  // namespace

ReactantTabs::ReactantTabs(QObject* parent) : QObject(parent) {
    // The entries are evaluated from left to right, so the pages are built in the order listed
    // here.
    pages_ = {{buildReaction(), "Reaction", 1502},   {buildPhase(), "Phase", 1503},
              {buildGas(), "Gas Phase", 1505},       {buildMix(), "Mix", 1504},
              {buildExchange(), "Exchange", 1506},   {buildSurface(), "Surface", 1509},
              {buildTransport(), "Transport", 1507}, {buildInverse(), "Inverse Model", 1508}};
    // Comes after the page builders, because it uses the grids, boxes and buttons they create.
    connectGrids();
}

QWidget* ReactantTabs::buildReaction() {
    grd_React = named(new FlexGrid, "grd_React");
    // The widths are shares of W: 7 * 5000 / 10 = 3500 and 3 * 5000 / 10 = 1500 twips. No column
    // is fixed, so a formula can be typed as well as taken from the list.
    SetUpReactantGrid(*grd_React, 10, {"Phase or Formula", "Stoichio"}, {7 * W / 10, 3 * W / 10}, 0);
    TB_React = lineEdit("TB_React", "");
    lst_React = nameList("lst_React");
    // Index 0 removes and index 1 adds. The Exchange page numbers its pair the other way round, so
    // check the caption before using an index.
    cmd_React = {button("cmd_React_0", ">"), button("cmd_React_1", "<")};
    OB_Reaction = {named(new QRadioButton("Phases"), "OB_Reaction_0"),
                   named(new QRadioButton("Species"), "OB_Reaction_1")};
    // Set before toggled is connected, so the list is not filled here; FillLists does that once
    // there are tables.
    OB_Reaction[0]->setChecked(true);
    TB_ReactInd = lineEdit("TB_ReactInd", "1");
    txtReactionDesc = lineEdit("txtReactionDesc", "");
    TB_ReactMols = lineEdit("TB_ReactMols", "0.1");
    TB_ReactSteps = lineEdit("TB_ReactSteps", "1");
    CB_ReactionSol = named(new QComboBox, "CB_ReactionSol");

    auto* layout = new QVBoxLayout;
    layout->addLayout(indexRow(TB_ReactInd, txtReactionDesc));
    auto* options = new QHBoxLayout;
    options->addStretch(1);
    options->addWidget(OB_Reaction[0]);
    options->addWidget(OB_Reaction[1]);
    layout->addLayout(options);
    layout->addLayout(gridWithList(grd_React, {cmd_React[1], cmd_React[0]}, lst_React), 1);
    auto* boxes = new QFormLayout;
    boxes->addRow("Mols of reaction added", TB_ReactMols);
    boxes->addRow("Execute reaction in equal steps. Number of steps", TB_ReactSteps);
    boxes->addRow("Add reaction to solution", CB_ReactionSol);
    layout->addLayout(boxes);
    // The box must already hold its starting text, which becomes the first text to fall back on.
    // Number sets no range, so a negative amount is accepted, whereas the steps below must come to
    // 1 or more after rounding down.
    NormaliseWhenLeft(*TB_ReactMols, reactant_box::Number, "Mols of reaction added");
    NormaliseWhenLeft(*TB_ReactSteps, reactant_box::Whole, "Number of steps");
    // One connection covers both buttons: they exclude each other, so choosing Species also
    // switches Phases off and toggles it.
    connect(OB_Reaction[0], &QRadioButton::toggled, this, [this] { fillReactionList(); });
    connect(cmd_React[1], &QPushButton::clicked, this, [this] { addFromList(*lst_React, *grd_React, {"1"}); });
    // This box is in no layout. connectGrids gives it to a cell editor, and it stays hidden until
    // a cell is edited.
    TB_React->hide();
    return pageOf(layout);
}

QWidget* ReactantTabs::buildPhase() {
    grd_Minerals = named(new FlexGrid, "grd_Minerals");
    // Integer division makes the widths 1250, 833, 833, 1250 and 833, together 4999 and so within
    // W. The phase column is fixed: its names come from the list, and the cell editor accepts
    // columns 1, 2 and 4.
    SetUpReactantGrid(*grd_Minerals, 10, {"Phase", "SI", "Mols", "Alt. phase", "Mols"},
                      {W / 4, W / 6, W / 6, W / 4, W / 6}, 1);
    tb_mineral = lineEdit("tb_mineral", "");
    lst_Minerals = nameList("lst_Minerals");
    CB_Mineral = {button("CB_Mineral_0", ">"), button("CB_Mineral_1", "<"),
                  button("CB_Mineral_2", "Alternative Phase")};
    TB_MineralsInd = lineEdit("TB_MineralsInd", "1");
    txtPhaseDesc = lineEdit("txtPhaseDesc", "");
    CB_MineralsSol = named(new QComboBox, "CB_MineralsSol");
    auto* layout = new QVBoxLayout;
    layout->addLayout(indexRow(TB_MineralsInd, txtPhaseDesc));
    layout->addLayout(gridWithList(grd_Minerals, {CB_Mineral[1], CB_Mineral[0], CB_Mineral[2]}, lst_Minerals), 1);
    auto* boxes = new QFormLayout;
    boxes->addRow("Equilibrate with solution", CB_MineralsSol);
    layout->addLayout(boxes);
    connect(CB_Mineral[1], &QPushButton::clicked, this, [this] {
        addFromList(*lst_Minerals, *grd_Minerals, {"0.0", "10"});
    });
    connect(CB_Mineral[2], &QPushButton::clicked, this, [this] {
        const QString name = selectedName(*lst_Minerals);
        const int row = grd_Minerals->Row();
        // An alternative phase belongs to a phase already in the current row, so a row without a
        // name is left alone. Adding a phase makes its row current, so this button can follow
        // directly on "<".
        if (name.isEmpty() || row < 1 || grd_Minerals->TextMatrix(row, 0).empty()) return;
        grd_Minerals->SetTextMatrix(row, 3, FromQt(name));
        grd_Minerals->SetTextMatrix(row, 4, "10");
        // The alternative phase and its amount take the place of the row's own Mols. A row of
        // Calcite, 0.0, 10 given Dolomite becomes Calcite, 0.0, an empty cell, Dolomite, 10.
        grd_Minerals->SetTextMatrix(row, 2, "");
    });
    tb_mineral->hide();
    return pageOf(layout);
}

QWidget* ReactantTabs::buildGas() {
    grd_gas = named(new FlexGrid, "grd_gas");
    SetUpReactantGrid(*grd_gas, 10, {"Gas Phase", "Part. Press"}, {W / 2, W / 2}, 1);
    TB_Gas = lineEdit("TB_Gas", "");
    lst_gas = nameList("lst_gas");
    BT_GasAdd = {button("BT_GasAdd_0", ">"), button("BT_GasAdd_1", "<"), button("BT_GasAdd_2", "< Air")};
    TB_GasInd = lineEdit("TB_GasInd", "1");
    txtGasPhaseDesc = lineEdit("txtGasPhaseDesc", "");
    TB_gasPress = lineEdit("TB_gasPress", "1.1");
    TB_gasVol = lineEdit("TB_gasVol", "1.0");
    TB_gasTemp = lineEdit("TB_gasTemp", "25.0");
    CB_GasSol = named(new QComboBox, "CB_GasSol");
    auto* layout = new QVBoxLayout;
    layout->addLayout(indexRow(TB_GasInd, txtGasPhaseDesc));
    layout->addLayout(gridWithList(grd_gas, {BT_GasAdd[1], BT_GasAdd[2], BT_GasAdd[0]}, lst_gas), 1);
    auto* boxes = new QFormLayout;
    boxes->addRow("Critical Pressure (atm)", TB_gasPress);
    boxes->addRow("Initial Volume (liter)", TB_gasVol);
    boxes->addRow(QString::fromUtf8("Temperature (\u00b0C)"), TB_gasTemp);
    boxes->addRow("During a reaction, equilibrate gas phase with solution:", CB_GasSol);
    layout->addLayout(boxes);
    NormaliseWhenLeft(*TB_gasPress, reactant_box::Number, "Critical Pressure (atm)");
    NormaliseWhenLeft(*TB_gasVol, reactant_box::Number, "Initial Volume (liter)");
    // The literal is split after the degree sign, because a hex escape takes in every hex digit
    // that follows it, and C is one.
    NormaliseWhenLeft(*TB_gasTemp, reactant_box::Number,
                      "Temperature (\xB0"
                      "C)");
    connect(BT_GasAdd[1], &QPushButton::clicked, this, [this] { addFromList(*lst_gas, *grd_gas, {"0.0"}); });
    connect(BT_GasAdd[2], &QPushButton::clicked, this, [this] {
        for (const auto& [gas, pressure] : {std::pair{"O2(g)", "0.21"}, {"N2(g)", "0.78"}, {"CO2(g)", "0.003"}}) {
            // Searched anew for each gas: the name written in the previous pass fills that row, so
            // the search goes past it. In an empty grid the gases land in rows 1 to 3; rows
            // already filled are kept, and a second click adds the gases again.
            const int row = NextFreeRow(*grd_gas);
            grd_gas->SetTextMatrix(row, 0, gas);
            grd_gas->SetTextMatrix(row, 1, pressure);
        }
    });
    TB_Gas->hide();
    return pageOf(layout);
}

QWidget* ReactantTabs::buildMix() {
    grd_mixed = named(new FlexGrid, "grd_mixed");
    // Two hidden widgets edit this grid, the combo in the Solution column and the text box in the
    // Part column. The page has no name list and no remove button, so rows are taken out with the
    // Delete key.
    SetUpReactantGrid(*grd_mixed, 10, {"Solution", "Part"}, {7 * W / 10, 3 * W / 10}, 0);
    CB_Mixed = named(new QComboBox, "CB_Mixed");
    tb_mixed = lineEdit("tb_mixed", "");
    TB_MixInd = lineEdit("TB_MixInd", "1");
    txtMixDesc = lineEdit("txtMixDesc", "");
    auto* layout = new QVBoxLayout;
    layout->addLayout(indexRow(TB_MixInd, txtMixDesc));
    layout->addWidget(grd_mixed, 1);
    CB_Mixed->hide();
    tb_mixed->hide();
    return pageOf(layout);
}

QWidget* ReactantTabs::buildExchange() {
    grd_exchange = named(new FlexGrid, "grd_exchange");
    SetUpReactantGrid(*grd_exchange, 10, {"Exchanger", "Amount"}, {W / 2, W / 2}, 1);
    TB_Exchange = lineEdit("TB_Exchange", "");
    LST_exchange = nameList("LST_exchange");
    lblExchangeNone = named(new QLabel("The thermodynamic database defines no exchange species."), "lblExchangeNone");
    // Here index 0 adds and index 1 removes.
    BT_Exchange = {button("BT_Exchange_0", "<"), button("BT_Exchange_1", ">")};
    TB_ExchangeInd = lineEdit("TB_ExchangeInd", "1");
    txtExchangeDesc = lineEdit("txtExchangeDesc", "");
    CB_ExchangeSol = named(new QComboBox, "CB_ExchangeSol");
    CB_ExchangeSolUse = named(new QComboBox, "CB_ExchangeSolUse");
    auto* layout = new QVBoxLayout;
    layout->addLayout(indexRow(TB_ExchangeInd, txtExchangeDesc));
    layout->addLayout(gridWithList(grd_exchange, {BT_Exchange[0], BT_Exchange[1]}, LST_exchange, lblExchangeNone), 1);
    auto* boxes = new QFormLayout;
    // The two combos are separate choices in the block: this one says what the exchanger is in
    // equilibrium with when defined, the next one which solution it reacts with.
    boxes->addRow("Exchange assemblage is defined to be in equilibrium with solution:", CB_ExchangeSol);
    boxes->addRow("During a reaction, this Exchange assemblage will equilibrate with solution:", CB_ExchangeSolUse);
    layout->addLayout(boxes);
    connect(BT_Exchange[0], &QPushButton::clicked, this,
            [this] { addFromList(*LST_exchange, *grd_exchange, {"1.0"}); });
    TB_Exchange->hide();
    return pageOf(layout);
}

QWidget* ReactantTabs::buildSurface() {
    grdSurface = named(new FlexGrid, "grdSurface");
    SetUpReactantGrid(*grdSurface, 10, {"Surface", "Sites (mol)", "Spec. Area m2", "Weight (g)"},
                      {W / 4, W / 4, W / 4, W / 4}, 0);
    // The site names are offered inside the grid, in its first column, and not in a list beside
    // it. That is why this page has a Remove button but no add button.
    cboSurface = named(new QComboBox, "cboSurface");
    lblSurfaceNone =
        named(new QLabel("The thermodynamic database defines no surface binding sites."), "lblSurfaceNone");
    txtSurface = lineEdit("txtSurface", "");
    cmdSurfaceRemove = button("cmdSurfaceRemove", "Remove");
    txtSurfaceInd = lineEdit("txtSurfaceInd", "1");
    txtSurfaceDesc = lineEdit("txtSurfaceDesc", "");
    txtSurfaceLayerWidth = lineEdit("txtSurfaceLayerWidth", "1.00e-08");
    const char* options[] = {"No diffuse Layer Calculation",
                             "Include diffuse Layer Calculation. Thickness (m):", "No electrical double Layer"};
    // A button's position is the value Compose stores in DiffuseLayer, so reordering the captions
    // would change what the block function receives.
    for (int i = 0; i < 3; ++i)
        rboSurfaceOption[static_cast<std::size_t>(i)] =
            named(new QRadioButton(options[i]), QString("rboSurfaceOption_%1").arg(i).toLatin1().constData());
    rboSurfaceOption[0]->setChecked(true);
    cboSurfaceSol = named(new QComboBox, "cboSurfaceSol");
    cboSurfaceSolUse = named(new QComboBox, "cboSurfaceSolUse");
    auto* layout = new QVBoxLayout;
    layout->addLayout(indexRow(txtSurfaceInd, txtSurfaceDesc));
    auto* row = new QHBoxLayout;
    row->addWidget(grdSurface, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(cmdSurfaceRemove);
    side->addWidget(lblSurfaceNone);
    side->addStretch(1);
    row->addLayout(side);
    layout->addLayout(row, 1);
    auto* layer = new QGridLayout;
    layer->addWidget(rboSurfaceOption[0], 0, 0);
    layer->addWidget(rboSurfaceOption[1], 1, 0);
    layer->addWidget(txtSurfaceLayerWidth, 1, 1);
    layer->addWidget(rboSurfaceOption[2], 2, 0);
    layout->addLayout(layer);
    auto* boxes = new QFormLayout;
    boxes->addRow("Surface assemblage is defined to be in equilibrium with solution:", cboSurfaceSol);
    boxes->addRow("During a reaction, this Surface will equilibrate with solution:", cboSurfaceSolUse);
    layout->addLayout(boxes);
    NormaliseWhenLeft(*txtSurfaceLayerWidth, reactant_box::Positive, "Thickness (m)");
    // Runs after the handler that NormaliseWhenLeft connected just above, since Qt calls slots in
    // the order of connection. By then a refused entry has been replaced by the former text, and
    // this step rewrites whichever number is in the box in the form of ThicknessText.
    connect(txtSurfaceLayerWidth, &QLineEdit::editingFinished, this, [this] {
        const std::optional<double> value = ReadUserNumber(FromQt(txtSurfaceLayerWidth->text()), GetDecimalSeparator());
        // Leaves the box alone when its text gives no thickness to format.
        if (!value || !(*value > 0)) return;
        std::string text = ThicknessText(*value);
        for (char& c : text)
            if (c == '.') c = GetDecimalSeparator();
        txtSurfaceLayerWidth->setText(ToQt(text));
    });
    cboSurface->hide();
    txtSurface->hide();
    return pageOf(layout);
}

QWidget* ReactantTabs::buildTransport() {
    // The page has no grid, number box or solution combo: Compose needs just these two texts and
    // the separator.
    TB_cells = lineEdit("TB_cells", "10");
    TB_flushes = lineEdit("TB_flushes", "3");
    auto* layout = new QVBoxLayout;
    for (const char* text : {"Define the initial solution(s) and add them to the simulation.",
                             "If you define one single solution you name it 1-n, where n is the number of cells in the "
                             "column.",
                             "Define a flushing solution and add it to the simulation as solution 0."}) {
        auto* label = new QLabel(text);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    auto* boxes = new QFormLayout;
    boxes->addRow("Number of cells", TB_cells);
    boxes->addRow("Number of time the column is flushed", TB_flushes);
    layout->addLayout(boxes);
    layout->addStretch(1);
    NormaliseWhenLeft(*TB_cells, reactant_box::Whole, "Number of cells");
    // The lowest value is 0 here, not the default 1. An entry of 0.5 becomes 0 and is accepted,
    // while -0.5 rounds down to -1 and is refused.
    NormaliseWhenLeft(*TB_flushes, reactant_box::Whole, "Number of time the column is flushed", 0);
    return pageOf(layout);
}

QWidget* ReactantTabs::buildInverse() {
    txtInverseModelInd = lineEdit("txtInverseModelInd", "1");
    TB_InverseDesc = lineEdit("TB_InverseDesc", "");
    SSTabInverse = named(new QTabWidget, "SSTabInverse");

    auto* solutions = new QGridLayout;
    const char* roles[] = {"initial 1", "initial 2", "final"};
    const char* combos[] = {"CB_InverseSol_0", "CB_InverseSol_1", "CB_InverseSol_2"};
    const char* uncertainties[] = {"TB_InverseUncert_0", "TB_InverseUncert_1", "TB_InverseUncert_2"};
    solutions->addWidget(new QLabel("Solution"), 0, 1);
    solutions->addWidget(new QLabel("Uncertainty"), 0, 2);
    // Index 0 and 1 are the initial solutions and 2 is the final one, an order Compose relies on.
    // Row 0 holds the headings, so solution i sits in row i + 1. The role also names the box in a
    // refusal, and an uncertainty of 0 is allowed.
    for (std::size_t i = 0; i < 3; ++i) {
        CB_InverseSol[i] = named(new QComboBox, combos[i]);
        TB_InverseUncert[i] = lineEdit(uncertainties[i], "0.02");
        solutions->addWidget(new QLabel(roles[i]), static_cast<int>(i) + 1, 0);
        solutions->addWidget(CB_InverseSol[i], static_cast<int>(i) + 1, 1);
        solutions->addWidget(TB_InverseUncert[i], static_cast<int>(i) + 1, 2);
        NormaliseWhenLeft(*TB_InverseUncert[i], reactant_box::NonNegative, roles[i]);
    }
    // The empty row below the three solutions takes the spare height and keeps them together at
    // the top.
    solutions->setRowStretch(4, 1);
    SSTabInverse->addTab(pageOf(solutions), "Solutions");

    grd_InverseMin = named(new FlexGrid, "grd_InverseMin");
    SetUpReactantGrid(*grd_InverseMin, 10, {"phase", "prec/dis"}, {6 * W / 10, 4 * W / 10}, 1);
    TB_InverseMin = lineEdit("TB_InverseMin", "");
    lst_InverseMin = nameList("lst_InverseMin");
    // One array serves two tabs: 0 and 1 add and remove phases, while 2 and 3 do the same for the
    // elements and are placed on their tab further down.
    BT_InverseMin = {button("BT_InverseMin_0", "<"), button("BT_InverseMin_1", ">"), button("BT_InverseMin_2", "<"),
                     button("BT_InverseMin_3", ">")};
    cbInversMinEvaporation = named(new QCheckBox("Evaporation (H2O)"), "cbInversMinEvaporation");
    auto* phases = new QVBoxLayout;
    phases->addLayout(gridWithList(grd_InverseMin, {BT_InverseMin[0], BT_InverseMin[1]}, lst_InverseMin), 1);
    phases->addWidget(cbInversMinEvaporation);
    SSTabInverse->addTab(pageOf(phases), "Phase constraints");

    grd_inverseSpec = named(new FlexGrid, "grd_inverseSpec");
    SetUpReactantGrid(*grd_inverseSpec, 10, {"Param", "Sol 1", "Sol 2", "Sol 3"}, {W / 4, W / 4, W / 4, W / 4}, 1);
    TB_InverseSpec = lineEdit("TB_InverseSpec", "");
    Lst_InverseSpec = nameList("Lst_InverseSpec");
    auto* elements = new QVBoxLayout;
    elements->addWidget(new QLabel("Specific Uncertainities"));
    elements->addLayout(gridWithList(grd_inverseSpec, {BT_InverseMin[2], BT_InverseMin[3]}, Lst_InverseSpec), 1);
    SSTabInverse->addTab(pageOf(elements), "Element contraints");

    CB_InverseRange = named(new QCheckBox("Range"), "CB_InverseRange");
    CB_InverseMinim = named(new QCheckBox("Minimal"), "CB_InverseMinim");
    TB_Inversetol = lineEdit("TB_Inversetol", "1E-10");
    auto* options = new QFormLayout;
    options->addRow(CB_InverseRange);
    options->addRow(CB_InverseMinim);
    options->addRow("Tolerance for the optimizing solver", TB_Inversetol);
    SSTabInverse->addTab(pageOf(options), "Options");
    // An optimizing tolerance of 0 is refused, unlike an uncertainty of 0.
    NormaliseWhenLeft(*TB_Inversetol, reactant_box::Positive, "Tolerance for the optimizing solver");

    auto* layout = new QVBoxLayout;
    layout->addLayout(indexRow(txtInverseModelInd, TB_InverseDesc));
    layout->addWidget(SSTabInverse, 1);
    // No defaults are passed, so a new row holds just the name and its other cells stay empty
    // until the user fills them.
    connect(BT_InverseMin[0], &QPushButton::clicked, this, [this] { addFromList(*lst_InverseMin, *grd_InverseMin); });
    connect(BT_InverseMin[2], &QPushButton::clicked, this, [this] { addFromList(*Lst_InverseSpec, *grd_inverseSpec); });
    TB_InverseMin->hide();
    TB_InverseSpec->hide();
    return pageOf(layout);
}

void ReactantTabs::connectGrids() {
    // Ties an editing widget to a grid. The test says which cells the widget edits, and commitCell
    // receives the text for every grid, so the checks of cell contents are in one place. The
    // editor is also kept in editors_, through which CommitEdits reaches it.
    auto editor = [this](QWidget* widget, FlexGrid* grid, GridCellEditor::CellTest test) {
        auto* e = new GridCellEditor(widget, this);
        e->Attach(grid, std::move(test));
        e->SetCommit([this](FlexGrid& g, int row, int col, const std::string& text) { commitCell(g, row, col, text); });
        editors_.push_back(e);
    };
    editor(TB_React, grd_React, {});
    editor(tb_mineral, grd_Minerals, [](int, int col) { return col == 1 || col == 2 || col == 4; });
    editor(TB_Gas, grd_gas, [](int, int col) { return col == 1; });
    // The two tests for this grid do not overlap, so a cell has one editor: the combo for column 0
    // and the text box for column 1. The surface grid is divided in the same way.
    editor(CB_Mixed, grd_mixed, [](int, int col) { return col == 0; });
    editor(tb_mixed, grd_mixed, [](int, int col) { return col == 1; });
    editor(TB_Exchange, grd_exchange, [](int, int col) { return col == 1; });
    editor(cboSurface, grdSurface, [](int, int col) { return col == 0; });
    editor(txtSurface, grdSurface, [](int, int col) { return col >= 1; });
    editor(TB_InverseMin, grd_InverseMin, [](int, int col) { return col == 1; });
    editor(TB_InverseSpec, grd_inverseSpec, [](int, int col) { return col >= 1; });

    // ">" and Delete remove the current row and keep the grid's size; in the inverse model's grids
    // Delete empties the current cell.
    auto removeWith = [this](QPushButton* b, FlexGrid* grid) {
        connect(b, &QPushButton::clicked, this, [this, grid] {
            // An open edit is written before the rows move. If row 3 were removed first, the old
            // row 4 would take its place and could receive the text meant for the removed row.
            CommitEdits();
            RemoveCurrentRow(*grid);
        });
    };
    removeWith(cmd_React[0], grd_React);
    removeWith(CB_Mineral[0], grd_Minerals);
    removeWith(BT_GasAdd[0], grd_gas);
    removeWith(BT_Exchange[1], grd_exchange);
    removeWith(cmdSurfaceRemove, grdSurface);
    removeWith(BT_InverseMin[1], grd_InverseMin);
    removeWith(BT_InverseMin[3], grd_inverseSpec);
    // In these grids Delete takes out the whole current row, and an empty one appears at the end.
    // The mix grid is listed here although it has no button for it.
    for (FlexGrid* grid : {grd_React, grd_Minerals, grd_gas, grd_mixed, grd_exchange, grdSurface})
        connect(grid, &FlexGrid::KeyDown, this, [grid](int keyCode, int) {
            if (keyCode == DeleteKey) RemoveCurrentRow(*grid);
        });
    for (FlexGrid* grid : {grd_InverseMin, grd_inverseSpec})
        connect(grid, &FlexGrid::KeyDown, this, [grid](int keyCode, int) {
            // The test for fixed columns protects the name in column 0: with one fixed column,
            // Delete empties a cell from column 1 on. The row itself goes with the ">" button.
            if (keyCode == DeleteKey && grid->Col() >= grid->FixedCols()) grid->SetText("");
        });
}

// Text in an open cell editor is not yet in the grid, so this must run before the grids are read
// or a row is removed by a button.
void ReactantTabs::CommitEdits() {
    for (GridCellEditor* e : editors_) e->CommitEdit();
}

void ReactantTabs::commitCell(FlexGrid& grid, int row, int col, const std::string& text) {
    // Converted to QString and back for trimmed(), which removes whitespace of any kind at both
    // ends, not just spaces.
    std::string typed = FromQt(ToQt(text).trimmed());
    if (&grid == grd_InverseMin) {
        // The precipitation column takes words, not numbers, so it leaves before the number check.
        // PrecDisText gets both the typed text and the present one to settle the cell's new
        // content.
        grid.SetTextMatrix(row, col, PrecDisText(typed, grid.TextMatrix(row, col)));
        return;
    }
    // Leaving the site combo without a choice must not wipe out the name the row already has.
    if (&grid == grdSurface && col == 0 && typed.empty()) return;
    // These three grids let the user enter the name in column 0, so any text is accepted there:
    // "NaCl" is kept as a reaction formula but refused as a number of mols. Column 0 of the other
    // grids is fixed and no editor covers it.
    const bool nameCell = col == 0 && (&grid == grd_React || &grid == grd_mixed || &grid == grdSurface);
    // An empty text passes and clears the cell. A number passes as typed, without being
    // normalised, so the block functions get the separator along with the rows.
    if (!nameCell && !typed.empty() && !ReadUserNumber(typed, GetDecimalSeparator())) {
        Message("'" + typed + "' is not a number; the cell keeps what it held.", mb::Exclamation);
        return;
    }
    grid.SetTextMatrix(row, col, typed);
    // A site chosen in a fresh row brings a starting area and weight. The area cell alone decides:
    // once it is filled, choosing another site leaves both values as they are.
    if (&grid == grdSurface && col == 0 && grid.TextMatrix(row, 2).empty()) {
        grid.SetTextMatrix(row, 2, "600");
        grid.SetTextMatrix(row, 3, "0");
    }
}

void ReactantTabs::fillReactionList() {
    // Reads the tables_ member, because the radio buttons call this long after FillLists has
    // returned.
    fill(*lst_React,
         FillThermoList(tables_, OB_Reaction[1]->isChecked() ? thermo_list::SolutionSpecies : thermo_list::Phases));
}

void ReactantTabs::FillLists(const PhreeqcTableSet& tables) {
    // Stored first, because fillReactionList reads the member and not the parameter. Only the
    // lists and the site combo are refilled here; rows already in the grids stay, even if the new
    // tables lack their names.
    tables_ = tables;
    fillReactionList();
    fill(*lst_Minerals, FillThermoList(tables, thermo_list::Phases));
    fill(*lst_gas, FillThermoList(tables, thermo_list::Gases));
    fill(*LST_exchange, FillThermoList(tables, thermo_list::ExchangeSpecies));
    // The label explains an empty list and disappears as soon as the tables define an exchange
    // species. The surface label below works the same way for the combo.
    lblExchangeNone->setVisible(LST_exchange->count() == 0);
    cboSurface->clear();
    for (const std::string& site : FillThermoList(tables, thermo_list::SurfaceSites)) cboSurface->addItem(ToQt(site));
    lblSurfaceNone->setVisible(cboSurface->count() == 0);
    // The inverse model may use exchange species as phases, so this list is wider than that of the
    // Phase page.
    fill(*lst_InverseMin, FillThermoList(tables, thermo_list::PhasesAndExchangeSpecies));
    fill(*Lst_InverseSpec, FillThermoList(tables, thermo_list::Elements));
}

void ReactantTabs::ShowSolutions(const SolutionList& solutions) {
    // A leading "none" lets the user decline a solution, an empty one leaves the box undecided,
    // and nullptr offers solutions alone. The inverse model's first initial and final solutions
    // have no leading item, whereas its second initial solution can be left empty.
    const ComboLayout layouts[] = {
        {CB_ReactionSol, "none", false},    {CB_MineralsSol, "none", true},     {CB_GasSol, "none", true},
        {CB_ExchangeSol, "", false},        {CB_ExchangeSolUse, "none", true},  {cboSurfaceSol, "", false},
        {cboSurfaceSolUse, "none", true},   {CB_InverseSol[0], nullptr, false}, {CB_InverseSol[1], "", false},
        {CB_InverseSol[2], nullptr, false}, {CB_Mixed, nullptr, false}};
    for (const ComboLayout& layout : layouts) {
        // The choice is remembered as a position, so a solution added at the end of the list
        // leaves it in place. If the new list is too short for that position, the box ends with no
        // choice.
        const int chosen = layout.box->currentIndex();
        // Clearing and refilling would otherwise signal index changes that the user did not make.
        // The blocker lasts for one pass of the loop, the setting of the choice included.
        const QSignalBlocker quiet(layout.box);
        layout.box->clear();
        for (const std::string& item :
             solutions.ComboItems(layout.leading != nullptr, layout.leading ? layout.leading : ""))
            layout.box->addItem(ToQt(item));
        // Qt chooses the first item of a filled box; these start with no choice.
        layout.box->setCurrentIndex(chosen < layout.box->count() ? chosen : -1);
        // With "none" and one solution the count is 2, so an undecided box moves to index 1, that
        // solution. With "none" alone it stays undecided. A user who picked "none" has index 0 and
        // keeps it.
        if (layout.takesFirst && layout.box->currentIndex() < 0 && layout.box->count() > 1)
            layout.box->setCurrentIndex(1);
    }
}

// The caption must be in capitals as written in the comparisons: "GAS PHASE" matches, but the "Gas
// Phase" of pages_ would fall through to nullopt.
std::optional<ReactantBlock> ReactantTabs::Compose(const QString& caption, const SolutionList& solutions) {
    // Without this, the rows read below would lack the text of a cell still being edited.
    CommitEdits();
    const char sep = GetDecimalSeparator();
    auto text = [](const QLineEdit* box) { return FromQt(box->text()); };
    if (caption == "REACTION") {
        // The values are given by position, so their order must follow the fields of the struct.
        // This holds for the other blocks filled from a braced list too, where two texts swapped
        // by mistake would still compile.
        ReactionTab tab{text(TB_ReactInd),
                        text(txtReactionDesc),
                        RowsOf(*grd_React),
                        text(TB_ReactMols),
                        text(TB_ReactSteps),
                        choiceOf(*CB_ReactionSol, true, solutions),
                        sep};
        return ReactionBlock(tab);
    }
    if (caption == "PHASE")
        return PhaseBlock({text(TB_MineralsInd), text(txtPhaseDesc), RowsOf(*grd_Minerals),
                           choiceOf(*CB_MineralsSol, true, solutions), sep});
    if (caption == "GAS PHASE")
        return GasBlock({text(TB_GasInd), text(txtGasPhaseDesc), RowsOf(*grd_gas), text(TB_gasPress), text(TB_gasVol),
                         text(TB_gasTemp), choiceOf(*CB_GasSol, true, solutions), sep});
    // A mix names its solutions in the grid and not in a combo, so the block function gets the
    // solution list itself.
    if (caption == "MIX") return MixBlock({text(TB_MixInd), text(txtMixDesc), RowsOf(*grd_mixed), sep}, solutions);
    if (caption == "EXCHANGE")
        return ExchangeBlock({text(TB_ExchangeInd), text(txtExchangeDesc), RowsOf(*grd_exchange),
                              choiceOf(*CB_ExchangeSol, true, solutions), choiceOf(*CB_ExchangeSolUse, true, solutions),
                              sep});
    if (caption == "SURFACE") {
        SurfaceTab tab;
        tab.Index = text(txtSurfaceInd);
        tab.Description = text(txtSurfaceDesc);
        tab.Rows = RowsOf(*grdSurface);
        // Turns the checked radio button into its index, 0 to 2: with the second button checked,
        // DiffuseLayer is 1. The thickness text is passed on whichever button is checked.
        for (int i = 0; i < 3; ++i)
            if (rboSurfaceOption[static_cast<std::size_t>(i)]->isChecked()) tab.DiffuseLayer = i;
        tab.Thickness = text(txtSurfaceLayerWidth);
        tab.EquilibrateWith = choiceOf(*cboSurfaceSol, true, solutions);
        tab.Solution = choiceOf(*cboSurfaceSolUse, true, solutions);
        tab.DecimalSeparator = sep;
        return SurfaceBlock(tab);
    }
    if (caption == "TRANSPORT") return TransportBlock({text(TB_cells), text(TB_flushes), sep});
    if (caption == "INVERSE MODEL") {
        InverseTab tab;
        tab.Index = text(txtInverseModelInd);
        tab.Description = text(TB_InverseDesc);
        // The flag is false here and for the final solution, because their boxes have no leading
        // item: index 0 is already the first solution. The second initial box has an empty one, so
        // its index 0 means no choice.
        tab.FirstInitial = choiceOf(*CB_InverseSol[0], false, solutions);
        tab.SecondInitial = choiceOf(*CB_InverseSol[1], true, solutions);
        tab.Final = choiceOf(*CB_InverseSol[2], false, solutions);
        for (std::size_t i = 0; i < 3; ++i) tab.Uncertainty[i] = text(TB_InverseUncert[i]);
        tab.Phases = RowsOf(*grd_InverseMin);
        tab.Balances = RowsOf(*grd_inverseSpec);
        tab.Evaporation = cbInversMinEvaporation->isChecked();
        tab.Range = CB_InverseRange->isChecked();
        tab.Minimal = CB_InverseMinim->isChecked();
        tab.Tolerance = text(TB_Inversetol);
        tab.DecimalSeparator = sep;
        return InverseBlock(tab);
    }
    // A caption that belongs to none of these pages gives no block, which the caller must tell
    // apart from a block that was composed.
    return std::nullopt;
}

void ReactantTabs::Written(const QString& caption, const ReactantBlock& block) {
    // A block without a next number leaves the index box as it is.
    if (!block.NextIndex) return;
    // Maps a caption to the box holding that page's number, with the same spelling in capitals as
    // in Compose. A caption outside the table, such as TRANSPORT, changes nothing. Just the number
    // moves on; the grid and the other boxes keep their contents for a further block.
    const std::pair<const char*, QLineEdit*> boxes[] = {{"REACTION", TB_ReactInd},    {"PHASE", TB_MineralsInd},
                                                        {"GAS PHASE", TB_GasInd},     {"MIX", TB_MixInd},
                                                        {"EXCHANGE", TB_ExchangeInd}, {"SURFACE", txtSurfaceInd}};
    for (const auto& [name, box] : boxes)
        if (caption == name) box->setText(ToQt(*block.NextIndex));
}

}  // namespace tembrel
