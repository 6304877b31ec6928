#include "dialogs/ui/frmPiperParams.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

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
    QWidget *parameters = nullptr, *options = nullptr;
    QTabWidget* tabs = makeTabs("Parameters", parameters, options);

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
            AcceptOneParameterDrop(*ions[i], [this] { MarkDataChanged(); });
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

    Options = std::make_unique<OptionsTab>(
        options, form_, *this,
        OptionsTab::Parts{"cb_Label", {"Legend", "cmd_font_legend"}, &form_.LabelTicks, true});
    cb_labelTicks = Options->Display.cb_labelTicks;
    cmd_font_TickLabel = Options->Display.cmd_font_TickLabel;

    finishLayout(tabs, "cmd_ExitPiperDurov", cmd_ExitPiperDurov);
}

void frmPiperParams::initFromDefaults() {
    InitGraphstate(form_, diagramDefaults()[static_cast<std::size_t>(TriangleDefaultIndex(kind_))]);
}

void frmPiperParams::getFromGraph() {
    const GraphTables& t = graphTables();
    GetGraphstate(form_, t.GraphStates[graphSlot()], t.XAxes[graphSlot()], t.IonSets[graphSlot()]);
}

void frmPiperParams::mirror() {
    for (std::size_t i = 0; i < 3; ++i) {
        Cation[i]->setText(ToQt(form_.Cation[i]));
        Cat_Fact[i]->setText(ToQt(form_.CatFact[i]));
        Anion[i]->setText(ToQt(form_.Anion[i]));
        An_Fact[i]->setText(ToQt(form_.AnFact[i]));
    }
    Options->Show(form_);
}

void frmPiperParams::collect() {
    for (std::size_t i = 0; i < 3; ++i) {
        form_.Cation[i] = FromQt(Cation[i]->text());
        form_.CatFact[i] = FromQt(Cat_Fact[i]->text());
        form_.Anion[i] = FromQt(Anion[i]->text());
        form_.AnFact[i] = FromQt(An_Fact[i]->text());
    }
    Options->Collect(form_);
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
