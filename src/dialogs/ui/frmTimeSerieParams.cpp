#include "dialogs/ui/frmTimeSerieParams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "base/DateFormatNames.h"
#include "chemistry/ParameterPickers.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"
#include "platform/ui/QtText.h"

namespace tembrel {

frmTimeSerieParams::frmTimeSerieParams(int graphStateID, QWidget* parent)
    : OptionDialogBase("frmTimeSerieParams", "Time series...", TimeHelpContext, graphStateID, parent) {
    build();
    load();
}

QWidget* frmTimeSerieParams::buildTimeAxis(QWidget* page) {
    auto* box = new QGroupBox("Time Axis", page);
    X_Start = OptionBox(box, "X_Start", 90);
    X_End = OptionBox(box, "X_End", 90);
    X_LTicks = OptionBox(box, "X_LTicks");
    X_MTicks = OptionBox(box, "X_MTicks");
    X_Title = OptionBox(box, "X_Title", 160, TitleWidth);
    X_LTicksType = new QComboBox(box);
    X_LTicksType->setObjectName("X_LTicksType");
    for (const char* unit : TickUnitNames) X_LTicksType->addItem(unit);
    Format_cmb = new QComboBox(box);
    Format_cmb->setObjectName("Format_cmb");
    for (const std::string& name : FormDateNames()) Format_cmb->addItem(ToQt(name));
    for (QLineEdit* date : {X_Start, X_End})
        SetLeaveRule(date, [](const std::string& t, const std::string& old) { return LeaveDateBox(t, old); });
    SetLeaveRule(X_LTicks, [](const std::string& t, const std::string& old) { return LeaveTimeStepBox(t, old); });
    SetLeaveRule(X_MTicks, [](const std::string& t, const std::string& old) {
        AxisOptionsForm count;
        return LeaveAxisBox(count, AxisBox::MTicks, t, old);
    });
    auto* g = new QGridLayout(box);
    g->addWidget(new QLabel("Start", box), 0, 0);
    g->addWidget(X_Start, 0, 1, 1, 2);
    g->addWidget(new QLabel("End", box), 1, 0);
    g->addWidget(X_End, 1, 1, 1, 2);
    g->addWidget(new QLabel("Labeled ticks every", box), 2, 0);
    g->addWidget(X_LTicks, 2, 1);
    g->addWidget(X_LTicksType, 2, 2);
    g->addWidget(new QLabel("Minor ticks", box), 3, 0);
    g->addWidget(X_MTicks, 3, 1);
    g->addWidget(new QLabel("Format", box), 4, 0);
    g->addWidget(Format_cmb, 4, 1, 1, 2);
    g->addWidget(new QLabel("Title", box), 5, 0);
    g->addWidget(X_Title, 5, 1, 1, 2);
    g->setRowStretch(6, 1);
    return box;
}

QWidget* frmTimeSerieParams::buildDisplay(QWidget* page) {
    auto* box = new QGroupBox("Display", page);
    Grid = new QCheckBox("&Grid", box);
    Grid->setObjectName("Grid");
    Legend = new QCheckBox("Legend", box);
    Legend->setObjectName("Legend");
    cbSymbols = new QCheckBox("Display Symbols", box);
    cbSymbols->setObjectName("cbSymbols");
    cbSelSymbOnly = new QCheckBox("Display Selected Records Only", box);
    cbSelSymbOnly->setObjectName("cbSelSymbOnly");
    CB_Label = new QComboBox(box);
    CB_Label->setObjectName("CB_Label");
    for (const std::string& item : ComboItems(combo::HeaderParameters)) CB_Label->addItem(ToQt(item));
    BT_Symbol = new QPushButton("&Symbols", box);
    BT_Symbol->setObjectName("BT_Symbol_0");
    connect(BT_Symbol, &QPushButton::clicked, this, [this] { ShowSymbolGroups(); });
    auto* d = new QGridLayout(box);
    d->addWidget(Grid, 0, 0);
    d->addWidget(Legend, 1, 0);
    d->addWidget(FontButton(box, "cmd_font_Legend", form_.LegendFont), 1, 1);
    d->addWidget(cbSymbols, 2, 0, 1, 2);
    d->addWidget(cbSelSymbOnly, 3, 0, 1, 2);
    d->addWidget(new QLabel("Label", box), 4, 0);
    d->addWidget(CB_Label, 4, 1);
    d->addWidget(BT_Symbol, 5, 0);
    return box;
}

void frmTimeSerieParams::build() {
    QWidget *axes = nullptr, *options = nullptr;
    QTabWidget* tabs = makeTabs("Axes", axes, options);

    AxisFrameParts parts;
    parts.ParamsButton = 0;
    parts.Rule = [this](AxisBox box, std::string_view text, const std::string& old) {
        return LeaveValueAxisBox(form_, box, text, old);
    };
    parts.Reset = [this](AxisOptionsForm&) { ResetValueAxis(form_); };
    parts.Rules.LimitTypingResetsStep = false;
    YAxis = std::make_unique<AxisFrame>(axes, 'Y', form_.Y, *this, parts);
    Unit_combo = new QComboBox(axes);
    Unit_combo->setObjectName("Unit_combo");
    for (const std::string& item : ComboItems(combo::Units)) Unit_combo->addItem(ToQt(item));
    connect(Unit_combo, &QComboBox::activated, this, [this](int index) {
        collect();
        ChangeTimeUnit(form_, index);
        mirror();
        MarkDataChanged();
    });
    auto* unit = new QGroupBox("Unit", axes);
    (new QGridLayout(unit))->addWidget(Unit_combo, 0, 0);
    QGridLayout* fonts = AxisFontButtons(axes, form_);
    auto* a = new QGridLayout(axes);
    a->addWidget(YAxis->Box, 0, 0);
    a->addWidget(buildTimeAxis(axes), 0, 1);
    a->addWidget(unit, 1, 0);
    a->addLayout(fonts, 1, 1);

    Title = std::make_unique<TitleFrame>(options, form_, *this);
    auto* o = new QGridLayout(options);
    o->addWidget(buildDisplay(options), 0, 0);
    o->addWidget(Title->Box, 1, 0);
    o->setRowStretch(2, 1);

    finishLayout(tabs, "cmd_ExitTime", cmd_ExitTime);
}

void frmTimeSerieParams::initFromDefaults() {
    InitGraphstate(form_, diagramDefaults()[static_cast<std::size_t>(TimeDefaultIndex)]);
}

void frmTimeSerieParams::getFromGraph() {
    const GraphTables& t = graphTables();
    GetGraphstate(form_, t.GraphStates[graphSlot()], t.XAxes[graphSlot()], t.YAxes[graphSlot()]);
}

void frmTimeSerieParams::mirror() {
    YAxis->Show();
    SelectIndex(Unit_combo, form_.Unit);
    X_Start->setText(ToQt(form_.XStart));
    X_End->setText(ToQt(form_.XEnd));
    X_LTicks->setText(ToQt(form_.XLTicks));
    X_MTicks->setText(ToQt(form_.XMTicks));
    X_Title->setText(ToQt(form_.XTitle));
    // A stored step unit the list does not offer (a week) selects nothing and is kept.
    X_LTicksType->setCurrentIndex(form_.TickUnit);
    SelectIndex(Format_cmb, form_.DateFormat);
    Title->Show(form_);
    Grid->setChecked(form_.Grid);
    Legend->setChecked(form_.Legend);
    cbSymbols->setChecked(form_.ShowSymbols);
    cbSelSymbOnly->setChecked(form_.SelectedOnly);
    SelectIndex(CB_Label, form_.Label);
}

void frmTimeSerieParams::collect() {
    YAxis->Collect();
    form_.Unit = Unit_combo->currentIndex();
    form_.XStart = FromQt(X_Start->text());
    form_.XEnd = FromQt(X_End->text());
    form_.XLTicks = FromQt(X_LTicks->text());
    form_.XMTicks = FromQt(X_MTicks->text());
    form_.XTitle = FromQt(X_Title->text());
    form_.TickUnit = X_LTicksType->currentIndex();
    form_.DateFormat = Format_cmb->currentIndex();
    Title->Collect(form_);
    form_.Grid = Grid->isChecked();
    form_.Legend = Legend->isChecked();
    form_.ShowSymbols = cbSymbols->isChecked();
    form_.SelectedOnly = cbSelSymbOnly->isChecked();
    form_.Label = CB_Label->currentIndex();
}

bool frmTimeSerieParams::applyForm() { return ApplyOptionDialog(frame_, TimeSeriesApplySteps(form_)); }

void RegisterTimeSerieDialog() { RegisterOptionDialogOf<frmTimeSerieParams>("frmTimeSerieParams"); }

}  // namespace tembrel
