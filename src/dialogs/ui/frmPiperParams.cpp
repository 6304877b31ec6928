#include "dialogs/ui/frmPiperParams.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "chemistry/ParameterDrop.h"
#include "chemistry/ui/ParameterDragDrop.h"
#include "database/ProgramMode.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"
#include "platform/ui/QtText.h"

namespace tembrel {

frmPiperParams::frmPiperParams(TriangleKind kind, int graphStateID, QWidget* parent)
    : OptionDialogBase("frmPiperParams", TriangleCaption(kind), TriangleHelpContext(kind), graphStateID, parent),
      kind_(kind) {
    build();
    load();
}

void frmPiperParams::build() {
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName("SSTab1");
    auto* parameters = new QWidget;
    auto* options = new QWidget;
    tabs->addTab(parameters, "Parameters");
    tabs->addTab(options, "Options");

    auto ionFrame = [&](const char* title, const char* name, const char* factName, std::array<QLineEdit*, 3>& ions,
                        std::array<QLineEdit*, 3>& factors, int pButton) {
        auto* frame = new QGroupBox(title, parameters);
        auto* grid = new QGridLayout(frame);
        grid->addWidget(new QLabel("Multiply by:", frame), 0, 1);
        for (std::size_t i = 0; i < 3; ++i) {
            ions[i] = OptionBox(frame, QString("%1_%2").arg(name).arg(i + 1), 80);
            factors[i] = OptionBox(frame, QString("%1_%2").arg(factName).arg(i + 1));
            grid->addWidget(ions[i], static_cast<int>(i) + 1, 0);
            grid->addWidget(factors[i], static_cast<int>(i) + 1, 1);
            AcceptParameterDrops(*ions[i], drop_target::OneParameter, [this] { MarkDataChanged(); });
            SetLeaveRule(ions[i], [](const std::string& t, const std::string& old) { return LeaveParameterBox(t, old); });
            SetLeaveRule(factors[i], [](const std::string& t, const std::string& old) { return LeaveFactorBox(t, old); });
        }
        grid->addWidget(ParamsButton(frame, pButton), 4, 0);
        grid->setRowStretch(5, 1);
        return frame;
    };
    auto* ionRow = new QHBoxLayout(parameters);
    ionRow->addWidget(ionFrame("Cations", "Cation", "Cat_Fact", Cation, Cat_Fact, 0));
    ionRow->addWidget(ionFrame("Anions", "Anion", "An_Fact", Anion, An_Fact, 1));

    symbols_ = std::make_unique<SymbolFrame>(options, "cb_Label", form_, *this);
    title_ = std::make_unique<TitleFrame>(options, form_, *this);
    Legend = new QCheckBox("Legend", options);
    Grid = new QCheckBox("&Grid", options);
    cb_labelTicks = new QCheckBox("Labeled Ticks", options);
    Legend->setObjectName("Legend");
    Grid->setObjectName("Grid");
    cb_labelTicks->setObjectName("cb_labelTicks");
    cmd_font_TickLabel = FontButton(options, "cmd_font_TickLabel", form_.TickLabelFont);
    cmd_font_legend = FontButton(options, "cmd_font_legend", form_.LegendFont);
    cmd_font_AxTitle = FontButton(options, "cmd_font_AxTitle", form_.AxisTitleFont);
    connect(cb_labelTicks, &QCheckBox::clicked, this, [this](bool on) { cmd_font_TickLabel->setEnabled(on); });

    auto* look = new QGroupBox("Diagram", options);
    auto* l = new QGridLayout(look);
    l->addWidget(Legend, 0, 0);
    l->addWidget(cmd_font_legend, 0, 1);
    l->addWidget(Grid, 1, 0);
    l->addWidget(cb_labelTicks, 2, 0);
    l->addWidget(cmd_font_TickLabel, 2, 1);
    l->addWidget(new QLabel("Axis titles", look), 3, 0);
    l->addWidget(cmd_font_AxTitle, 3, 1);

    auto* optionGrid = new QGridLayout(options);
    optionGrid->addWidget(symbols_->Box, 0, 0);
    optionGrid->addWidget(look, 0, 1);
    optionGrid->addWidget(title_->Box, 1, 0, 1, 2);

    finishLayout(tabs, "cmd_ExitPiperDurov");
    for (int i = 0; i < 5; ++i) cmd_ExitPiperDurov[static_cast<std::size_t>(i)] = Button(i);
}

void frmPiperParams::initFromDefaults() {
    InitGraphstate(form_, diagramDefaults()[static_cast<std::size_t>(TriangleDefaultIndex(kind_))]);
}

void frmPiperParams::getFromGraph() {
    const auto id = static_cast<std::size_t>(frame_.GraphStateID);
    const GraphTables& t = graphTables();
    GetGraphstate(form_, t.GraphStates[id], t.XAxes[id], t.IonSets[id]);
}

void frmPiperParams::mirror() {
    for (std::size_t i = 0; i < 3; ++i) {
        Cation[i]->setText(ToQt(form_.Cation[i]));
        Cat_Fact[i]->setText(ToQt(form_.CatFact[i]));
        Anion[i]->setText(ToQt(form_.Anion[i]));
        An_Fact[i]->setText(ToQt(form_.AnFact[i]));
    }
    symbols_->Show(form_);
    title_->Show(form_);
    Legend->setChecked(form_.Legend);
    Grid->setChecked(form_.Grid);
    cb_labelTicks->setChecked(form_.LabelTicks);
    cmd_font_TickLabel->setEnabled(form_.TickLabelFontEnabled());
}

void frmPiperParams::collect() {
    for (std::size_t i = 0; i < 3; ++i) {
        form_.Cation[i] = FromQt(Cation[i]->text());
        form_.CatFact[i] = FromQt(Cat_Fact[i]->text());
        form_.Anion[i] = FromQt(Anion[i]->text());
        form_.AnFact[i] = FromQt(An_Fact[i]->text());
    }
    symbols_->Collect(form_);
    title_->Collect(form_);
    form_.Legend = Legend->isChecked();
    form_.Grid = Grid->isChecked();
    form_.LabelTicks = cb_labelTicks->isChecked();
}

bool frmPiperParams::applyForm() { return ApplyOptionDialog(frame_, PiperApplySteps(form_, kind_)); }

void RegisterPiperDialog() {
    RegisterOptionDialog("frmPiperParams", [](int graphStateID, QWidget* parent) -> OptionDialogBase* {
        TriangleKind kind = GraphMode() == "DUROVNEW" ? TriangleKind::Durov : TriangleKind::Piper;
        const GraphTables& t = graphTables();
        if (graphStateID > 0 && graphStateID <= t.SlotCount() &&
            t.GraphStates[static_cast<std::size_t>(graphStateID)].DiagramType == "DUROV")
            kind = TriangleKind::Durov;
        return new frmPiperParams(kind, graphStateID, parent);
    });
}

}  // namespace tembrel
