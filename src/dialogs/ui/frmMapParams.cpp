#include "dialogs/ui/frmMapParams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "chemistry/ParameterPickers.h"
#include "database/DatabaseState.h"
#include "database/ProgramMode.h"
#include "diagrams/MapViewsLink.h"
#include "diagrams/OptionDefaultsLink.h"
#include "dialogs/ui/FillStyleFrame.h"
#include "dialogs/ui/ParameterListFrame.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"
#include "graph/ui/DisplayListView.h"
#include "graph/ui/frmSymbolGroups.h"
#include "platform/UserInterface.h"
#include "platform/ui/QtText.h"

namespace tembrel {

namespace {

// The symbol-type frames of the "Options" tab, and the glyph frames of "Symbol Plot".
constexpr int ParameterPage = 0, PreviewPage = 1, NoPage = 2;
constexpr int PiePage = 1, RadialPage = 2, StiffPage = 3;
constexpr float PreviewWidth = 2100, PreviewHeight = 1500;  // twips
constexpr int SymbolPlotTab = 2;

QComboBox* UnitList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    for (const std::string& item : ComboItems(combo::Units)) list->addItem(ToQt(item));
    return list;
}

QCheckBox* Check(const QString& caption, const QString& name, QWidget* parent) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(name);
    return box;
}

MapDefaults Defaults() {
    const auto& d = diagramDefaults();
    return {d[MapDefaultIndex], d[PieDefaultIndex], d[RadialDefaultIndex], d[StiffDefaultIndex]};
}

}  // namespace

frmMapParams::frmMapParams(int graphStateID, QWidget* parent)
    : OptionDialogBase("frmMapParams", "Map parameters...", MapHelpContext, graphStateID, parent) {
    build();
    load();
}

frmMapParams::~frmMapParams() = default;

void frmMapParams::build() {
    QWidget *axes = nullptr, *options = nullptr;
    tabs_ = makeTabs("Axes", axes, options);
    auto* axesLayout = new QVBoxLayout(axes);
    axesLayout->setContentsMargins(0, 0, 0, 0);
    axesLayout->addWidget(buildAxesTab());
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->setContentsMargins(0, 0, 0, 0);
    optionsLayout->addWidget(buildOptionsTab());
    tabs_->addTab(buildSymbolPlotTab(), "Symbol Plot");
    finishLayout(tabs_, "cmd_ExitMap", cmd_ExitMap);
}

void frmMapParams::rule(QLineEdit* box, MapBox which) {
    SetLeaveRule(box, [this, which](const std::string& text, const std::string& old) {
        return LeaveMapBox(form_, which, text, old);
    });
}

void frmMapParams::change(const std::function<void()>& edit) {
    collect();
    edit();
    mirror();
}

MapAxisBoxes frmMapParams::axisBoxes(QWidget* parent, char axis, int index) {
    const QString a(axis);
    MapAxisBoxes b;
    b.Box = new QGroupBox(a + "-Axis", parent);
    b.Start = OptionBox(b.Box, a + "_Start", 90);
    b.End = OptionBox(b.Box, a + "_End", 90);
    b.LTicks = OptionBox(b.Box, a + "_LTicks");
    b.MTicks = OptionBox(b.Box, a + "_MTicks");
    b.Title = OptionBox(b.Box, a + "_Title", 120, TitleWidth);
    AxisOptionsForm& form = axis == 'X' ? form_.X : form_.Y;
    const bool x = axis == 'X';
    rule(b.Start, x ? MapBox::XStart : MapBox::YStart);
    rule(b.End, x ? MapBox::XEnd : MapBox::YEnd);
    rule(b.LTicks, x ? MapBox::XLTicks : MapBox::YLTicks);
    rule(b.MTicks, x ? MapBox::XMTicks : MapBox::YMTicks);
    TypeAuto(b.MTicks);
    QLineEdit* steps = b.LTicks;
    for (QLineEdit* limit : {b.Start, b.End})
        connect(limit, &QLineEdit::textEdited, b.Box, [&form, steps] {
            LimitEdited(form);
            steps->setText(ToQt(form.LTicks));
        });
    auto* g = new QGridLayout(b.Box);
    g->addWidget(new QLabel("Minimum", b.Box), 0, 0);
    g->addWidget(b.Start, 0, 1);
    g->addWidget(new QLabel("Maximum", b.Box), 1, 0);
    g->addWidget(b.End, 1, 1);
    g->addWidget(new QLabel("Labeled Ticks", b.Box), 2, 0);
    g->addWidget(b.LTicks, 2, 1);
    g->addWidget(new QLabel("Minor Ticks", b.Box), 3, 0);
    g->addWidget(b.MTicks, 3, 1);
    g->addWidget(new QLabel("Titles", b.Box), 4, 0);
    g->addWidget(b.Title, 4, 1);
    auto* fonts = new QHBoxLayout;
    fonts->addWidget(new QLabel("Tick labels", b.Box));
    fonts->addWidget(FontButton(b.Box, index == 0 ? "cmd_font_TickLabel_0" : "cmd_font_TickLabel_1", form_.TickLabelFont));
    fonts->addWidget(new QLabel("Titles", b.Box));
    fonts->addWidget(FontButton(b.Box, index == 0 ? "cmd_font_AxTitle_0" : "cmd_font_AxTitle_1", form_.AxisTitleFont));
    g->addLayout(fonts, 5, 0, 1, 2);
    return b;
}

