#include "dialogs/ui/frmPieParams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "chemistry/ParameterPickers.h"
#include "dialogs/ui/FillStyleFrame.h"
#include "dialogs/ui/ParameterListFrame.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"
#include "platform/ui/QtText.h"

namespace tembrel {

frmPieParams::frmPieParams(int graphStateID, QWidget* parent)
    : GlyphOptionDialog("frmPieParams", "Pie chart parameters...", PieHelpContext, graphStateID, "PIE", parent) {
    build();
    load();
}

void frmPieParams::build() {
    QWidget *parameters = nullptr, *options = nullptr;
    QTabWidget* tabs = makeTabs("Parameters", parameters, options);

    Sectors = new ParameterListFrame("Parameters", {"TB_Param", 0, "PieSelList", "cmd_Add", "cmd_Rem", "cmd_up", "cmd_down"},
                                     form_.Sectors, {}, parameters);
    Sectors->Changed = [this] { showExitButtons(PieExitButtons(form_, frame_, static_cast<int>(SampleGraphIds().size()))); };
    Sectors->SelectionChanged = [this] { showSectorStyle(); };
    Sectors->Refused = [this](const std::string& reason) { ShowReason(reason); };
    Fill = new FillStyleFrame("Fill Style", {"shpColor", "cmdColor", "shpPattern", "cmdPattern"}, parameters);
    Fill->ColorChosen = [this](std::int32_t c) { form_.Sectors.SetColor(c); };
    Fill->PatternChosen = [this](int p) { form_.Sectors.SetPattern(p); };
    CB_Units = new QComboBox(parameters);
    CB_Units->setObjectName("CB_Units");
    for (const std::string& item : ComboItems(combo::Units)) CB_Units->addItem(ToQt(item));
    auto* p = new QGridLayout(parameters);
    p->addWidget(Sectors, 0, 0, 3, 1);
    p->addWidget(Fill, 0, 1);
    p->addWidget(new QLabel("Units", parameters), 1, 1);
    p->addWidget(CB_Units, 2, 1, Qt::AlignTop);

    auto* labels = new QGroupBox("Labels", options);
    CB_Label = new QComboBox(labels);
    CB_Label->setObjectName("CB_Label");
    for (const char* item : PieLabelItems) CB_Label->addItem(item);
    CB_Legend = new QCheckBox("Legend", labels);
    CB_Legend->setObjectName("CB_Legend");
    auto* l = new QGridLayout(labels);
    l->addWidget(new QLabel("Label", labels), 0, 0);
    l->addWidget(CB_Label, 0, 1);
    l->addWidget(FontButton(labels, "CMD_font_Label", form_.LabelFont), 0, 2);
    l->addWidget(CB_Legend, 1, 0, 1, 2);
    l->addWidget(FontButton(labels, "cmd_font_Legend", form_.LegendFont), 1, 2);

    auto* inner = new QGroupBox("Inside Circle", options);
    TB_PropPar = OptionBox(inner, "TB_PropPar", 80, PropParameterWidth);
    AcceptOneParameterDrop(*TB_PropPar, {});
    SetLeaveRule(TB_PropPar, [](const std::string& t, const std::string& old) { return LeavePiePropPar(t, old); });
    TB_MaxValue = OptionBox(inner, "TB_MaxValue");
    SetLeaveRule(TB_MaxValue, [](const std::string& t, const std::string& old) { return LeavePieMaxValue(t, old); });
    auto* c = new QGridLayout(inner);
    c->addWidget(new QLabel("Proportional To Element:", inner), 0, 0);
    c->addWidget(TB_PropPar, 0, 1);
    c->addWidget(ParamsButton(inner, 1), 0, 2);
    c->addWidget(new QLabel("Maximum Value", inner), 1, 0);
    c->addWidget(TB_MaxValue, 1, 1);

    Title = std::make_unique<TitleFrame>(options, form_, *this);
    auto* o = new QGridLayout(options);
    o->addWidget(labels, 0, 0);
    o->addWidget(inner, 0, 1);
    o->addWidget(Title->Box, 1, 0, 1, 2);

    finishLayout(tabs, "cmd_Exitpie", cmd_Exitpie, samplesRow(), applyToAll_);
}

void frmPieParams::initFromDefaults() {
    fillSamples();
    InitGraphstate(form_, diagramDefaults()[static_cast<std::size_t>(PieDefaultIndex)]);
}

void frmPieParams::getFromGraph() {
    fillSamples();
    GetGraphstate(form_, graphTables().GraphStates[graphSlot()]);
}

void frmPieParams::showSectorStyle() {
    const int selected = form_.Sectors.Selected();
    Fill->SetChoosable(selected >= 0);
    if (selected >= 0) {
        const ListEntry& e = form_.Sectors.Entries()[static_cast<std::size_t>(selected)];
        Fill->Show(e.Pattern, e.Color);
    }
}

void frmPieParams::mirror() {
    Sectors->Show();
    showSectorStyle();
    SelectIndex(CB_Units, form_.Unit);
    SelectIndex(CB_Label, form_.Label);
    CB_Legend->setChecked(form_.Legend);
    TB_PropPar->setText(ToQt(form_.PropPar));
    TB_MaxValue->setText(ToQt(form_.MaxValue));
    Title->Show(form_);
    showExitButtons(PieExitButtons(form_, frame_, static_cast<int>(SampleGraphIds().size())));
}

void frmPieParams::collect() {
    form_.Unit = CB_Units->currentIndex();
    form_.Label = CB_Label->currentIndex();
    form_.Legend = CB_Legend->isChecked();
    form_.PropPar = FromQt(TB_PropPar->text());
    form_.MaxValue = FromQt(TB_MaxValue->text());
    Title->Collect(form_);
}

bool frmPieParams::applyForm() { return ApplyGlyphDialog(frame_, PieApplySteps(form_), form_.Title); }

bool frmPieParams::applyToAllForm() { return ApplyGlyphToAll(frame_, PieApplySteps(form_)); }

void RegisterPieDialog() {
    RegisterOptionDialog("frmPieParams", [](int graphStateID, QWidget* parent) -> OptionDialogBase* {
        return new frmPieParams(graphStateID, parent);
    });
}

}  // namespace tembrel
