#include "dialogs/ui/frmSchoellerParams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "chemistry/ParameterPickers.h"
#include "diagrams/OptionDefaultsLink.h"
#include "dialogs/ui/ParameterListFrame.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"
#include "platform/ui/QtText.h"

namespace tembrel {

frmSchoellerParams::frmSchoellerParams(int graphStateID, QWidget* parent)
    : OptionDialogBase("frmSchoellerParams", "Schoeller plot...", SchoellerHelpContext, graphStateID, parent) {
    build();
    load();
}

QWidget* frmSchoellerParams::yAxisFrame(QWidget* page) {
    auto* y = new QGroupBox("Y-Axis", page);
    Y_Start = OptionBox(y, "Y_Start");
    Y_End = OptionBox(y, "Y_End");
    Y_LTicks = OptionBox(y, "Y_LTicks");
    Y_MTicks = OptionBox(y, "Y_MTicks");
    Y_Format = new QComboBox(y);
    Y_Format->setObjectName("Y_Format");
    Y_Format->setEditable(true);
    for (const std::string& item : ComboItems(combo::NumberFormats)) Y_Format->addItem(ToQt(item));
    Y_Format->lineEdit()->setMaxLength(FormatWidth);
    Y_Title = OptionBox(y, "Y_Title", 160, TitleWidth);
    Y_Log = new QCheckBox("Logarithmic", y);
    Y_Log->setObjectName("Y_Log");
    Unit_combo = new QComboBox(y);
    Unit_combo->setObjectName("Unit_combo");
    for (const std::string& item : ComboItems(combo::Units)) Unit_combo->addItem(ToQt(item));
    for (QLineEdit* box : {Y_Start, Y_End, Y_LTicks, Y_MTicks}) TypeAuto(box);
    const std::pair<QLineEdit*, AxisBox> rules[] = {{Y_Start, AxisBox::Start},   {Y_End, AxisBox::End},
                                                     {Y_LTicks, AxisBox::LTicks}, {Y_MTicks, AxisBox::MTicks},
                                                     {Y_Format->lineEdit(), AxisBox::Format}};
    for (const auto& [box, which] : rules)
        SetLeaveRule(box, [this, which](const std::string& t, const std::string& old) {
            return LeaveSchoellerBox(form_, which, t, old);
        });
    connect(Unit_combo, &QComboBox::activated, this, [this](int index) {
        collect();
        ChangeSchoellerUnit(form_, index);
        mirror();
        MarkDataChanged();
    });
    connect(Y_Log, &QCheckBox::clicked, this, [this](bool on) {
        collect();
        SetSchoellerLog(form_, on);
        mirror();
        MarkDataChanged();
    });
    auto* g = new QGridLayout(y);
    g->addWidget(new QLabel("Start", y), 0, 0);
    g->addWidget(Y_Start, 0, 1);
    g->addWidget(new QLabel("End", y), 1, 0);
    g->addWidget(Y_End, 1, 1);
    g->addWidget(new QLabel("Labeled ticks every", y), 2, 0);
    g->addWidget(Y_LTicks, 2, 1);
    g->addWidget(new QLabel("Minor ticks", y), 3, 0);
    g->addWidget(Y_MTicks, 3, 1);
    g->addWidget(new QLabel("Format", y), 4, 0);
    g->addWidget(Y_Format, 4, 1);
    g->addWidget(FontButton(y, "cmd_font_TickLabel_0", form_.TickLabelFont), 4, 2);
    g->addWidget(new QLabel("Title", y), 5, 0);
    g->addWidget(Y_Title, 5, 1);
    g->addWidget(FontButton(y, "cmd_font_Title_0", form_.AxisTitleFont), 5, 2);
    g->addWidget(Y_Log, 6, 1);
    g->addWidget(new QLabel("Units", y), 7, 0);
    g->addWidget(Unit_combo, 7, 1);
    return y;
}

void frmSchoellerParams::build() {
    QWidget *axes = nullptr, *options = nullptr;
    QTabWidget* tabs = makeTabs("Axes", axes, options);

    Elements = new ParameterListFrame("X-Axis", {"TB_Param", 0, "LST_Schoeller", "cmd_Add", "cmd_Rem", "cmd_up", "cmd_down"},
                                      form_.Elements, {false, true}, axes);
    Elements->Changed = [this] {
        MarkDataChanged();
        Button(0)->setEnabled(SchoellerApplyEnabled(form_));
        Button(1)->setEnabled(SchoellerApplyEnabled(form_));
    };
    auto* titleFont = new QGridLayout;
    titleFont->addWidget(new QLabel("Axis title font", axes), 0, 0);
    titleFont->addWidget(FontButton(axes, "cmd_font_Title_1", form_.AxisTitleFont), 0, 1);
    auto* a = new QGridLayout(axes);
    a->addWidget(Elements, 0, 0);
    a->addLayout(titleFont, 1, 0);
    a->addWidget(yAxisFrame(axes), 0, 1, 2, 1);

    auto* display = new QGroupBox("Diagram", options);
    Grid = new QCheckBox("&Grid", display);
    Grid->setObjectName("Grid");
    Legend = new QCheckBox("Legend", display);
    Legend->setObjectName("Legend");
    Symbols = new QCheckBox("Symbols", display);
    Symbols->setObjectName("Symbols");
    cbSelSymbOnly = new QCheckBox("Display Selected Records Only", display);
    cbSelSymbOnly->setObjectName("cbSelSymbOnly");
    auto* symbolGroups = new QPushButton("Symbols", display);
    symbolGroups->setObjectName("BT_Symbol");
    connect(symbolGroups, &QPushButton::clicked, this, [this] { ShowSymbolGroups(); });
    auto* d = new QGridLayout(display);
    d->addWidget(Grid, 0, 0);
    d->addWidget(Legend, 1, 0);
    d->addWidget(FontButton(display, "cmd_font_Legend", form_.LegendFont), 1, 1);
    d->addWidget(Symbols, 2, 0);
    d->addWidget(cbSelSymbOnly, 3, 0, 1, 2);
    d->addWidget(symbolGroups, 4, 0);
    Title = std::make_unique<TitleFrame>(options, form_, *this);
    auto* o = new QGridLayout(options);
    o->addWidget(Title->Box, 0, 0);
    o->addWidget(display, 0, 1);
    o->setRowStretch(1, 1);

    finishLayout(tabs, "cmd_Exitschoeller", cmd_Exitschoeller);
}

void frmSchoellerParams::initFromDefaults() {
    InitGraphstate(form_, diagramDefaults()[static_cast<std::size_t>(SchoellerDefaultIndex)]);
}

void frmSchoellerParams::getFromGraph() {
    const GraphTables& t = graphTables();
    GetGraphstate(form_, frame_.GraphStateID, t.GraphStates[graphSlot()], t.XAxes[graphSlot()], t.YAxes[graphSlot()]);
}

void frmSchoellerParams::mirror() {
    Elements->Show();
    Y_Start->setText(ToQt(form_.Y.Start));
    Y_End->setText(ToQt(form_.Y.End));
    Y_LTicks->setText(ToQt(form_.Y.LTicks));
    Y_LTicks->setEnabled(!form_.Y.Log);
    Y_MTicks->setText(ToQt(form_.Y.MTicks));
    Y_Format->setEditText(ToQt(form_.Y.Format));
    Y_Title->setText(ToQt(form_.Y.Title));
    Y_Log->setChecked(form_.Y.Log);
    SelectIndex(Unit_combo, form_.Unit);
    Grid->setChecked(form_.Grid);
    Legend->setChecked(form_.Legend);
    Symbols->setChecked(form_.Symbols);
    cbSelSymbOnly->setChecked(form_.SelectedOnly);
    Title->Show(form_);
    Button(0)->setEnabled(SchoellerApplyEnabled(form_));
    Button(1)->setEnabled(SchoellerApplyEnabled(form_));
}

void frmSchoellerParams::collect() {
    form_.Y.Start = FromQt(Y_Start->text());
    form_.Y.End = FromQt(Y_End->text());
    form_.Y.LTicks = FromQt(Y_LTicks->text());
    form_.Y.MTicks = FromQt(Y_MTicks->text());
    form_.Y.Format = FromQt(Y_Format->currentText());
    form_.Y.Title = FromQt(Y_Title->text());
    form_.Y.Log = Y_Log->isChecked();
    form_.Unit = Unit_combo->currentIndex();
    form_.Grid = Grid->isChecked();
    form_.Legend = Legend->isChecked();
    form_.Symbols = Symbols->isChecked();
    form_.SelectedOnly = cbSelSymbOnly->isChecked();
    Title->Collect(form_);
}

bool frmSchoellerParams::applyForm() { return ApplyOptionDialog(frame_, SchoellerApplySteps(form_, frame_)); }

bool frmSchoellerParams::storeDefault() { return OptionDefaults().SetSchoellerDefault(frame_); }

void RegisterSchoellerDialog() {
    RegisterOptionDialog("frmSchoellerParams", [](int graphStateID, QWidget* parent) -> OptionDialogBase* {
        return new frmSchoellerParams(graphStateID, parent);
    });
}

}  // namespace tembrel