QWidget* frmMapParams::buildAxesTab() {
    auto* page = new QWidget;
    auto* baseMap = new QGroupBox("Base Map", page);
    TB_BaseMapFile = OptionBox(baseMap, "TB_BaseMapFile", 300);
    TB_BaseMapFile->setReadOnly(true);
    TB_BaseMapFile->setStyleSheet("background: palette(window)");
    CB_File = new QPushButton("...", baseMap);
    CB_File->setObjectName("CB_File_0");
    CB_File->setFixedWidth(28);
    CB_File->setAutoDefault(false);
    connect(CB_File, &QPushButton::clicked, this, [this] { chooseBaseMap(); });
    auto* b = new QHBoxLayout(baseMap);
    b->addWidget(TB_BaseMapFile);
    b->addWidget(CB_File);

    XAxis = axisBoxes(page, 'X', 0);
    YAxis = axisBoxes(page, 'Y', 1);

    auto* views = new QGroupBox("Stored Views", page);
    TB_Stored = OptionBox(views, "TB_Stored", 120);
    LST_Stored = new QListWidget(views);
    LST_Stored->setObjectName("LST_Stored");
    LST_Stored->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(LST_Stored, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { viewClicked(LST_Stored->row(item)); });
    const char* tips[] = {"Save View", "Add View", "Remove View"};
    const char* captions[] = {"Save View", "+", "-"};
    for (std::size_t i = 0; i < CMD_MapLimits.size(); ++i) {
        auto* button = new QPushButton(captions[i], views);
        button->setObjectName(QString("CMD_MapLimits_%1").arg(i));
        button->setToolTip(tips[i]);
        button->setAutoDefault(false);
        CMD_MapLimits[i] = button;
    }
    CMD_MapLimits[1]->hide();  // "Add View" does nothing
    connect(CMD_MapLimits[0], &QPushButton::clicked, this, [this] { saveView(); });
    connect(CMD_MapLimits[2], &QPushButton::clicked, this, [this] { removeView(); });
    auto* v = new QGridLayout(views);
    v->addWidget(new QLabel("Name", views), 0, 0);
    v->addWidget(TB_Stored, 0, 1);
    v->addWidget(CMD_MapLimits[0], 0, 2);
    v->addWidget(LST_Stored, 1, 0, 2, 2);
    v->addWidget(CMD_MapLimits[2], 1, 2, Qt::AlignTop);
    showViews(0);

    auto* g = new QGridLayout(page);
    g->addWidget(baseMap, 0, 0, 1, 2);
    g->addWidget(XAxis.Box, 1, 0);
    g->addWidget(YAxis.Box, 1, 1);
    g->addWidget(views, 2, 0, 1, 2);
    return page;
}

