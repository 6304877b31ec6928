#include "phreeqc/ui/AquiferTabPage.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "base/NumberText.h"
#include "base/TextHelpers.h"
#include "chemistry/FormulaParser.h"
#include "phreeqc/AquiferCalc.h"
#include "phreeqc/SolutionBlocks.h"
#include "phreeqc/ui/ReactantGrid.h"
#include "platform/UserInterface.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/QtText.h"

namespace tembrel {

namespace {

constexpr int W = 5000;

QLineEdit* box(const char* name, const char* text, bool result = false) {
    auto* edit = new QLineEdit(QString::fromLatin1(text));
    edit->setObjectName(name);
    edit->setReadOnly(result);
    return edit;
}

QPushButton* calculate(const char* name, const char* caption = "Calculate") {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    return b;
}

// A number as the boxes show it: the general text of a Single (the calculators' precision) with
// the system's decimal separator.
QString shown(double value) {
    std::string text = GeneralSingleText(static_cast<float>(value));
    for (char& c : text)
        if (c == '.') c = GetDecimalSeparator();
    return ToQt(text);
}

QWidget* pageOf(QLayout* layout) {
    auto* page = new QWidget;
    page->setLayout(layout);
    return page;
}

// Checks a box when it is left: a text outside the box's range is refused with one message and
// the box gets back what it held; a good one is shown as its number and then acted on.
void checkWhenLeft(QLineEdit* edit, int kind, const char* caption, std::function<void()> then = {}) {
    auto former = std::make_shared<QString>(edit->text());
    QObject::connect(edit, &QLineEdit::editingFinished, edit, [edit, kind, caption, former, then] {
        const AquiferInput input = ReadAquiferBox(FromQt(edit->text()), kind, caption, GetDecimalSeparator());
        if (!input.Value) {
            edit->setText(*former);
            Message(input.Refusal, mb::Exclamation);
            return;
        }
        edit->setText(shown(*input.Value));
        *former = edit->text();
        if (then) then();
    });
}

}  // namespace

AquiferTabPage::AquiferTabPage(QWidget* parent) : QWidget(parent) {
    setObjectName("Aquifer");
    auto* layout = new QVBoxLayout(this);
    SSTab4 = new QTabWidget(this);
    SSTab4->setObjectName("SSTab4");
    SSTab4->addTab(buildGeneral(), "General Parameters");
    SSTab4->addTab(buildSurface(), "Surface Complexation");
    SSTab4->addTab(buildExchange(), "Exchange Capacity");
    SSTab4->addTab(buildMinerals(), "Mineral Assemblage");
    layout->addWidget(SSTab4, 1);
    CalcAquiferGeneral();
}

QWidget* AquiferTabPage::buildGeneral() {
    txtAqPorosity = box("txtAqPorosity", "0.2");
    txtAqDensity = box("txtAqDensity", "2.7");
    txtAqVol = box("txtAqVol", "0", true);
    txtAqMass = box("txtAqMass", "0", true);
    cmdAqGeneral = calculate("cmdAqGeneral");
    auto* form = new QFormLayout;
    form->addRow("Porosity", txtAqPorosity);
    form->addRow("Density (g/cm3)", txtAqDensity);
    form->addRow(cmdAqGeneral);
    form->addRow("Volume of rock (liter) per liter of porewater", txtAqVol);
    form->addRow("Mass of \"grains\" (kg) per liter of porewater", txtAqMass);
    checkWhenLeft(txtAqPorosity, aquifer_box::Porosity, "Porosity", [this] { CalcAquiferGeneral(); });
    checkWhenLeft(txtAqDensity, aquifer_box::Density, "Density (g/cm3)", [this] { CalcAquiferGeneral(); });
    connect(cmdAqGeneral, &QPushButton::clicked, this, &AquiferTabPage::CalcAquiferGeneral);
    return pageOf(form);
}

QWidget* AquiferTabPage::buildSurface() {
    txtpercentIron = box("txtpercentIron", "0.02");
    txtAqPercentOxides = box("txtAqPercentOxides", "0.1");
    txtAqSitesPerMolIron = box("txtAqSitesPerMolIron", "0.2");
    txtAqFMWHydroxides = box("txtAqFMWHydroxides", "89");
    txtAqSurfaceSites = box("txtAqSurfaceSites", "0", true);
    txtAqMassHydroxides = box("txtAqMassHydroxides", "0", true);
    cmdAqSurfaceSites = calculate("cmdAqSurfaceSites");
    auto* form = new QFormLayout;
    form->addRow("Weight % Fe", txtpercentIron);
    form->addRow("% hydrous ferric oxides of total iron", txtAqPercentOxides);
    form->addRow("Sites/mol Fe in oxide (mol)", txtAqSitesPerMolIron);
    form->addRow("Gram formula weight for oxides:", txtAqFMWHydroxides);
    form->addRow(cmdAqSurfaceSites);
    form->addRow("Surface sites /l Porewater", txtAqSurfaceSites);
    form->addRow("Mass of hydrous ferric oxide (g)", txtAqMassHydroxides);
    checkWhenLeft(txtpercentIron, aquifer_box::Fraction, "Weight % Fe");
    checkWhenLeft(txtAqPercentOxides, aquifer_box::Fraction, "% hydrous ferric oxides of total iron");
    checkWhenLeft(txtAqSitesPerMolIron, aquifer_box::NonNegative, "Sites/mol Fe in oxide (mol)");
    checkWhenLeft(txtAqFMWHydroxides, aquifer_box::Positive, "Gram formula weight for oxides:");
    connect(cmdAqSurfaceSites, &QPushButton::clicked, this, &AquiferTabPage::CalcSurfaceSites);
    return pageOf(form);
}

QWidget* AquiferTabPage::buildExchange() {
    const char* options[] = {"Clay fraction consists mainly of", "CEC Estimated (CEC = 0.7 %clay +3.5x%C)",
                             "CEC measured (meq/100g)"};
    auto* form = new QFormLayout;
    for (std::size_t i = 0; i < 3; ++i) {
        optAquiferClay[i] = new QRadioButton(options[i]);
        optAquiferClay[i]->setObjectName(QString("optAquiferClay_%1").arg(i));
        connect(optAquiferClay[i], &QRadioButton::clicked, this, &AquiferTabPage::clayOptionClicked);
    }
    optAquiferClay[2]->setChecked(true);
    cboAquiferClay = new QComboBox;
    cboAquiferClay->setObjectName("cboAquiferClay");
    for (const ClayCec& clay : Clays) cboAquiferClay->addItem(clay.Caption, clay.Cec);
    cboAquiferClay->setCurrentIndex(-1);
    txtAqPercentClay = box("txtAqPercentClay", "0.1");
    txtAqPercentOrganic = box("txtAqPercentOrganic", "0");
    txtAqCECgram = box("txtAqCECgram", "0");
    txtAqCECmol = box("txtAqCECmol", "0", true);
    cmdCalcCECmol = calculate("cmdCalcCECmol");
    form->addRow(optAquiferClay[0], cboAquiferClay);
    form->addRow(optAquiferClay[1]);
    form->addRow(optAquiferClay[2]);
    form->addRow("Weight % clay minerals", txtAqPercentClay);
    form->addRow("Weight % organic matter", txtAqPercentOrganic);
    form->addRow("CEC (meq/100g)", txtAqCECgram);
    form->addRow(cmdCalcCECmol);
    form->addRow("CEC meq/1l Porewater", txtAqCECmol);
    checkWhenLeft(txtAqPercentClay, aquifer_box::Fraction, "Weight % clay minerals");
    checkWhenLeft(txtAqPercentOrganic, aquifer_box::Fraction, "Weight % organic matter");
    checkWhenLeft(txtAqCECgram, aquifer_box::NonNegative, "CEC (meq/100g)", [this] {
        const std::optional<double> p = value(*txtAqPorosity, aquifer_box::Porosity, "Porosity");
        const std::optional<double> d =
            p ? value(*txtAqDensity, aquifer_box::Density, "Density (g/cm3)") : std::nullopt;
        const std::optional<double> c =
            d ? value(*txtAqCECgram, aquifer_box::NonNegative, "CEC (meq/100g)") : std::nullopt;
        if (c) txtAqCECmol->setText(shown(CalcCECPorewater(*c, *d, *p)));
    });
    connect(cmdCalcCECmol, &QPushButton::clicked, this, &AquiferTabPage::CalcExchangeCapacity);
    clayOptionClicked();
    return pageOf(form);
}

QWidget* AquiferTabPage::buildMinerals() {
    grdAqMinerals = new FlexGrid;
    grdAqMinerals->setObjectName("grdAqMinerals");
    SetUpReactantGrid(*grdAqMinerals, 20, {"Mineral", "FMW (g)", "Weight%", "mol"},
                      {4 * W / 10, 2 * W / 10, 2 * W / 10, 2 * W / 10}, 0);
    cboAqMineral = new QComboBox;
    cboAqMineral->setObjectName("cboAqMineral");
    txtAqMineral = box("txtAqMineral", "");
    cmdAqCalcMineralMols = calculate("cmdAqCalcMineralMols", "Calculate Mols");
    mineralEditor_ = new GridCellEditor(cboAqMineral, this);
    mineralEditor_->Attach(grdAqMinerals, [](int, int col) { return col == 0; });
    numberEditor_ = new GridCellEditor(txtAqMineral, this);
    numberEditor_->Attach(grdAqMinerals, [](int, int col) { return col >= 1; });
    for (GridCellEditor* e : {mineralEditor_, numberEditor_})
        e->SetCommit([this](FlexGrid& g, int row, int col, const std::string& text) { commitCell(g, row, col, text); });
    connect(grdAqMinerals, &FlexGrid::KeyDown, this, [this](int keyCode, int) {
        if (keyCode == 46) RemoveCurrentRow(*grdAqMinerals);
    });
    connect(cmdAqCalcMineralMols, &QPushButton::clicked, this, &AquiferTabPage::CalcMineralMols);
    cboAqMineral->hide();
    txtAqMineral->hide();
    auto* layout = new QVBoxLayout;
    layout->addWidget(grdAqMinerals, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdAqCalcMineralMols);
    layout->addLayout(buttons);
    return pageOf(layout);
}

void AquiferTabPage::FillLists(const PhreeqcTableSet& tables) {
    tables_ = tables;
    cboAqMineral->clear();
    cboAqMineral->addItem("");
    for (const std::string& phase : FillThermoList(tables, thermo_list::Phases)) cboAqMineral->addItem(ToQt(phase));
}

std::optional<double> AquiferTabPage::value(QLineEdit& edit, int kind, const char* caption) const {
    const AquiferInput input = ReadAquiferBox(FromQt(edit.text()), kind, caption, GetDecimalSeparator());
    if (!input.Value) Message(input.Refusal, mb::Exclamation);
    return input.Value;
}

void AquiferTabPage::CalcAquiferGeneral() {
    const std::optional<double> p = value(*txtAqPorosity, aquifer_box::Porosity, "Porosity");
    if (!p) return;
    const std::optional<double> d = value(*txtAqDensity, aquifer_box::Density, "Density (g/cm3)");
    if (!d) return;
    const AquiferRock rock = tembrel::CalcAquiferGeneral(*p, *d);
    txtAqVol->setText(shown(rock.Volume));
    txtAqMass->setText(shown(rock.Mass));
}

void AquiferTabPage::CalcSurfaceSites() {
    CalcAquiferGeneral();
    const std::optional<double> mass = ReadUserNumber(FromQt(txtAqMass->text()), GetDecimalSeparator());
    const std::optional<double> fe = value(*txtpercentIron, aquifer_box::Fraction, "Weight % Fe");
    if (!mass || !fe) return;
    const std::optional<double> oxide =
        value(*txtAqPercentOxides, aquifer_box::Fraction, "% hydrous ferric oxides of total iron");
    if (!oxide) return;
    const std::optional<double> sites =
        value(*txtAqSitesPerMolIron, aquifer_box::NonNegative, "Sites/mol Fe in oxide (mol)");
    if (!sites) return;
    const std::optional<double> fmw =
        value(*txtAqFMWHydroxides, aquifer_box::Positive, "Gram formula weight for oxides:");
    if (!fmw) return;
    const SurfaceSiteResult result = tembrel::CalcSurfaceSites(*fe, *oxide, *sites, *fmw, *mass);
    txtAqSurfaceSites->setText(shown(result.Sites));
    txtAqMassHydroxides->setText(shown(result.OxideMass));
}

void AquiferTabPage::CalcExchangeCapacity() {
    if (!optAquiferClay[2]->isChecked()) {
        const std::optional<double> clay = value(*txtAqPercentClay, aquifer_box::Fraction, "Weight % clay minerals");
        if (!clay) return;
        if (optAquiferClay[1]->isChecked()) {
            const std::optional<double> organic =
                value(*txtAqPercentOrganic, aquifer_box::Fraction, "Weight % organic matter");
            if (!organic) return;
            txtAqCECgram->setText(shown(EstimatedCec(*clay, *organic)));
        } else {
            if (cboAquiferClay->currentIndex() < 0) cboAquiferClay->setCurrentIndex(0);
            txtAqCECgram->setText(shown(ClayFractionCec(cboAquiferClay->currentData().toDouble(), *clay)));
        }
    }
    const std::optional<double> p = value(*txtAqPorosity, aquifer_box::Porosity, "Porosity");
    if (!p) return;
    const std::optional<double> d = value(*txtAqDensity, aquifer_box::Density, "Density (g/cm3)");
    if (!d) return;
    const std::optional<double> c = value(*txtAqCECgram, aquifer_box::NonNegative, "CEC (meq/100g)");
    if (c) txtAqCECmol->setText(shown(CalcCECPorewater(*c, *d, *p)));
}

void AquiferTabPage::clayOptionClicked() {
    const bool estimated = !optAquiferClay[2]->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{txtAqPercentClay, txtAqPercentOrganic, cboAquiferClay})
        w->setEnabled(estimated);
}

