#include "dialogs/ui/frmLLParams.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "chemistry/ParameterDrop.h"
#include "chemistry/ui/ParameterDragDrop.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"
#include "platform/ui/QtText.h"

namespace tembrel {

frmLLParams::frmLLParams(int graphStateID, QWidget* parent)
    : OptionDialogBase("frmLLParams", "Ludwig-Langelier", LLHelpContext, graphStateID, parent) {
    build();
    load();
}

void frmLLParams::build() {
    QWidget *axes = nullptr, *options = nullptr;
    QTabWidget* tabs = makeTabs("Axes", axes, options);

    auto* a = new QGridLayout(axes);
    auto axisFrame = [&](char axis, QLineEdit*& list, QLineEdit*& title, std::string& formList, std::string& formTitle,
                         int row) {
        const QString name(axis);
        auto* box = new QGroupBox(name + " Axis", axes);
        list = OptionBox(box, name + "_Par", 160, AxisParameterWidth);
        title = OptionBox(box, name + "_Title", 160, TitleWidth);
        AcceptParameterDrops(*list, drop_target::ParameterList, [this] { MarkDataChanged(); });
        SetLeaveRule(list, [&formList, &formTitle](const std::string& text, const std::string& old) {
            return LeaveLLList(formList, formTitle, text, old);
        });
        auto* g = new QGridLayout(box);
        g->addWidget(new QLabel("Parameters (separated by commas)", box), 0, 0, 1, 2);
        g->addWidget(list, 1, 0);
        g->addWidget(ParamsButton(box, row), 1, 1);
        g->addWidget(new QLabel("Title", box), 2, 0, 1, 2);
        g->addWidget(title, 3, 0, 1, 2);
        a->addWidget(box, row, 0);
    };
    axisFrame('X', X_Par, X_Title, form_.XPar, form_.XTitle, 0);
    axisFrame('Y', Y_Par, Y_Title, form_.YPar, form_.YTitle, 1);
    QGridLayout* fonts = AxisFontButtons(axes, form_);
    a->addLayout(fonts, 0, 1);

    Options = std::make_unique<OptionsTab>(options, form_, *this,
                                           OptionsTab::Parts{"CB_Label", {"Legend", "cmd_font_Legend"}});
    SetLeaveRule(Options->Symbols.PropPar, [this](const std::string& text, const std::string& old) {
        return LeaveLLPropParameter(form_, text, old);
    });

    finishLayout(tabs, "cmd_ExitLL", cmd_ExitLL);
}

void frmLLParams::initFromDefaults() {
    InitGraphstate(form_, diagramDefaults()[static_cast<std::size_t>(LLDefaultIndex)]);
}

void frmLLParams::getFromGraph() {
    const GraphTables& t = graphTables();
    GetGraphstate(form_, t.GraphStates[graphSlot()], t.XAxes[graphSlot()], t.YAxes[graphSlot()]);
}

void frmLLParams::mirror() {
    X_Par->setText(ToQt(form_.XPar));
    Y_Par->setText(ToQt(form_.YPar));
    X_Title->setText(ToQt(form_.XTitle));
    Y_Title->setText(ToQt(form_.YTitle));
    Options->Show(form_);
}

void frmLLParams::collect() {
    form_.XPar = FromQt(X_Par->text());
    form_.YPar = FromQt(Y_Par->text());
    form_.XTitle = FromQt(X_Title->text());
    form_.YTitle = FromQt(Y_Title->text());
    Options->Collect(form_);
}

bool frmLLParams::applyForm() { return ApplyOptionDialog(frame_, LLApplySteps(form_)); }

void RegisterLLDialog() { RegisterOptionDialogOf<frmLLParams>("frmLLParams"); }

}  // namespace tembrel