QWidget* frmMapParams::buildOptionsTab() {
    auto* page = new QWidget;
    Title = std::make_unique<TitleFrame>(page, form_, *this);

    auto* symbols = new QGroupBox("Symbols", page);
    CB_label = new QComboBox(symbols);
    CB_label->setObjectName("CB_label");
    for (const std::string& item : ComboItems(combo::HeaderParameters)) CB_label->addItem(ToQt(item));
    cboSymbolType = new QComboBox(symbols);
    cboSymbolType->setObjectName("cboSymbolType");
    for (const char* type : MapSymbolTypes) cboSymbolType->addItem(type);
    connect(cboSymbolType, &QComboBox::activated, this, [this](int index) {
        if (index != form_.SymbolType) change([&] { ChangeSymbolType(form_, index); });
    });
    cmdSymbol = new QPushButton("Symbols", symbols);
    cmdSymbol->setObjectName("cmdSymbol");
    cmdSymbol->setAutoDefault(false);
    connect(cmdSymbol, &QPushButton::clicked, this, [] {
        const std::string mode = GraphMode();
        frmSymbolGroups::ShowModal();
        GraphMode() = mode;
    });
    cbSelSymbOnly = Check("Display Selected Records Only", "cbSelSymbOnly", symbols);
    auto* s = new QGridLayout(symbols);
    s->addWidget(new QLabel("Label:", symbols), 0, 0);
    s->addWidget(CB_label, 0, 1);
    s->addWidget(FontButton(symbols, "cmd_font_Label", form_.LabelFont), 0, 2);
    s->addWidget(new QLabel("Symbol Type:", symbols), 1, 0);
    s->addWidget(cboSymbolType, 1, 1);
    s->addWidget(cmdSymbol, 1, 2);
    s->addWidget(cbSelSymbOnly, 2, 0, 1, 3);

    auto* display = new QGroupBox("Diagram", page);
    Legend[0] = Check("Legend", "Legend_0", display);
    CB_Frame = Check("Frame", "CB_Frame", display);
    Grid = Check("Grid", "Grid", display);
    connect(CB_Frame, &QCheckBox::clicked, this, [this](bool on) { change([&] { SetFrame(form_, on); }); });
    auto* d = new QGridLayout(display);
    d->addWidget(Legend[0], 0, 0);
    d->addWidget(FontButton(display, "cmd_font_Legend_0", form_.LegendFont), 0, 1);
    d->addWidget(CB_Frame, 1, 0);
    d->addWidget(Grid, 2, 0);

    // The symbol type's own frame: the proportional parameter, or the glyph preview.
    fraSymbolType = new QStackedWidget(page);
    fraSymbolType->setObjectName("fraSymbolType");
    auto* parameter = new QGroupBox("Parameter", fraSymbolType);
    parameter->setObjectName("fraSymbolType_0");
    MapPar = OptionBox(parameter, "MapPar", 80, PropParameterWidth);
    rule(MapPar, MapBox::MapPar);
    AcceptOneParameterDrop(*MapPar, [this] { change([&] { form_.ParEnd = "Auto"; }); });
    Unit_Combo = UnitList(parameter, "Unit_Combo");
    connect(Unit_Combo, &QComboBox::activated, this, [this](int index) { change([&] { ChangeMapUnit(form_, index); }); });
    Par_Start = OptionBox(parameter, "Par_Start");
    Par_End = OptionBox(parameter, "Par_End");
    for (auto [box, which] : {std::pair{Par_Start, MapBox::ParStart}, std::pair{Par_End, MapBox::ParEnd}}) {
        TypeAuto(box);
        rule(box, which);
    }
    frmRadius = new QGroupBox("Radius (cm)", parameter);
    frmRadius->setObjectName("frmRadius");
    Min_Symbol_Size = OptionBox(frmRadius, "Min_Symbol_Size");
    Max_Symbol_Size = OptionBox(frmRadius, "Max_Symbol_Size");
    rule(Min_Symbol_Size, MapBox::MinSymbolSize);
    rule(Max_Symbol_Size, MapBox::MaxSymbolSize);
    auto* r = new QHBoxLayout(frmRadius);
    r->addWidget(new QLabel("from", frmRadius));
    r->addWidget(Min_Symbol_Size);
    r->addWidget(new QLabel("to", frmRadius));
    r->addWidget(Max_Symbol_Size);
    auto* p = new QGridLayout(parameter);
    p->addWidget(MapPar, 0, 0);
    p->addWidget(ParamsButton(parameter, 0), 0, 1);
    p->addWidget(Unit_Combo, 0, 2);
    p->addWidget(new QLabel("Lower Limit", parameter), 1, 0);
    p->addWidget(Par_Start, 1, 1, 1, 2);
    p->addWidget(new QLabel("Upper Limit", parameter), 2, 0);
    p->addWidget(Par_End, 2, 1, 1, 2);
    p->addWidget(frmRadius, 3, 0, 1, 3);

    PreviewFrame = new QGroupBox("Pie Chart", fraSymbolType);
    PreviewFrame->setObjectName("fraSymbolType_1");
    pctSymbol = new DisplayListView(PreviewFrame);
    pctSymbol->setObjectName("pctSymbol");
    pctSymbol->setFixedSize(140, 100);
    pctSymbol->showList(&preview_);
    cmdPieEdit = new QPushButton("Edit", PreviewFrame);
    cmdPieEdit->setObjectName("cmdPieEdit");
    cmdPieEdit->setAutoDefault(false);
    connect(cmdPieEdit, &QPushButton::clicked, this, [this] { tabs_->setCurrentIndex(SymbolPlotTab); });
    auto* pv = new QHBoxLayout(PreviewFrame);
    pv->addWidget(pctSymbol);
    pv->addWidget(cmdPieEdit, 0, Qt::AlignBottom);
    pv->addStretch(1);
    fraSymbolType->addWidget(parameter);
    fraSymbolType->addWidget(PreviewFrame);
    fraSymbolType->addWidget(new QWidget);

    auto* g = new QGridLayout(page);
    g->addWidget(symbols, 0, 0);
    g->addWidget(display, 0, 1);
    g->addWidget(fraSymbolType, 1, 0, 1, 2);
    g->addWidget(Title->Box, 2, 0, 1, 2);
    g->setRowStretch(3, 1);
    return page;
}

