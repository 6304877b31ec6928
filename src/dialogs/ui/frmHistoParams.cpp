#include "dialogs/ui/frmHistoParams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "chemistry/ParameterPickers.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"
#include "platform/UserInterface.h"
#include "platform/ui/QtText.h"
#include "platform/ui/VbColor.h"

namespace tembrel {

frmHistoParams::frmHistoParams(int graphStateID, QWidget* parent)
    : OptionDialogBase("frmHistoParams", "Histogram Parameters...", HistoHelpContext, graphStateID, parent) {
    build();
    load();
}

QWidget* frmHistoParams::buildAxes(QWidget* page) {
    auto* parameter = new QGroupBox("Parameter", page);
    Histo_Par = OptionBox(parameter, "Histo_Par", 100, AxisParameterWidth);
    SetLeaveRule(Histo_Par, [this](const std::string& t, const std::string& old) {
        return LeaveHistoParameter(form_, t, old);
    });
    AcceptOneParameterDrop(*Histo_Par, [this] {
        collect();
        resetAxes();
        MarkDataChanged();
    });
    Unit_Combo = new QComboBox(parameter);
    Unit_Combo->setObjectName("Unit_Combo");
    for (const std::string& item : ComboItems(combo::Units)) Unit_Combo->addItem(ToQt(item));
    Classes = OptionBox(parameter, "Classes", 50);
    SetLeaveRule(Classes, [](const std::string& t, const std::string& old) { return LeaveClassesBox(t, old); });
    auto* p = new QGridLayout(parameter);
    p->addWidget(Histo_Par, 0, 0);
    p->addWidget(ParamsButton(parameter, 0), 0, 1);
    p->addWidget(new QLabel("Unit", parameter), 0, 2);
    p->addWidget(Unit_Combo, 0, 3);
    p->addWidget(new QLabel("Number of classes", parameter), 1, 0, 1, 2);
    p->addWidget(Classes, 1, 2);
    return parameter;
}

void frmHistoParams::build() {
    QWidget *axes = nullptr, *options = nullptr;
    QTabWidget* tabs = makeTabs("Axes", axes, options);

    QWidget* parameter = buildAxes(axes);
    AxisFrameParts parts;
    parts.Log = false;
    parts.Rules = HistoAxisRules;
    XAxis = std::make_unique<AxisFrame>(axes, 'X', form_.X, *this, parts);
    YAxis = std::make_unique<AxisFrame>(axes, 'Y', form_.Y, *this, parts);
    auto* frequency = new QGroupBox("Frequency", axes);
    auto* f = new QVBoxLayout(frequency);
    const char* captions[] = {"Number of hits", "Percents"};
    for (std::size_t i = 0; i < 2; ++i) {
        Frequency[i] = new QRadioButton(captions[i], frequency);
        Frequency[i]->setObjectName(QString("Frequency_%1").arg(i + 1));
        const auto counted = static_cast<tembrel::Frequency>(i + 1);
        connect(Frequency[i], &QRadioButton::clicked, this, [this, counted] {
            collect();
            ChooseFrequency(form_, counted);
            mirror();
        });
        f->addWidget(Frequency[i]);
    }
    QGridLayout* fonts = AxisFontButtons(axes, form_);
    auto* a = new QGridLayout(axes);
    a->addWidget(parameter, 0, 0, 1, 2);
    a->addWidget(XAxis->Box, 1, 0);
    a->addWidget(YAxis->Box, 1, 1);
    a->addWidget(frequency, 2, 1);
    a->addLayout(fonts, 2, 0);

    Title = std::make_unique<TitleFrame>(options, form_, *this);
    Grid = new QCheckBox("&Grid", options);
    Grid->setObjectName("Grid");
    auto* fill = new QGroupBox("Fill Color", options);
    shpColor = new QFrame(fill);
    shpColor->setObjectName("shpColor");
    shpColor->setFixedSize(40, 20);
    shpColor->setFrameShape(QFrame::Box);
    shpColor->setAutoFillBackground(true);
    cmdColor = new QPushButton("...", fill);
    cmdColor->setObjectName("cmdColor");
    cmdColor->setFixedWidth(32);
    connect(cmdColor, &QPushButton::clicked, this, [this] { ChooseColor(); });
    auto* c = new QHBoxLayout(fill);
    c->addWidget(shpColor);
    c->addWidget(cmdColor);
    c->addStretch();
    auto* o = new QGridLayout(options);
    o->addWidget(Title->Box, 0, 0);
    o->addWidget(Grid, 1, 0);
    o->addWidget(fill, 2, 0);
    o->setRowStretch(3, 1);

    finishLayout(tabs, "cmd_ExitHisto", cmd_ExitHisto);
}

void frmHistoParams::ChooseColor() {
    collect();
    if (const std::optional<std::uint32_t> chosen = ui().ColorDialog(static_cast<std::uint32_t>(form_.FillColor)))
        form_.FillColor = static_cast<std::int32_t>(*chosen);
    mirror();
}

bool frmHistoParams::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the unit list resets the axes before it moves on; a unit chosen with the mouse
    // does not.
    if (watched == Unit_Combo && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            collect();
            resetAxes();
        }
    }
    return OptionDialogBase::eventFilter(watched, event);
}

void frmHistoParams::resetAxes() {
    ResetHistoAxes(form_);
    mirror();
}

void frmHistoParams::initFromDefaults() {
    InitGraphstate(form_, diagramDefaults()[static_cast<std::size_t>(HistoDefaultIndex)]);
}

void frmHistoParams::getFromGraph() {
    const GraphTables& t = graphTables();
    GetGraphstate(form_, t.GraphStates[graphSlot()], t.XAxes[graphSlot()], t.YAxes[graphSlot()],
                  t.HistogramClassCount());
}

void frmHistoParams::mirror() {
    Histo_Par->setText(ToQt(form_.Par));
    SelectIndex(Unit_Combo, form_.Unit);
    XAxis->Show();
    YAxis->Show();
    Classes->setText(ToQt(form_.Classes));
    Frequency[form_.Counted == tembrel::Frequency::Percent ? 1 : 0]->setChecked(true);
    Title->Show(form_);
    Grid->setChecked(form_.Grid);
    QPalette palette = shpColor->palette();
    palette.setColor(QPalette::Window, FromVbColor(static_cast<std::uint32_t>(form_.FillColor)));
    shpColor->setPalette(palette);
}

void frmHistoParams::collect() {
    form_.Par = FromQt(Histo_Par->text());
    form_.Unit = Unit_Combo->currentIndex();
    XAxis->Collect();
    YAxis->Collect();
    form_.Classes = FromQt(Classes->text());
    form_.Counted = Frequency[1]->isChecked() ? tembrel::Frequency::Percent : tembrel::Frequency::Counts;
    Title->Collect(form_);
    form_.Grid = Grid->isChecked();
}

bool frmHistoParams::applyForm() { return ApplyOptionDialog(frame_, HistoApplySteps(form_)); }

void RegisterHistoDialog() { RegisterOptionDialogOf<frmHistoParams>("frmHistoParams"); }

}  // namespace tembrel
