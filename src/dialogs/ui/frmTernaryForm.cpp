#include "dialogs/ui/frmTernaryForm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "chemistry/ParameterPickers.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"
#include "platform/ui/QtText.h"

namespace tembrel {

frmTernaryForm::frmTernaryForm(int graphStateID, QWidget* parent)
    : OptionDialogBase("frmTernaryForm", "Ternary plot parameters...", TernaryHelpContext, graphStateID, parent) {
    disablesToolbar_ = false;
    build();
    load();
}

void frmTernaryForm::build() {
    QWidget *parameters = nullptr, *options = nullptr;
    QTabWidget* tabs = makeTabs("Parameters", parameters, options);

    auto* corners = new QGroupBox("Parameters", parameters);
    auto* g = new QGridLayout(corners);
    g->addWidget(new QLabel("Multiply by:", corners), 0, 1);
    const char* places[] = {"Lower left", "Lower right", "Top"};
    for (std::size_t i = 0; i < 3; ++i) {
        Ion[i] = OptionBox(corners, QString("Ion_%1").arg(i + 1), 80);
        Ion_act[i] = OptionBox(corners, QString("Ion_act_%1").arg(i + 1));
        AcceptOneParameterDrop(*Ion[i], [this] { MarkDataChanged(); });
        SetLeaveRule(Ion[i], [](const std::string& t, const std::string& old) { return LeaveCornerBox(t, old); });
        SetLeaveRule(Ion_act[i],
                     [](const std::string& t, const std::string& old) { return LeaveTernaryFactorBox(t, old); });
        g->addWidget(Ion[i], static_cast<int>(i) + 1, 0);
        g->addWidget(Ion_act[i], static_cast<int>(i) + 1, 1);
        g->addWidget(new QLabel(places[i], corners), static_cast<int>(i) + 1, 2);
    }
    g->addWidget(ParamsButton(corners, 0), 4, 0);
    auto* unit = new QGroupBox("Unit", parameters);
    Unit_combo = new QComboBox(unit);
    Unit_combo->setObjectName("Unit_combo");
    for (const std::string& item : ComboItems(combo::Units)) Unit_combo->addItem(ToQt(item));
    connect(Unit_combo, &QComboBox::activated, this, [this] { MarkDataChanged(); });
    (new QGridLayout(unit))->addWidget(Unit_combo, 0, 0);
    auto* p = new QGridLayout(parameters);
    p->addWidget(corners, 0, 0);
    p->addWidget(unit, 1, 0);
    p->setRowStretch(2, 1);

    Options = std::make_unique<OptionsTab>(
        options, form_, *this,
        OptionsTab::Parts{"cbo_Label", {"CB_Legend", "cmd_font_legend"}, &form_.LabelTicks, false});

    finishLayout(tabs, "cmd_ExitTernary", cmd_ExitTernary);
}

void frmTernaryForm::initFromDefaults() {
    InitGraphstate(form_, diagramDefaults()[static_cast<std::size_t>(TernaryDefaultIndex)]);
}

void frmTernaryForm::getFromGraph() {
    const GraphTables& t = graphTables();
    GetGraphstate(form_, t.GraphStates[graphSlot()], t.XAxes[graphSlot()], t.IonSets[graphSlot()]);
}

void frmTernaryForm::mirror() {
    for (std::size_t i = 0; i < 3; ++i) {
        Ion[i]->setText(ToQt(form_.Ion[i]));
        Ion_act[i]->setText(ToQt(form_.IonFact[i]));
    }
    SelectIndex(Unit_combo, form_.Unit);
    Options->Show(form_);
}

void frmTernaryForm::collect() {
    for (std::size_t i = 0; i < 3; ++i) {
        form_.Ion[i] = FromQt(Ion[i]->text());
        form_.IonFact[i] = FromQt(Ion_act[i]->text());
    }
    form_.Unit = Unit_combo->currentIndex();
    Options->Collect(form_);
}

bool frmTernaryForm::applyForm() { return ApplyOptionDialog(frame_, TernaryApplySteps(form_)); }

void RegisterTernaryDialog() { RegisterOptionDialogOf<frmTernaryForm>("frmTernaryForm"); }

}  // namespace tembrel