QWidget* frmMapParams::buildSymbolPlotTab() {
    fraPlotParams = new QStackedWidget;
    fraPlotParams->setObjectName("fraPlotParams");
    fraPlotParams->addWidget(new QWidget);
    fraPlotParams->addWidget(buildPieFrame());
    fraPlotParams->addWidget(buildRadialFrame());
    fraPlotParams->addWidget(buildStiffFrame());
    for (std::size_t i = 0; i < txtLegendSize.size(); ++i) rule(txtLegendSize[i], MapBox::LegendSize);
    for (std::size_t i = 1; i < Legend.size(); ++i) Legend[i]->setObjectName(QString("Legend_%1").arg(i));
    for (QCheckBox* legend : Legend)
        connect(legend, &QCheckBox::clicked, this, [this](bool on) { change([&] { SetLegend(form_, on); }); });
    return fraPlotParams;
}

namespace {

// "Symbol Size", the legend switch and the legend size of a glyph frame.
QGridLayout* SizeAndLegend(QWidget* parent, QLineEdit*& size, const char* sizeName, QCheckBox*& legend,
                           QLineEdit*& legendSize, int legendSizeIndex) {
    size = OptionBox(parent, sizeName);
    legend = new QCheckBox("Legend", parent);
    legendSize = OptionBox(parent, QString("txtLegendSize_%1").arg(legendSizeIndex));
    auto* g = new QGridLayout;
    g->addWidget(new QLabel("Symbol Size", parent), 0, 0);
    g->addWidget(size, 0, 1);
    g->addWidget(new QLabel("cm", parent), 0, 2);
    g->addWidget(legend, 1, 0);
    g->addWidget(new QLabel("Legend Size", parent), 2, 0);
    g->addWidget(legendSize, 2, 1);
    return g;
}

}  // namespace