void AquiferTabPage::commitCell(FlexGrid& grid, int row, int col, const std::string& text) {
    const std::string typed = FromQt(ToQt(text).trimmed());
    if (col >= 1 && !typed.empty() && !ReadUserNumber(typed, GetDecimalSeparator())) {
        Message("'" + typed + "' is not a number; the cell keeps what it held.", mb::Exclamation);
        return;
    }
    grid.SetTextMatrix(row, col, typed);
}

void AquiferTabPage::CalcMineralMols() {
    mineralEditor_->CommitEdit();
    numberEditor_->CommitEdit();
    const int row = grdAqMinerals->Row();
    if (row < 1) return;
    const std::string mineral = grdAqMinerals->TextMatrix(row, 0);
    if (mineral.empty()) return;
    CalcAquiferGeneral();
    const std::optional<double> mass = ReadUserNumber(FromQt(txtAqMass->text()), GetDecimalSeparator());
    const AquiferInput fraction =
        ReadAquiferBox(grdAqMinerals->TextMatrix(row, 2), aquifer_box::Fraction, "Weight%", GetDecimalSeparator());
    if (!fraction.Value) {
        Message(fraction.Refusal, mb::Exclamation);
        return;
    }
    // A phase name weighs by its formula; anything else is taken as a formula itself.
    std::string formula = mineral;
    for (const PhaseEntry& phase : tables_.PhaseTable)
        if (phase.Name == mineral) formula = phase.Formula;
    const FormulaParser parser;
    double weight = parser.Weight(formula);
    if (weight > 0) {
        grdAqMinerals->SetTextMatrix(row, 1, GeneralSingleText(static_cast<float>(weight)));
    } else {
        weight = ReadUserNumber(grdAqMinerals->TextMatrix(row, 1), GetDecimalSeparator()).value_or(0);
    }
    const std::optional<double> mols = mass ? MineralMols(*mass, *fraction.Value, weight) : std::nullopt;
    if (!mols) {
        Message("\"" + mineral + "\" has no formula weight: type it into \"FMW (g)\".", mb::Exclamation);
        return;
    }
    grdAqMinerals->SetTextMatrix(row, 3, MolsText(*mols));
}

}  // namespace tembrel
