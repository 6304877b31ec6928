#include "dialogs/ui/frmThermometerParams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterPickers.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"
#include "platform/ui/QtText.h"

namespace tembrel {

frmThermometerParams::frmThermometerParams(int graphStateID, QWidget* parent)
    : OptionDialogBase("frmThermometerParams", "Geothermometers", ThermometerHelpContext, graphStateID, parent) {
    enterMovesFocus_ = false;
    okFocusesGraph_ = false;
    form_.List = ThermometerList(Chemistry().Thermometers);
    build();
    load();
}

QWidget* frmThermometerParams::buildPlotType(QWidget* page) {
    auto* types = new QGroupBox("Plot type", page);
    auto* t = new QVBoxLayout(types);
    const char* captions[] = {"Log(K)-1000/T", "K-Mg-Na Triangle"};
    for (std::size_t i = 0; i < 2; ++i) {
        OB_Type[i] = new QRadioButton(captions[i], types);
        OB_Type[i]->setObjectName(QString("OB_Type_%1").arg(i + 1));
        const auto type = static_cast<ThermometerPlot>(i + 1);
        connect(OB_Type[i], &QRadioButton::clicked, this, [this, type] {
            collect();
            ChoosePlotType(form_, type);
            MarkDataChanged();
            mirror();
        });
        t->addWidget(OB_Type[i]);
        Fr_Geotherm[i] = new QGroupBox(captions[i], page);
        Fr_Geotherm[i]->setObjectName(QString("Fr_Geotherm_%1").arg(i + 1));
    }
    t->addStretch();

    lstThermometers = new QListWidget(Fr_Geotherm[0]);
    lstThermometers->setObjectName("lstThermometers");
    lstThermometers->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    for (const std::string& name : form_.List) lstThermometers->addItem(ToQt(name));
    lstThermometers->setMinimumWidth(120);
    connect(lstThermometers, &QListWidget::currentRowChanged, this, [this](int row) {
        if (showing_) return;
        collect();
        ChooseThermometer(form_, row);
        MarkDataChanged();
        mirror();
    });
    AxisFrameParts parts;
    parts.Log = false;
    parts.Rules = ThermometerAxisRules;
    XAxis = std::make_unique<AxisFrame>(Fr_Geotherm[0], 'X', form_.X, *this, parts);
    YAxis = std::make_unique<AxisFrame>(Fr_Geotherm[0], 'Y', form_.Y, *this, parts);
    for (const AxisFrame* axis : {XAxis.get(), YAxis.get()})
        for (QLineEdit* box : {axis->Start, axis->End, axis->LTicks}) TypeAuto(box);
    QGridLayout* fonts = AxisFontButtons(Fr_Geotherm[0], form_);
    auto* list = new QVBoxLayout;
    list->addWidget(new QLabel("Thermometer List", Fr_Geotherm[0]));
    list->addWidget(lstThermometers);
    auto* log = new QGridLayout(Fr_Geotherm[0]);
    log->addLayout(list, 0, 0, 2, 1);
    log->addWidget(XAxis->Box, 0, 1);
    log->addWidget(YAxis->Box, 0, 2);
    log->addLayout(fonts, 1, 1);

    auto* triangle = new QGridLayout(Fr_Geotherm[1]);
    const char* corners[] = {"K/", "Na/"};
    for (std::size_t i = 0; i < 2; ++i) {
        Ion_act[i] = OptionBox(Fr_Geotherm[1], QString("Ion_act_%1").arg(i == 0 ? 1 : 3));
        SetLeaveRule(Ion_act[i], [](const std::string& t, const std::string& old) { return LeaveDivisorBox(t, old); });
        triangle->addWidget(new QLabel(corners[i], Fr_Geotherm[1]), static_cast<int>(i), 0);
        triangle->addWidget(Ion_act[i], static_cast<int>(i), 1);
    }
    triangle->addWidget(new QLabel("SQR(Mg)", Fr_Geotherm[1]), 2, 0, 1, 2);
    triangle->addWidget(FontButton(Fr_Geotherm[1], "cmd_font_TickLabel_2", form_.TickLabelFont), 3, 1);
    triangle->addWidget(new QLabel("Tick labels", Fr_Geotherm[1]), 3, 0);
    triangle->setRowStretch(4, 1);
    triangle->setColumnStretch(2, 1);

    auto* page_ = new QWidget(page);
    auto* p = new QGridLayout(page_);
    p->setContentsMargins(0, 0, 0, 0);
    p->addWidget(types, 0, 0);
    p->addWidget(Fr_Geotherm[0], 0, 1);
    p->addWidget(Fr_Geotherm[1], 0, 1);
    p->setColumnStretch(1, 1);
    return page_;
}

QWidget* frmThermometerParams::buildOptions(QWidget* page) {
    auto* display = new QGroupBox("Display", page);
    CB_Label = new QComboBox(display);
    CB_Label->setObjectName("CB_Label");
    for (const std::string& item : ComboItems(combo::HeaderParameters)) CB_Label->addItem(ToQt(item));
    Legend = new QCheckBox("Legend", display);
    Legend->setObjectName("Legend");
    Grid = new QCheckBox("&Grid", display);
    Grid->setObjectName("Grid");
    cbSelSymbOnly = new QCheckBox("Display Selected Records Only", display);
    cbSelSymbOnly->setObjectName("cbSelSymbOnly");
    const char* buttons[] = {"&Symbols", "&Lines"};
    for (std::size_t i = 0; i < 2; ++i) {
        BT_Symbol[i] = new QPushButton(buttons[i], display);
        BT_Symbol[i]->setObjectName(QString("BT_Symbol_%1").arg(i));
    }
    connect(BT_Symbol[0], &QPushButton::clicked, this, [this] { ShowSymbolGroups(); });
    connect(BT_Symbol[1], &QPushButton::clicked, this, [this] { ShowLines(); });
    auto* d = new QGridLayout(display);
    d->addWidget(new QLabel("Label:", display), 0, 0);
    d->addWidget(CB_Label, 0, 1);
    d->addWidget(FontButton(display, "cmd_font_Label", form_.LabelFont), 0, 2);
    d->addWidget(Legend, 1, 0);
    d->addWidget(FontButton(display, "cmd_font_Legend", form_.LegendFont), 1, 2);
    d->addWidget(Grid, 2, 0);
    d->addWidget(cbSelSymbOnly, 3, 0, 1, 3);
    d->addWidget(BT_Symbol[0], 4, 0);
    d->addWidget(BT_Symbol[1], 4, 1);
    return display;
}

void frmThermometerParams::build() {
    QWidget *plot = nullptr, *options = nullptr;
    QTabWidget* tabs = makeTabs("Plot Type", plot, options);
    (new QVBoxLayout(plot))->addWidget(buildPlotType(plot));
    Title = std::make_unique<TitleFrame>(options, form_, *this);
    auto* o = new QGridLayout(options);
    o->addWidget(buildOptions(options), 0, 0);
    o->addWidget(Title->Box, 1, 0);
    o->setRowStretch(2, 1);
    finishLayout(tabs, "cmd_ExitThermometer", cmd_ExitThermometer);
}

void frmThermometerParams::initFromDefaults() {
    InitGraphstate(form_, diagramDefaults()[static_cast<std::size_t>(ThermometerDefaultIndex)]);
}

void frmThermometerParams::getFromGraph() {
    const GraphTables& t = graphTables();
    GetGraphstate(form_, t.GraphStates[graphSlot()], t.XAxes[graphSlot()], t.YAxes[graphSlot()],
                  t.IonSets[graphSlot()]);
}

void frmThermometerParams::mirror() {
    showing_ = true;
    const std::size_t type = form_.PlotType == ThermometerPlot::Triangle ? 1 : 0;
    OB_Type[type]->setChecked(true);
    Fr_Geotherm[type]->setVisible(true);
    Fr_Geotherm[1 - type]->setVisible(false);
    lstThermometers->setCurrentRow(form_.Selected);
    XAxis->Show();
    YAxis->Show();
    for (std::size_t i = 0; i < 2; ++i) Ion_act[i]->setText(ToQt(form_.Divisor[i]));
    SelectIndex(CB_Label, form_.Label);
    Legend->setChecked(form_.Legend);
    Grid->setChecked(form_.Grid);
    cbSelSymbOnly->setChecked(form_.SelectedOnly);
    Title->Show(form_);
    BT_Symbol[1]->setEnabled(LinesEnabled(frame_));
    // A log plot waits for the user's choice of a thermometer.
    for (int button : {0, 1}) Button(button)->setEnabled(ThermometerApplyEnabled(form_));
    showing_ = false;
}

void frmThermometerParams::collect() {
    form_.PlotType = OB_Type[1]->isChecked() ? ThermometerPlot::Triangle : ThermometerPlot::Log;
    form_.Selected = lstThermometers->currentRow();
    XAxis->Collect();
    YAxis->Collect();
    for (std::size_t i = 0; i < 2; ++i) form_.Divisor[i] = FromQt(Ion_act[i]->text());
    form_.Label = CB_Label->currentIndex();
    form_.Legend = Legend->isChecked();
    form_.Grid = Grid->isChecked();
    form_.SelectedOnly = cbSelSymbOnly->isChecked();
    Title->Collect(form_);
}

bool frmThermometerParams::applyForm() { return ApplyOptionDialog(frame_, ThermometerApplySteps(form_, frame_)); }

void RegisterThermometerDialog() { RegisterOptionDialogOf<frmThermometerParams>("frmThermometerParams"); }

}  // namespace tembrel