QWidget* frmMapParams::buildPieFrame() {
    auto* frame = new QGroupBox("Pie Diagram");
    frame->setObjectName("fraPlotParams_4");
    PieList = new ParameterListFrame("Sectors", {"txtPieParam", 3, "lstPieElements", "cmdAdd", "cmdRem", "cmdUp", "cmdDown"},
                                     form_.Pie.Sectors, {}, frame);
    PieList->SetNewStyle(0, kBlack);
    PieFill = new FillStyleFrame("Fill Style", {"shpColor", "cmdColor", "shpPattern", "cmdPattern"}, frame);
    PieList->SelectionChanged = [this] {
        const int at = form_.Pie.Sectors.Selected();
        PieFill->SetChoosable(at >= 0);
        if (at >= 0) {
            const ListEntry& e = form_.Pie.Sectors.Entries()[static_cast<std::size_t>(at)];
            PieFill->Show(e.Pattern, e.Color);
        }
    };
    PieList->Changed = [this] { drawPreview(); };
    PieList->Refused = [this](const std::string& reason) { ShowReason(reason); };
    PieFill->ColorChosen = [this](std::int32_t color) {
        form_.Pie.Sectors.SetColor(color);
        drawPreview();
    };
    PieFill->PatternChosen = [this](int pattern) {
        form_.Pie.Sectors.SetPattern(pattern);
        drawPreview();
    };
    cboPieUnits = UnitList(frame, "cboPieUnits");
    QLineEdit* legendSize = nullptr;
    QGridLayout* sizes = SizeAndLegend(frame, txtPieSymbolSize, "txtPieSymbolSize", Legend[2], legendSize, 1);
    txtLegendSize[1] = legendSize;
    rule(txtPieSymbolSize, MapBox::PieSymbolSize);

    auto* inside = new QGroupBox("Inside Circle", frame);
    txtPiePropPar = OptionBox(inside, "txtPiePropPar", 80, PropParameterWidth);
    rule(txtPiePropPar, MapBox::PiePropPar);
    AcceptOneParameterDrop(*txtPiePropPar, {});
    txtPieMaxValue = OptionBox(inside, "txtPieMaxValue");
    TypeAuto(txtPieMaxValue);
    rule(txtPieMaxValue, MapBox::PieMaxValue);
    auto* in = new QGridLayout(inside);
    in->addWidget(new QLabel("Proportional To Element:", inside), 0, 0);
    in->addWidget(txtPiePropPar, 0, 1);
    in->addWidget(ParamsButton(inside, 1), 0, 2);
    in->addWidget(new QLabel("Maximum Value", inside), 1, 0);
    in->addWidget(txtPieMaxValue, 1, 1);

    auto* g = new QGridLayout(frame);
    g->addWidget(PieList, 0, 0, 3, 1);
    g->addWidget(PieFill, 0, 1);
    auto* units = new QHBoxLayout;
    units->addWidget(new QLabel("Units", frame));
    units->addWidget(cboPieUnits);
    g->addLayout(units, 1, 1);
    g->addLayout(sizes, 2, 1);
    g->addWidget(inside, 3, 0, 1, 2);
    return frame;
}

