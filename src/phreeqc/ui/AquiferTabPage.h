#pragma once
// The Aquifer tab of the PHREEQC input builder: the rock and pore water of an aquifer, the iron
// oxide surface sites, the exchange capacity and the moles of minerals, each per liter of pore
// water (phreeqc/AquiferCalc.h). The results are shown for the user to type into the Surface,
// Exchange and Phase tabs.
#include <QWidget>
#include <array>

#include "phreeqc/PhreeqcTables.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tembrel {

class FlexGrid;
class GridCellEditor;

class AquiferTabPage final : public QWidget {
public:
    explicit AquiferTabPage(QWidget* parent = nullptr);

    // The phases of the mineral list and their formulas.
    void FillLists(const PhreeqcTableSet& tables);

    QTabWidget* SSTab4;
    // General Parameters.
    QLineEdit *txtAqPorosity, *txtAqDensity, *txtAqVol, *txtAqMass;
    QPushButton* cmdAqGeneral;
    // Surface Complexation.
    QLineEdit *txtpercentIron, *txtAqPercentOxides, *txtAqSitesPerMolIron, *txtAqFMWHydroxides;
    QLineEdit *txtAqSurfaceSites, *txtAqMassHydroxides;
    QPushButton* cmdAqSurfaceSites;
    // Exchange Capacity.
    std::array<QRadioButton*, 3> optAquiferClay;
    QComboBox* cboAquiferClay;
    QLineEdit *txtAqPercentClay, *txtAqPercentOrganic, *txtAqCECgram, *txtAqCECmol;
    QPushButton* cmdCalcCECmol;
    // Mineral Assemblage.
    FlexGrid* grdAqMinerals;
    QComboBox* cboAqMineral;
    QLineEdit* txtAqMineral;
    QPushButton* cmdAqCalcMineralMols;

    void CalcAquiferGeneral();
    void CalcSurfaceSites();
    void CalcExchangeCapacity();
    // "Calculate Mols" for the grid's current row.
    void CalcMineralMols();

private:
    QWidget* buildGeneral();
    QWidget* buildSurface();
    QWidget* buildExchange();
    QWidget* buildMinerals();
    void clayOptionClicked();
    void commitCell(FlexGrid& grid, int row, int col, const std::string& text);
    // A box's value, or nothing after the message that refuses it.
    std::optional<double> value(QLineEdit& box, int kind, const char* caption) const;

    PhreeqcTableSet tables_;
    GridCellEditor* mineralEditor_ = nullptr;
    GridCellEditor* numberEditor_ = nullptr;
};

}  // namespace tembrel
