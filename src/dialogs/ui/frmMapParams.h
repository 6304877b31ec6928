#pragma once
// The map options window over diagrams/MapOptionsForm: tabs "Axes" (the base map, both axes and
// the stored views), "Options" (title, labels, symbol type with its parameter frame or glyph
// preview, legend, frame, grid) and "Symbol Plot" (the pie, radial or Stiff settings of a glyph
// symbol type).
#include <array>
#include <memory>

#include "diagrams/MapOptionsForm.h"
#include "dialogs/ui/OptionDialogBase.h"
#include "dialogs/ui/OptionDialogWidgets.h"
#include "graph/DisplayList.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace tembrel {

class DisplayListView;
class FillStyleFrame;
class ParameterListFrame;

// One axis of the map: limits, labelled step, minor ticks, title and the two fonts.
struct MapAxisBoxes {
    QGroupBox* Box = nullptr;
    QLineEdit* Start = nullptr;
    QLineEdit* End = nullptr;
    QLineEdit* LTicks = nullptr;
    QLineEdit* MTicks = nullptr;
    QLineEdit* Title = nullptr;
};

class frmMapParams : public OptionDialogBase {
public:
    // graphStateID 0: a new graph.
    frmMapParams(int graphStateID, QWidget* parent);
    ~frmMapParams() override;

    const MapOptionsForm& Form() const { return form_; }
    QTabWidget* Tabs() const { return tabs_; }
    // The preview as last drawn.
    const DisplayList& Preview() const { return preview_; }

    // "Axes"
    QLineEdit* TB_BaseMapFile = nullptr;
    QPushButton* CB_File = nullptr;
    MapAxisBoxes XAxis, YAxis;
    QLineEdit* TB_Stored = nullptr;
    QListWidget* LST_Stored = nullptr;
    std::array<QPushButton*, 3> CMD_MapLimits{};  // 0 "Save View", 2 "Remove View"
    // "Options"
    std::unique_ptr<TitleFrame> Title;
    QComboBox* CB_label = nullptr;
    QComboBox* cboSymbolType = nullptr;
    QPushButton* cmdSymbol = nullptr;
    QCheckBox* cbSelSymbOnly = nullptr;
    std::array<QCheckBox*, 4> Legend{};
    QCheckBox* CB_Frame = nullptr;
    QCheckBox* Grid = nullptr;
    QStackedWidget* fraSymbolType = nullptr;  // the parameter frame, the preview frame, or nothing
    QLineEdit* MapPar = nullptr;
    QComboBox* Unit_Combo = nullptr;
    QLineEdit* Par_Start = nullptr;
    QLineEdit* Par_End = nullptr;
    QGroupBox* frmRadius = nullptr;
    QLineEdit* Min_Symbol_Size = nullptr;
    QLineEdit* Max_Symbol_Size = nullptr;
    QGroupBox* PreviewFrame = nullptr;
    DisplayListView* pctSymbol = nullptr;
    QPushButton* cmdPieEdit = nullptr;
    // "Symbol Plot"
    QStackedWidget* fraPlotParams = nullptr;  // nothing, pie, radial, Stiff
    ParameterListFrame* PieList = nullptr;
    FillStyleFrame* PieFill = nullptr;
    QComboBox* cboPieUnits = nullptr;
    QLineEdit* txtPieSymbolSize = nullptr;
    QLineEdit* txtPiePropPar = nullptr;
    QLineEdit* txtPieMaxValue = nullptr;
    ParameterListFrame* RadialList = nullptr;
    QLineEdit* txtRadialMin = nullptr;
    QLineEdit* txtRadialMax = nullptr;
    QComboBox* cboRadialUnits = nullptr;
    QCheckBox* cbRadialLog = nullptr;
    QLineEdit* txtRadialSize = nullptr;
    FillStyleFrame* RadialFill = nullptr;
    ParameterListFrame* CationList = nullptr;
    ParameterListFrame* AnionList = nullptr;
    QLineEdit* txtStiffMax = nullptr;
    QLineEdit* txtStiffSize = nullptr;
    FillStyleFrame* StiffFill = nullptr;
    std::array<QLineEdit*, 3> txtLegendSize{};
    std::array<QPushButton*, 5> cmd_ExitMap{};

private:
    void build();
    QWidget* buildAxesTab();
    QWidget* buildOptionsTab();
    QWidget* buildSymbolPlotTab();
    QWidget* buildPieFrame();
    QWidget* buildRadialFrame();
    QWidget* buildStiffFrame();
    MapAxisBoxes axisBoxes(QWidget* parent, char axis, int index);
    void rule(QLineEdit* box, MapBox which);
    // A control's change: the form collected, the change made, the form shown again.
    void change(const std::function<void()>& edit);
    // A polygon's fill swatches: a choice goes into the form and the preview.
    void bindFill(FillStyleFrame& frame, PreviewFill& fill);
    void showViews(int selected);
    void viewClicked(int row);
    void saveView();
    void removeView();
    void chooseBaseMap();
    void drawPreview();

    void initFromDefaults() override;
    void getFromGraph() override;
    void mirror() override;
    void collect() override;
    bool applyForm() override;
    bool storeDefault() override;
    int defaultIndex() const override { return MapDefaultIndex; }

    MapOptionsForm form_;
    QTabWidget* tabs_ = nullptr;
    DisplayList preview_;
    std::uint32_t previewSeed_ = 1;
    int previewType_ = -1;
};

void RegisterMapDialog();

}  // namespace tembrel