QWidget* frmMapParams::buildRadialFrame() {
    auto* frame = new QGroupBox("Radial Plot");
    frame->setObjectName("fraPlotParams_5");
    RadialList = new ParameterListFrame("Spokes", {"txtRadialParam", 2, "lstRadialElements", "cmdRadialAdd", "cmdRadialRem",
                                                   "cmdRadialUp", "cmdRadialDown"},
                                        form_.Radial.Spokes, {}, frame);
    RadialList->Changed = [this] { drawPreview(); };
    RadialList->Refused = [this](const std::string& reason) { ShowReason(reason); };

    auto* axes = new QGroupBox("Axes", frame);
    txtRadialMin = OptionBox(axes, "txtRadialMin");
    rule(txtRadialMin, MapBox::RadialMin);
    txtRadialMax = OptionBox(axes, "txtRadialMax");
    TypeAuto(txtRadialMax);
    rule(txtRadialMax, MapBox::RadialMax);
    cboRadialUnits = UnitList(axes, "cboRadialUnits");
    connect(cboRadialUnits, &QComboBox::activated, this,
            [this](int index) { change([&] { ChangeRadialUnit(form_, index); }); });
    cbRadialLog = Check("Log scale", "cbRadialLog", axes);
    connect(cbRadialLog, &QCheckBox::clicked, this, [this](bool on) {
        change([&] {
            if (SetRadialLog(form_, on)) ui().Beep();
        });
    });
    QLineEdit* legendSize = nullptr;
    QGridLayout* sizes = SizeAndLegend(axes, txtRadialSize, "txtRadialSize", Legend[3], legendSize, 2);
    txtLegendSize[2] = legendSize;
    rule(txtRadialSize, MapBox::RadialSize);
    auto* a = new QGridLayout(axes);
    a->addWidget(new QLabel("Minimum", axes), 0, 0);
    a->addWidget(txtRadialMin, 0, 1);
    a->addWidget(new QLabel("Maximum", axes), 1, 0);
    a->addWidget(txtRadialMax, 1, 1);
    a->addWidget(new QLabel("Units", axes), 2, 0);
    a->addWidget(cboRadialUnits, 2, 1);
    a->addWidget(cbRadialLog, 3, 0, 1, 2);
    a->addLayout(sizes, 4, 0, 1, 2);

    RadialFill = new FillStyleFrame("Fill Style", {"shpRadialColor", "cmdRadialColor", "shpRadialPattern", "cmdRadialPattern"},
                                    frame);
    bindFill(*RadialFill, form_.Radial.Fill);
    auto* g = new QGridLayout(frame);
    g->addWidget(RadialList, 0, 0, 2, 1);
    g->addWidget(axes, 0, 1);
    g->addWidget(RadialFill, 1, 1);
    return frame;
}

QWidget* frmMapParams::buildStiffFrame() {
    auto* frame = new QGroupBox("Stiff Diagram");
    frame->setObjectName("fraPlotParams_6");
    CationList = new ParameterListFrame("Cations", {"txtCation", 4, "lstCations", "cmdCationAdd", "cmdCationRem",
                                                    "cmdCationUp", "cmdCationDown"},
                                        form_.Stiff.Cations, {}, frame);
    AnionList = new ParameterListFrame("Anions", {"txtAnion", 5, "lstAnions", "cmdAnionAdd", "cmdAnionRem", "cmdAnionUp",
                                                  "cmdAnionDown"},
                                       form_.Stiff.Anions, {}, frame);
    for (ParameterListFrame* list : {CationList, AnionList})
        list->Refused = [this](const std::string& reason) { ShowReason(reason); };
    txtStiffMax = OptionBox(frame, "txtStiffMax");
    TypeAuto(txtStiffMax);
    rule(txtStiffMax, MapBox::StiffMax);
    QLineEdit* legendSize = nullptr;
    QGridLayout* sizes = SizeAndLegend(frame, txtStiffSize, "txtStiffSize", Legend[1], legendSize, 0);
    txtLegendSize[0] = legendSize;
    rule(txtStiffSize, MapBox::StiffSize);
    StiffFill = new FillStyleFrame("Fill Style", {"shpStiffColor", "cmdStiffColor", "shpStiffPattern", "cmdStiffPattern"},
                                   frame);
    bindFill(*StiffFill, form_.Stiff.Fill);
    auto* max = new QHBoxLayout;
    max->addWidget(new QLabel("Maximum concentration", frame));
    max->addWidget(txtStiffMax);
    max->addWidget(new QLabel("meq/l", frame));
    auto* g = new QGridLayout(frame);
    g->addWidget(CationList, 0, 0);
    g->addWidget(AnionList, 0, 1);
    g->addLayout(max, 1, 0, 1, 2);
    g->addLayout(sizes, 2, 0);
    g->addWidget(StiffFill, 2, 1);
    return frame;
}

void frmMapParams::bindFill(FillStyleFrame& frame, PreviewFill& fill) {
    frame.ColorChosen = [this, &fill](std::int32_t color) {
        fill.Color = color;
        drawPreview();
    };
    frame.PatternChosen = [this, &fill](int pattern) {
        fill.Pattern = pattern;
        drawPreview();
    };
}

void frmMapParams::showViews(int selected) {
    const std::vector<MapView>& views = StoredMapViews().Views();
    LST_Stored->clear();
    for (std::size_t i = 1; i < views.size(); ++i) LST_Stored->addItem(ToQt(views[i].Name));
    LST_Stored->setCurrentRow(selected - 1);
}

