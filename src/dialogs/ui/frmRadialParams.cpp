#include "dialogs/ui/frmRadialParams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "chemistry/ParameterPickers.h"
#include "dialogs/ui/FillStyleFrame.h"
#include "dialogs/ui/ParameterListFrame.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"
#include "platform/ui/QtText.h"

namespace tembrel {

frmRadialParams::frmRadialParams(int graphStateID, QWidget* parent)
    : GlyphOptionDialog("frmRadialParams", "Radial Plot", RadialHelpContext, graphStateID, "RADIAL", parent) {
    build();
    load();
}

QWidget* frmRadialParams::axesFrame(QWidget* page) {
    auto* axes = new QGroupBox("Axes", page);
    TB_Start = OptionBox(axes, "TB_Start");
    TB_End = OptionBox(axes, "TB_End");
    TB_LTicks = OptionBox(axes, "TB_LTicks");
    TypeAuto(TB_LTicks);
    const std::pair<QLineEdit*, RadialBox> boxes[] = {
        {TB_Start, RadialBox::Start}, {TB_End, RadialBox::End}, {TB_LTicks, RadialBox::LTicks}};
    for (const auto& [box, which] : boxes)
        SetLeaveRule(box, [this, which](const std::string& t, const std::string& old) {
            return LeaveRadialBox(form_, which, t, old);
        });
    CB_Format = new QComboBox(axes);
    CB_Format->setObjectName("CB_Format");
    CB_Format->setEditable(true);
    for (const std::string& item : ComboItems(combo::NumberFormats)) CB_Format->addItem(ToQt(item));
    CB_Units = new QComboBox(axes);
    CB_Units->setObjectName("CB_Units");
    for (const std::string& item : ComboItems(combo::Units)) CB_Units->addItem(ToQt(item));
    connect(CB_Units, &QComboBox::activated, this, [this](int index) {
        collect();
        ChangeRadialUnit(form_, index);
        mirror();
    });
    CB_Log = new QCheckBox("Log scale", axes);
    CB_Log->setObjectName("CB_Log");
    connect(CB_Log, &QCheckBox::clicked, this, [this](bool on) {
        collect();
        SetRadialLog(form_, on);
        mirror();
    });
    CB_Legend = new QCheckBox("Axes Labels", axes);
    CB_Legend->setObjectName("CB_Legend");
    auto* a = new QGridLayout(axes);
    a->addWidget(new QLabel("Minimum", axes), 0, 0);
    a->addWidget(TB_Start, 0, 1);
    a->addWidget(new QLabel("Maximum", axes), 1, 0);
    a->addWidget(TB_End, 1, 1);
    a->addWidget(new QLabel("Labeled Ticks", axes), 2, 0);
    a->addWidget(TB_LTicks, 2, 1);
    a->addWidget(new QLabel("Tick Format", axes), 3, 0);
    a->addWidget(CB_Format, 3, 1);
    a->addWidget(FontButton(axes, "cmd_font_TickLabel", form_.TickLabelFont), 3, 2);
    a->addWidget(new QLabel("Units", axes), 4, 0);
    a->addWidget(CB_Units, 4, 1);
    a->addWidget(CB_Log, 5, 0, 1, 2);
    a->addWidget(CB_Legend, 6, 0, 1, 2);
    a->addWidget(FontButton(axes, "cmd_font_Legend", form_.LegendFont), 6, 2);
    return axes;
}

void frmRadialParams::build() {
    QWidget *parameters = nullptr, *options = nullptr;
    QTabWidget* tabs = makeTabs("Parameters", parameters, options);

    Spokes = new ParameterListFrame("Parameters",
                                    {"TB_Param", 0, "ParSelList", "cmd_CatAdd", "cmd_CatRem", "cmd_up_cat", "cmd_down_cat"},
                                    form_.Spokes, {false, false}, parameters);
    Spokes->Changed = [this] {
        MarkCoordsStale(frame_);
        showExitButtons();
    };
    Spokes->Refused = [this](const std::string& reason) { ShowReason(reason); };
    Spokes->NameDropped = [this] { MarkCoordsStale(frame_); };
    auto* p = new QGridLayout(parameters);
    p->addWidget(Spokes, 0, 0);
    p->addWidget(axesFrame(parameters), 0, 1);

    cbGrid = new QCheckBox("&Grid (circles)", options);
    cbGrid->setObjectName("cbGrid");
    Fill = new FillStyleFrame("Fill Style", {"shpColor", "cmdColor", "shpPattern", "cmdPattern"}, options);
    Fill->ColorChosen = [this](std::int32_t c) { form_.FillColor = c; };
    Fill->PatternChosen = [this](int pattern) { form_.Pattern = pattern; };
    Title = std::make_unique<TitleFrame>(options, form_, *this);
    auto* o = new QGridLayout(options);
    o->addWidget(cbGrid, 0, 0);
    o->addWidget(Fill, 0, 1);
    o->addWidget(Title->Box, 1, 0, 1, 2);

    finishLayout(tabs, "cmd_Exitradial", cmd_Exitradial, samplesRow(), applyToAll_);
}

void frmRadialParams::initFromDefaults() {
    fillSamples();
    InitGraphstate(form_, diagramDefaults()[static_cast<std::size_t>(RadialDefaultIndex)]);
}

void frmRadialParams::getFromGraph() {
    fillSamples();
    GetGraphstate(form_, graphTables().GraphStates[graphSlot()], graphTables().XAxes[graphSlot()]);
}

void frmRadialParams::showExitButtons() {
    GlyphOptionDialog::showExitButtons(RadialExitButtons(form_, frame_, static_cast<int>(SampleGraphIds().size())));
}

void frmRadialParams::mirror() {
    Spokes->Show();
    TB_Start->setText(ToQt(form_.Start));
    TB_End->setText(ToQt(form_.End));
    TB_LTicks->setText(ToQt(form_.LTicks));
    TB_LTicks->setEnabled(form_.StepBoxEnabled());
    CB_Format->setCurrentText(ToQt(form_.Format));
    SelectIndex(CB_Units, form_.Unit);
    CB_Log->setChecked(form_.Log);
    CB_Legend->setChecked(form_.Legend);
    cbGrid->setChecked(form_.Grid);
    Fill->Show(form_.Pattern, form_.FillColor);
    Title->Show(form_);
    showExitButtons();
}

void frmRadialParams::collect() {
    form_.Start = FromQt(TB_Start->text());
    form_.End = FromQt(TB_End->text());
    form_.LTicks = FromQt(TB_LTicks->text());
    form_.Format = FromQt(CB_Format->currentText());
    form_.Unit = CB_Units->currentIndex();
    form_.Log = CB_Log->isChecked();
    form_.Legend = CB_Legend->isChecked();
    form_.Grid = cbGrid->isChecked();
    Title->Collect(form_);
}

bool frmRadialParams::applyForm() { return ApplyGlyphDialog(frame_, RadialApplySteps(form_), form_.Title); }

bool frmRadialParams::applyToAllForm() {
    CommonRadialRange(form_);
    return ApplyGlyphToAll(frame_, RadialApplySteps(form_));
}

void RegisterRadialDialog() {
    RegisterOptionDialog("frmRadialParams", [](int graphStateID, QWidget* parent) -> OptionDialogBase* {
        return new frmRadialParams(graphStateID, parent);
    });
}

}  // namespace tembrel
