#include "dialogs/ui/frmScatterParams.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "chemistry/ParameterPickers.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"
#include "platform/ui/QtText.h"

namespace tembrel {

frmScatterParams::frmScatterParams(int graphStateID, QWidget* parent)
    : OptionDialogBase("frmScatterParams", "Scatter Plot", ScatterHelpContext, graphStateID, parent) {
    build();
    load();
}

void frmScatterParams::build() {
    QWidget *axes = nullptr, *options = nullptr;
    QTabWidget* tabs = makeTabs("Axes", axes, options);

    XAxis = std::make_unique<AxisFrame>(axes, 'X', form_.X, *this, 0, true);
    YAxis = std::make_unique<AxisFrame>(axes, 'Y', form_.Y, *this, 1, false);
    auto* unit = new QGroupBox("Unit", axes);
    Unit_Combo = new QComboBox(unit);
    Unit_Combo->setObjectName("Unit_Combo");
    for (const std::string& item : ComboItems(combo::Units)) Unit_Combo->addItem(ToQt(item));
    connect(Unit_Combo, &QComboBox::activated, this, [this](int index) {
        if (index == form_.Unit) return;
        collect();
        ChangeUnit(form_, index);
        mirror();
        MarkDataChanged();
    });
    auto* fonts = new QHBoxLayout;
    fonts->addWidget(new QLabel("Tick labels", axes));
    fonts->addWidget(FontButton(axes, "cmd_font_TickLabel_0", form_.TickLabelFont));
    fonts->addWidget(new QLabel("Axis titles", axes));
    fonts->addWidget(FontButton(axes, "cmd_font_AxTitle_0", form_.AxisTitleFont));
    (new QVBoxLayout(unit))->addWidget(Unit_Combo);
    auto* a = new QGridLayout(axes);
    a->addWidget(XAxis->Box, 0, 0);
    a->addWidget(YAxis->Box, 0, 1);
    a->addWidget(unit, 1, 0);
    a->addLayout(fonts, 1, 1);

    Lines = new QPushButton("Lines", options);
    Lines->setObjectName("BT_Symbol_1");
    connect(Lines, &QPushButton::clicked, this, [this] { ShowLines(); });
    Options = std::make_unique<OptionsTab>(options, form_, *this,
                                           OptionsTab::Parts{"CB_Label", {"Legend", "cmd_font_Legend"}}, Lines);

    finishLayout(tabs, "cmd_Exitscatter", cmd_Exitscatter);
}

void frmScatterParams::initFromDefaults() {
    InitGraphstate(form_, diagramDefaults()[static_cast<std::size_t>(ScatterDefaultIndex)]);
}

void frmScatterParams::getFromGraph() {
    const GraphTables& t = graphTables();
    GetGraphstate(form_, t.GraphStates[graphSlot()], t.XAxes[graphSlot()], t.YAxes[graphSlot()]);
}

void frmScatterParams::mirror() {
    XAxis->Show();
    YAxis->Show();
    SelectIndex(Unit_Combo, form_.Unit);
    Options->Show(form_);
    Lines->setEnabled(LinesEnabled(frame_));
}

void frmScatterParams::collect() {
    XAxis->Collect();
    YAxis->Collect();
    form_.Unit = Unit_Combo->currentIndex();
    Options->Collect(form_);
}

bool frmScatterParams::applyForm() { return ApplyOptionDialog(frame_, ScatterApplySteps(form_)); }

void RegisterScatterDialog() { RegisterOptionDialogOf<frmScatterParams>("frmScatterParams"); }

}  // namespace tembrel