void frmMapParams::viewClicked(int row) {
    const std::vector<MapView>& views = StoredMapViews().Views();
    const auto at = static_cast<std::size_t>(row + 1);
    if (row < 0 || at >= views.size()) return;
    change([&] {
        const MapView& view = views[at];
        TB_Stored->setText(ToQt(view.Name));
        form_.X.Start = BoxNumberText(view.XStart);
        form_.X.End = BoxNumberText(view.XEnd);
        form_.Y.Start = BoxNumberText(view.YStart);
        form_.Y.End = BoxNumberText(view.YEnd);
        form_.X.LTicks = form_.Y.LTicks = "Auto";
    });
}

void frmMapParams::saveView() {
    collect();
    const int selected = LST_Stored->currentRow() + 1;
    const MapViewSave saved = StoredMapViews().Save(FromQt(TB_Stored->text()), selected,
                                                    {form_.X.Start, form_.X.End, form_.Y.Start, form_.Y.End});
    const bool changed = saved.what == MapViewSave::What::Added || saved.what == MapViewSave::What::Overwritten;
    showViews(changed ? saved.view : selected);
}

void frmMapParams::removeView() {
    const int selected = LST_Stored->currentRow() + 1;
    if (selected < 1) return;
    StoredMapViews().Remove(selected);
    showViews(0);
}

void frmMapParams::chooseBaseMap() {
    change([&] { ChooseBaseMap(form_, Database().WorkPath); });
}

void frmMapParams::drawPreview() {
    previewType_ = form_.SymbolType;
    preview_ = SymbolPreview(form_, PreviewWidth, PreviewHeight, previewSeed_++);
    pctSymbol->update();
}

void frmMapParams::initFromDefaults() { InitGraphstate(form_, Defaults()); }

void frmMapParams::getFromGraph() {
    const GraphTables& t = graphTables();
    GetGraphstate(form_, t.GraphStates[graphSlot()], t.XAxes[graphSlot()], t.YAxes[graphSlot()], Defaults());
}

void frmMapParams::mirror() {
    TB_BaseMapFile->setText(ToQt(form_.BaseMapFile));
    for (auto [boxes, axis] : {std::pair{&XAxis, &form_.X}, std::pair{&YAxis, &form_.Y}}) {
        boxes->Start->setText(ToQt(axis->Start));
        boxes->End->setText(ToQt(axis->End));
        boxes->LTicks->setText(ToQt(axis->LTicks));
        boxes->MTicks->setText(ToQt(axis->MTicks));
        boxes->Title->setText(ToQt(axis->Title));
    }
    Title->Show(form_);
    SelectIndex(CB_label, form_.Label);
    SelectIndex(cboSymbolType, form_.SymbolType);
    cbSelSymbOnly->setChecked(form_.SelectedOnly);
    for (QCheckBox* legend : Legend) legend->setChecked(form_.Legend);
    CB_Frame->setChecked(form_.Frame);
    Grid->setChecked(form_.Grid);
    MapPar->setText(ToQt(form_.PropPar));
    SelectIndex(Unit_Combo, form_.Unit);
    Par_Start->setText(ToQt(form_.ParStart));
    Par_End->setText(ToQt(form_.ParEnd));
    Min_Symbol_Size->setText(ToQt(form_.MinSymbolSize));
    Max_Symbol_Size->setText(ToQt(form_.MaxSymbolSize));
    for (QLineEdit* size : txtLegendSize) size->setText(ToQt(form_.LegendSize));

    PieList->Show();
    SelectIndex(cboPieUnits, form_.Pie.Unit);
    txtPieSymbolSize->setText(ToQt(form_.Pie.SymbolSize));
    txtPiePropPar->setText(ToQt(form_.Pie.PropPar));
    txtPieMaxValue->setText(ToQt(form_.Pie.MaxValue));
    RadialList->Show();
    txtRadialMin->setText(ToQt(form_.Radial.Min));
    txtRadialMax->setText(ToQt(form_.Radial.Max));
    SelectIndex(cboRadialUnits, form_.Radial.Unit);
    cbRadialLog->setChecked(form_.Radial.Log);
    txtRadialSize->setText(ToQt(form_.Radial.SymbolSize));
    RadialFill->Show(form_.Radial.Fill.Pattern, form_.Radial.Fill.Color);
    CationList->Show();
    AnionList->Show();
    txtStiffMax->setText(ToQt(form_.Stiff.Max));
    txtStiffSize->setText(ToQt(form_.Stiff.SymbolSize));
    StiffFill->Show(form_.Stiff.Fill.Pattern, form_.Stiff.Fill.Color);
    if (PieList->SelectionChanged) PieList->SelectionChanged();

    const MapSymbolDisplay shown = SymbolDisplay(form_.SymbolType);
    fraSymbolType->setCurrentIndex(shown.ParameterFrame ? ParameterPage : shown.PreviewFrame ? PreviewPage : NoPage);
    frmRadius->setVisible(shown.RadiusFrame);
    PreviewFrame->setTitle(shown.PreviewCaption);
    cmdSymbol->setEnabled(shown.SymbolsEnabled);
    fraPlotParams->setCurrentIndex(shown.GlyphTab == map_symbol::Pie      ? PiePage
                                   : shown.GlyphTab == map_symbol::Radial ? RadialPage
                                   : shown.GlyphTab == map_symbol::Stiff  ? StiffPage
                                                                          : 0);
    // The radial preview's radii are drawn at random: it is drawn again when the type or the
    // glyph's settings change, not whenever a box is left.
    if (form_.SymbolType != previewType_) drawPreview();
}

