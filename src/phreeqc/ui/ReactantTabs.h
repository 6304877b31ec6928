#pragma once
// The reactant tabs of the PHREEQC input builder: Reaction, Phase, Gas Phase, Mix, Exchange,
// Surface, Transport and Inverse Model. Each tab's grid is filled from its name list with "<",
// edited in place and emptied with ">" or Delete; Add turns the tab into its block
// (phreeqc/ReactantBlocks.h). The solution combo boxes show the builder's solution list.
#include <QObject>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "phreeqc/PhreeqcTables.h"
#include "phreeqc/ReactantBlocks.h"
#include "phreeqc/SolutionList.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace tembrel {

class FlexGrid;
class GridCellEditor;

class ReactantTabs final : public QObject {
public:
    explicit ReactantTabs(QObject* parent = nullptr);

    // The pages with their captions, in the builder's tab order.
    struct Page {
        QWidget* widget;
        const char* caption;
        int help;
    };
    const std::vector<Page>& Pages() const { return pages_; }

    // The name lists from the thermodynamic database; an empty list says which names it lacks.
    void FillLists(const PhreeqcTableSet& tables);
    // The solution combo boxes from the list, each keeping its choice; the phase, gas and two
    // exchange and surface "during a reaction" boxes take the first solution when they had none.
    void ShowSolutions(const SolutionList& solutions);
    // The block of the tab with this caption (upper case); nothing for another caption. Pending
    // cell edits are written first.
    std::optional<ReactantBlock> Compose(const QString& caption, const SolutionList& solutions);
    // What a written block leaves: the index advanced.
    void Written(const QString& caption, const ReactantBlock& block);
    // Pending cell edits written into their cells (Add and the remove buttons do this first).
    void CommitEdits();

    // Reaction.
    FlexGrid* grd_React;
    QLineEdit* TB_React;
    QListWidget* lst_React;
    std::array<QRadioButton*, 2> OB_Reaction;
    std::array<QPushButton*, 2> cmd_React;  // 0 ">", 1 "<"
    QLineEdit *TB_ReactInd, *txtReactionDesc, *TB_ReactMols, *TB_ReactSteps;
    QComboBox* CB_ReactionSol;
    // Phase.
    FlexGrid* grd_Minerals;
    QLineEdit* tb_mineral;
    QListWidget* lst_Minerals;
    std::array<QPushButton*, 3> CB_Mineral;  // 0 ">", 1 "<", 2 "Alternative Phase"
    QLineEdit *TB_MineralsInd, *txtPhaseDesc;
    QComboBox* CB_MineralsSol;
    // Gas Phase.
    FlexGrid* grd_gas;
    QLineEdit* TB_Gas;
    QListWidget* lst_gas;
    std::array<QPushButton*, 3> BT_GasAdd;  // 0 ">", 1 "<", 2 "< Air"
    QLineEdit *TB_GasInd, *txtGasPhaseDesc, *TB_gasPress, *TB_gasVol, *TB_gasTemp;
    QComboBox* CB_GasSol;
    // Mix.
    FlexGrid* grd_mixed;
    QComboBox* CB_Mixed;
    QLineEdit *tb_mixed, *TB_MixInd, *txtMixDesc;
    // Exchange.
    FlexGrid* grd_exchange;
    QLineEdit* TB_Exchange;
    QListWidget* LST_exchange;
    QLabel* lblExchangeNone;
    std::array<QPushButton*, 2> BT_Exchange;  // 0 "<", 1 ">"
    QLineEdit *TB_ExchangeInd, *txtExchangeDesc;
    QComboBox *CB_ExchangeSol, *CB_ExchangeSolUse;
    // Surface.
    FlexGrid* grdSurface;
    QComboBox* cboSurface;
    QLabel* lblSurfaceNone;
    QLineEdit *txtSurface, *txtSurfaceInd, *txtSurfaceDesc, *txtSurfaceLayerWidth;
    QPushButton* cmdSurfaceRemove;
    std::array<QRadioButton*, 3> rboSurfaceOption;
    QComboBox *cboSurfaceSol, *cboSurfaceSolUse;
    // Transport.
    QLineEdit *TB_cells, *TB_flushes;
    // Inverse Model.
    QTabWidget* SSTabInverse;
    std::array<QComboBox*, 3> CB_InverseSol;
    std::array<QLineEdit*, 3> TB_InverseUncert;
    FlexGrid* grd_InverseMin;
    QLineEdit* TB_InverseMin;
    QListWidget* lst_InverseMin;
    FlexGrid* grd_inverseSpec;
    QLineEdit* TB_InverseSpec;
    QListWidget* Lst_InverseSpec;
    std::array<QPushButton*, 4> BT_InverseMin;  // 0 "<" phase, 1 ">" phase, 2 "<" element, 3 ">" element
    QCheckBox *cbInversMinEvaporation, *CB_InverseRange, *CB_InverseMinim;
    QLineEdit *TB_Inversetol, *txtInverseModelInd, *TB_InverseDesc;

private:
    QWidget* buildReaction();
    QWidget* buildPhase();
    QWidget* buildGas();
    QWidget* buildMix();
    QWidget* buildExchange();
    QWidget* buildSurface();
    QWidget* buildTransport();
    QWidget* buildInverse();
    void connectGrids();
    void commitCell(FlexGrid& grid, int row, int col, const std::string& text);
    void fillReactionList();

    std::vector<Page> pages_;
    std::vector<GridCellEditor*> editors_;
    PhreeqcTableSet tables_;
};

}  // namespace tembrel
