#include "dialogs/ui/frmStiffParams.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "dialogs/ui/FillStyleFrame.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"
#include "platform/ui/QtText.h"

namespace tembrel {

frmStiffParams::frmStiffParams(int graphStateID, QWidget* parent)
    : GlyphOptionDialog("frmStiffParams", "Stiff parameters", StiffHelpContext, graphStateID, "STIFF", parent) {
    build();
    load();
}

ParameterListFrame* frmStiffParams::rowList(const char* caption, ParameterListFrame::Names names,
                                            ParameterListEditor& editor, QWidget* page) {
    auto* list = new ParameterListFrame(caption, names, editor, {}, page);
    list->Changed = [this] { showExitButtons(); };
    list->Refused = [this](const std::string& reason) { ShowReason(reason); };
    list->NameDropped = [this] { MarkCoordsStale(frame_); };
    return list;
}

QWidget* frmStiffParams::axisFrame(QWidget* page) {
    auto* axis = new QGroupBox("Axis", page);
    TB_MaxConcentration = OptionBox(axis, "TB_MaxConcentration");
    TB_Ticks = OptionBox(axis, "TB_Ticks");
    connect(TB_MaxConcentration, &QLineEdit::textEdited, this, [this](const QString& text) {
        MaxConcentrationChanged(form_, frame_, FromQt(text));
        TB_MaxConcentration->setText(ToQt(form_.MaxConcentration));
        TB_Ticks->setText(ToQt(form_.Ticks));
    });
    connect(TB_Ticks, &QLineEdit::textEdited, this, [this](const QString& text) {
        TicksChanged(form_, frame_, FromQt(text));
        TB_Ticks->setText(ToQt(form_.Ticks));
    });
    SetLeaveRule(TB_MaxConcentration,
                 [this](const std::string& t, const std::string& old) { return LeaveStiffMaximum(form_, t, old); });
    SetLeaveRule(TB_Ticks, [this](const std::string& t, const std::string& old) { return LeaveStiffTicks(form_, t, old); });
    CB_Legend = new QCheckBox("Axes Labels", axis);
    CB_Legend->setObjectName("CB_Legend");
    CB_Label = new QCheckBox("Show X Axis ", axis);
    CB_Label->setObjectName("CB_Label");
    auto* a = new QGridLayout(axis);
    a->addWidget(new QLabel("Maximum", axis), 0, 0);
    a->addWidget(TB_MaxConcentration, 0, 1);
    a->addWidget(new QLabel("meq/l", axis), 0, 2);
    a->addWidget(new QLabel("Labeled Ticks", axis), 1, 0);
    a->addWidget(TB_Ticks, 1, 1);
    a->addWidget(FontButton(axis, "cmd_font_TickLabel", form_.TickLabelFont), 1, 2);
    a->addWidget(CB_Legend, 2, 0, 1, 2);
    a->addWidget(FontButton(axis, "cmd_font_Legend", form_.LegendFont), 2, 2);
    a->addWidget(CB_Label, 3, 0, 1, 2);
    return axis;
}

void frmStiffParams::build() {
    QWidget *parameters = nullptr, *options = nullptr;
    QTabWidget* tabs = makeTabs("Parameters", parameters, options);

    Cations = rowList("Cations", {"TB_Cation", 0, "CationSelList", "cmd_CatAdd", "cmd_CatRem", "cmd_up_cat", "cmd_down_cat"},
                      form_.Cations, parameters);
    Anions = rowList("Anions", {"TB_Anion", 1, "AnionSelList", "cmd_AnAdd", "cmd_AnRem", "cmd_up_An", "cmd_down_An"},
                     form_.Anions, parameters);
    auto* p = new QGridLayout(parameters);
    p->addWidget(Cations, 0, 0);
    p->addWidget(Anions, 0, 1);
    p->addWidget(axisFrame(parameters), 0, 2);

    Title = std::make_unique<TitleFrame>(options, form_, *this);
    Fill = new FillStyleFrame("Fill Style", {"shpColor", "cmdColor", "shpPattern", "cmdPattern"}, options);
    Fill->ColorChosen = [this](std::int32_t c) { form_.FillColor = c; };
    Fill->PatternChosen = [this](int pattern) { form_.Pattern = pattern; };
    auto* o = new QGridLayout(options);
    o->addWidget(Title->Box, 0, 0);
    o->addWidget(Fill, 0, 1, Qt::AlignTop);
    o->setRowStretch(1, 1);

    finishLayout(tabs, "cmd_Exitstiff", cmd_Exitstiff, samplesRow(), applyToAll_);
}

void frmStiffParams::initFromDefaults() {
    fillSamples();
    InitGraphstate(form_, diagramDefaults()[static_cast<std::size_t>(StiffDefaultIndex)]);
}

void frmStiffParams::getFromGraph() {
    fillSamples();
    GetGraphstate(form_, graphTables().GraphStates[graphSlot()], graphTables().XAxes[graphSlot()]);
}

void frmStiffParams::showExitButtons() {
    GlyphOptionDialog::showExitButtons(StiffExitButtons(form_, frame_, static_cast<int>(SampleGraphIds().size())));
}

void frmStiffParams::mirror() {
    Cations->Show();
    Anions->Show();
    TB_MaxConcentration->setText(ToQt(form_.MaxConcentration));
    TB_Ticks->setText(ToQt(form_.Ticks));
    CB_Legend->setChecked(form_.Legend);
    CB_Label->setChecked(form_.ShowXAxis);
    Fill->Show(form_.Pattern, form_.FillColor);
    Title->Show(form_);
    showExitButtons();
}

void frmStiffParams::collect() {
    form_.MaxConcentration = FromQt(TB_MaxConcentration->text());
    form_.Ticks = FromQt(TB_Ticks->text());
    form_.Legend = CB_Legend->isChecked();
    form_.ShowXAxis = CB_Label->isChecked();
    Title->Collect(form_);
}

bool frmStiffParams::applyForm() { return ApplyGlyphDialog(frame_, StiffApplySteps(form_), form_.Title); }

bool frmStiffParams::applyToAllForm() { return ApplyGlyphToAll(frame_, StiffApplySteps(form_)); }

void RegisterStiffDialog() {
    RegisterOptionDialog("frmStiffParams", [](int graphStateID, QWidget* parent) -> OptionDialogBase* {
        return new frmStiffParams(graphStateID, parent);
    });
}

}  // namespace tembrel