void frmMapParams::collect() {
    for (auto [boxes, axis] : {std::pair{&XAxis, &form_.X}, std::pair{&YAxis, &form_.Y}}) {
        axis->Start = FromQt(boxes->Start->text());
        axis->End = FromQt(boxes->End->text());
        axis->LTicks = FromQt(boxes->LTicks->text());
        axis->MTicks = FromQt(boxes->MTicks->text());
        axis->Title = FromQt(boxes->Title->text());
    }
    Title->Collect(form_);
    form_.Label = CB_label->currentIndex();
    form_.SymbolType = cboSymbolType->currentIndex();
    form_.SelectedOnly = cbSelSymbOnly->isChecked();
    form_.Legend = Legend[0]->isChecked();
    form_.Frame = CB_Frame->isChecked();
    form_.Grid = Grid->isChecked();
    form_.PropPar = FromQt(MapPar->text());
    form_.Unit = Unit_Combo->currentIndex();
    form_.ParStart = FromQt(Par_Start->text());
    form_.ParEnd = FromQt(Par_End->text());
    form_.MinSymbolSize = FromQt(Min_Symbol_Size->text());
    form_.MaxSymbolSize = FromQt(Max_Symbol_Size->text());
    form_.Pie.Unit = cboPieUnits->currentIndex();
    form_.Pie.SymbolSize = FromQt(txtPieSymbolSize->text());
    form_.Pie.PropPar = FromQt(txtPiePropPar->text());
    form_.Pie.MaxValue = FromQt(txtPieMaxValue->text());
    form_.Radial.Min = FromQt(txtRadialMin->text());
    form_.Radial.Max = FromQt(txtRadialMax->text());
    form_.Radial.Unit = cboRadialUnits->currentIndex();
    form_.Radial.Log = cbRadialLog->isChecked();
    form_.Radial.SymbolSize = FromQt(txtRadialSize->text());
    form_.Stiff.Max = FromQt(txtStiffMax->text());
    form_.Stiff.SymbolSize = FromQt(txtStiffSize->text());
}

bool frmMapParams::applyForm() {
    // A map computes its points at every Apply.
    MarkDataChanged();
    return ApplyOptionDialog(frame_, MapApplySteps(form_, frame_));
}

bool frmMapParams::storeDefault() { return OptionDefaults().SetMapDefault(frame_); }

void RegisterMapDialog() {
    RegisterOptionDialog("frmMapParams", [](int graphStateID, QWidget* parent) -> OptionDialogBase* {
        return new frmMapParams(graphStateID, parent);
    });
}

}  // namespace tembrel
