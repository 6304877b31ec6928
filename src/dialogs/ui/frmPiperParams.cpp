#include "dialogs/ui/frmPiperParams.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "chemistry/ParameterPickers.h"
#include "chemistry/ui/ParameterDragDrop.h"
#include "chemistry/ui/frmParamList.h"
#include "database/ProgramMode.h"
#include "graph/DiagramDefaults.h"
#include "graph/GraphTables.h"
#include "graph/GraphWindows.h"
#include "chemistry/ParameterDrop.h"
#include "graph/OptionDialogs.h"
#include "platform/UserInterface.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TopmostWindow.h"
#include "platform/ui/WindowCentering.h"
#include "shell/MenuDispatch.h"
#include "shell/Toolbar.h"
#include "shell/ui/FontProcedures.h"
#include "shell/ui/HelpWindow.h"
#include "workspace/OptionDialogDefaults.h"

namespace tembrel {

namespace {

QLineEdit* Box(QWidget* parent, const char* name, int width = 60) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMinimumWidth(width);
    return box;
}

QPushButton* FontButton(QWidget* parent, const char* name, GraphFont& font) {
    auto* button = new QPushButton("A", parent);
    button->setObjectName(name);
    button->setFixedWidth(28);
    QObject::connect(button, &QPushButton::clicked, button, [&font] { ChooseFontRecord(font); });
    return button;
}

}  // namespace

frmPiperParams::frmPiperParams(TriangleKind kind, int graphStateID, QWidget* parent)
    : QDialog(parent, TopmostWindowFlags(Qt::Dialog)),
      kind_(kind),
      frame_(graphStateID == 0 ? OptionDialogFrame::ForNewGraph() : OptionDialogFrame::ForGraph(graphStateID)) {
    setObjectName("frmPiperParams");
    setWindowTitle(ToQt(TriangleCaption(kind)));
    SetHelpContextID(*this, TriangleHelpContext(kind));
    build();
    if (frame_.IsNewGraph) {
        InitGraphstate(form_, diagramDefaults()[static_cast<std::size_t>(TriangleDefaultIndex(kind))]);
    } else {
        const auto id = static_cast<std::size_t>(graphStateID);
        const GraphTables& t = graphTables();
        GetGraphstate(form_, t.GraphStates[id], t.XAxes[id], t.IonSets[id]);
    }
    mirror();
    EnableGallery(false);
    if (parent) CenterMDIForm(*parent, *this);
}

frmPiperParams::~frmPiperParams() { EnableGallery(true); }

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
        for (int i = 0; i < 3; ++i) {
            ions[static_cast<std::size_t>(i)] = Box(frame, name, 80);
            ions[static_cast<std::size_t>(i)]->setObjectName(QString("%1_%2").arg(name).arg(i + 1));
            factors[static_cast<std::size_t>(i)] = Box(frame, factName);
            factors[static_cast<std::size_t>(i)]->setObjectName(QString("%1_%2").arg(factName).arg(i + 1));
            grid->addWidget(ions[static_cast<std::size_t>(i)], i + 1, 0);
            grid->addWidget(factors[static_cast<std::size_t>(i)], i + 1, 1);
            QLineEdit* ion = ions[static_cast<std::size_t>(i)];
            AcceptParameterDrops(*ion, drop_target::OneParameter, [this] { frame_.DataChanged = true; });
        }
        auto* p = new QPushButton("P", frame);
        p->setObjectName(QString("CMD_Params_%1").arg(pButton));
        p->setFixedWidth(28);
        connect(p, &QPushButton::clicked, this, [] { ShowfrmParamList(1); });
        grid->addWidget(p, 4, 0);
        grid->setRowStretch(5, 1);
        return frame;
    };
    auto* ionRow = new QHBoxLayout(parameters);
    ionRow->addWidget(ionFrame("Cations", "Cation", "Cat_Fact", Cation, Cat_Fact, 0));
    ionRow->addWidget(ionFrame("Anions", "Anion", "An_Fact", Anion, An_Fact, 1));

    cb_Label = new QComboBox(options);
    cb_Label->setObjectName("cb_Label");
    for (const std::string& item : ComboItems(2)) cb_Label->addItem(ToQt(item));
    PropPar = Box(options, "PropPar", 80);
    PropPar->setMaxLength(PropParameterWidth);
    AcceptParameterDrops(*PropPar, drop_target::OneParameter, [this] {
        Par_End->setText("Auto");
        frame_.DataChanged = true;
    });
    Min_Symbol_Size = Box(options, "Min_Symbol_Size");
    Max_Symbol_Size = Box(options, "Max_Symbol_Size");
    Par_Start = Box(options, "Par_Start");
    Par_End = Box(options, "Par_End");
    for (QLineEdit* range : {Par_Start, Par_End})
        connect(range, &QLineEdit::textEdited, range, [range](const QString& text) {
            if (text.contains('a', Qt::CaseInsensitive)) range->setText("Auto");
        });
    auto* pProp = new QPushButton("P", options);
    pProp->setObjectName("CMD_Params_2");
    pProp->setFixedWidth(28);
    connect(pProp, &QPushButton::clicked, this, [] { ShowfrmParamList(1); });
    auto* symbols = new QPushButton("Symbols", options);
    symbols->setObjectName("BT_Symbol");
    symbols->setEnabled(false);  // the symbol-group window is not there yet
    Legend = new QCheckBox("Legend", options);
    Grid = new QCheckBox("&Grid", options);
    cb_labelTicks = new QCheckBox("Labeled Ticks", options);
    cbSelSymbOnly = new QCheckBox("Display Selected Records Only", options);
    Legend->setObjectName("Legend");
    Grid->setObjectName("Grid");
    cb_labelTicks->setObjectName("cb_labelTicks");
    cbSelSymbOnly->setObjectName("cbSelSymbOnly");
    connect(cb_labelTicks, &QCheckBox::clicked, this, [this](bool on) { cmd_font_TickLabel->setEnabled(on); });
    TB_Title = Box(options, "TB_Title", 200);
    TB_Title->setMaxLength(TitleWidth);
    CB_Position = new QComboBox(options);
    CB_Position->setObjectName("CB_Position");
    CB_Position->addItems({"Above plot", "Below plot"});
    CB_Alignement = new QComboBox(options);
    CB_Alignement->setObjectName("CB_Alignement");
    CB_Alignement->addItems({"Left justify", "Right justify", "Center justify"});
    TB_Shift = Box(options, "TB_Shift");
    cmd_font_Title = FontButton(options, "cmd_font_Title", form_.TitleFont);
    cmd_font_TickLabel = FontButton(options, "cmd_font_TickLabel", form_.TickLabelFont);
    cmd_font_legend = FontButton(options, "cmd_font_legend", form_.LegendFont);
    cmd_font_Label = FontButton(options, "cmd_font_Label", form_.LabelFont);
    cmd_font_AxTitle = FontButton(options, "cmd_font_AxTitle", form_.AxisTitleFont);

    auto* symbolBox = new QGroupBox("Symbols", options);
    auto* s = new QGridLayout(symbolBox);
    s->addWidget(new QLabel("Label", symbolBox), 0, 0);
    s->addWidget(cb_Label, 0, 1);
    s->addWidget(cmd_font_Label, 0, 2);
    s->addWidget(new QLabel("Symbol Size Proportional To ", symbolBox), 1, 0);
    s->addWidget(PropPar, 1, 1);
    s->addWidget(pProp, 1, 2);
    s->addWidget(new QLabel("Lower Limit", symbolBox), 2, 0);
    s->addWidget(Par_Start, 2, 1);
    s->addWidget(new QLabel("Upper Limit", symbolBox), 3, 0);
    s->addWidget(Par_End, 3, 1);
    auto* sizes = new QHBoxLayout;
    sizes->addWidget(new QLabel("Symbol Size From ", symbolBox));
    sizes->addWidget(Min_Symbol_Size);
    sizes->addWidget(new QLabel("to", symbolBox));
    sizes->addWidget(Max_Symbol_Size);
    sizes->addWidget(new QLabel("cm", symbolBox));
    s->addLayout(sizes, 4, 0, 1, 3);
    s->addWidget(symbols, 5, 0);
    s->addWidget(cbSelSymbOnly, 5, 1, 1, 2);

    auto* look = new QGroupBox("Diagram", options);
    auto* l = new QGridLayout(look);
    l->addWidget(Legend, 0, 0);
    l->addWidget(cmd_font_legend, 0, 1);
    l->addWidget(Grid, 1, 0);
    l->addWidget(cb_labelTicks, 2, 0);
    l->addWidget(cmd_font_TickLabel, 2, 1);
    l->addWidget(new QLabel("Axis titles", look), 3, 0);
    l->addWidget(cmd_font_AxTitle, 3, 1);

    auto* titleBox = new QGroupBox("Plot Title", options);
    auto* t = new QGridLayout(titleBox);
    t->addWidget(TB_Title, 0, 0, 1, 3);
    t->addWidget(cmd_font_Title, 0, 3);
    t->addWidget(CB_Position, 1, 0);
    t->addWidget(CB_Alignement, 1, 1);
    t->addWidget(new QLabel("Shift (cm)", titleBox), 1, 2);
    t->addWidget(TB_Shift, 1, 3);

    auto* optionGrid = new QGridLayout(options);
    optionGrid->addWidget(symbolBox, 0, 0);
    optionGrid->addWidget(look, 0, 1);
    optionGrid->addWidget(titleBox, 1, 0, 1, 2);

    const char* captions[] = {"&Apply", "&OK", "&Cancel", "&Help", "&Set Default"};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(QString("cmd_ExitPiperDurov_%1").arg(i));
        b->setAutoDefault(false);
        cmd_ExitPiperDurov[static_cast<std::size_t>(i)] = b;
        buttons->addWidget(b);
    }
    connect(cmd_ExitPiperDurov[0], &QPushButton::clicked, this, [this] { apply(false); });
    connect(cmd_ExitPiperDurov[1], &QPushButton::clicked, this, [this] { apply(true); });
    connect(cmd_ExitPiperDurov[2], &QPushButton::clicked, this, [this] { cancel(); });
    connect(cmd_ExitPiperDurov[3], &QPushButton::clicked, this, [this] { ShowHelpContext(TriangleHelpContext(kind_)); });
    connect(cmd_ExitPiperDurov[4], &QPushButton::clicked, this, [this] { setDefault(); });

    foot_ = new QLabel(this);
    foot_->setObjectName("LB_Reason");
    auto* all = new QVBoxLayout(this);
    all->addWidget(tabs);
    all->addWidget(foot_);
    all->addLayout(buttons);

    for (QLineEdit* box : findChildren<QLineEdit*>()) {
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, foot_, &QLabel::clear);
    }
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w)) w->installEventFilter(this);
}

void frmPiperParams::mirror() {
    for (std::size_t i = 0; i < 3; ++i) {
        Cation[i]->setText(ToQt(form_.Cation[i]));
        Cat_Fact[i]->setText(ToQt(form_.CatFact[i]));
        Anion[i]->setText(ToQt(form_.Anion[i]));
        An_Fact[i]->setText(ToQt(form_.AnFact[i]));
    }
    // A label field the template no longer offers shows, and is applied, as "none".
    cb_Label->setCurrentIndex(form_.Label >= 0 && form_.Label < cb_Label->count() ? form_.Label : 0);
    PropPar->setText(ToQt(form_.PropPar));
    Min_Symbol_Size->setText(ToQt(form_.MinSymbolSize));
    Max_Symbol_Size->setText(ToQt(form_.MaxSymbolSize));
    Par_Start->setText(ToQt(form_.ParStart));
    Par_End->setText(ToQt(form_.ParEnd));
    Legend->setChecked(form_.Legend);
    Grid->setChecked(form_.Grid);
    cb_labelTicks->setChecked(form_.LabelTicks);
    cbSelSymbOnly->setChecked(form_.SelectedOnly);
    TB_Title->setText(ToQt(form_.Title));
    CB_Position->setCurrentIndex(form_.Position == 1 ? 1 : 0);
    CB_Alignement->setCurrentIndex(form_.Alignment >= 0 && form_.Alignment <= 2 ? form_.Alignment : 0);
    TB_Shift->setText(ToQt(form_.Shift));
    cmd_font_TickLabel->setEnabled(form_.TickLabelFontEnabled());
    cmd_ExitPiperDurov[4]->setEnabled(frame_.SetDefaultEnabled());
}

void frmPiperParams::collect() {
    for (std::size_t i = 0; i < 3; ++i) {
        form_.Cation[i] = FromQt(Cation[i]->text());
        form_.CatFact[i] = FromQt(Cat_Fact[i]->text());
        form_.Anion[i] = FromQt(Anion[i]->text());
        form_.AnFact[i] = FromQt(An_Fact[i]->text());
    }
    form_.Label = cb_Label->currentIndex();
    form_.PropPar = FromQt(PropPar->text());
    form_.MinSymbolSize = FromQt(Min_Symbol_Size->text());
    form_.MaxSymbolSize = FromQt(Max_Symbol_Size->text());
    form_.ParStart = FromQt(Par_Start->text());
    form_.ParEnd = FromQt(Par_End->text());
    form_.Legend = Legend->isChecked();
    form_.Grid = Grid->isChecked();
    form_.LabelTicks = cb_labelTicks->isChecked();
    form_.SelectedOnly = cbSelSymbOnly->isChecked();
    form_.Title = FromQt(TB_Title->text());
    form_.Position = CB_Position->currentIndex();
    form_.Alignment = CB_Alignement->currentIndex();
    form_.Shift = FromQt(TB_Shift->text());
}

// The rule of the box the focus leaves; false when it refused the text.
bool frmPiperParams::leave(QLineEdit* box) {
    const std::string text = FromQt(box->text());
    auto in = [box](const std::array<QLineEdit*, 3>& boxes) { return std::find(boxes.begin(), boxes.end(), box) != boxes.end(); };
    BoxLeave result;
    if (in(Cation) || in(Anion)) result = LeaveParameterBox(text, oldText_);
    else if (in(Cat_Fact) || in(An_Fact)) result = LeaveFactorBox(text, oldText_);
    else if (box == Par_Start || box == Par_End) result = LeaveRangeBox(text, oldText_);
    else if (box == Min_Symbol_Size || box == Max_Symbol_Size || box == TB_Shift) result = LeaveNumberBox(text, oldText_);
    else if (box == PropPar) result = LeavePropParameterBox(text, oldText_);
    else return true;
    box->setText(ToQt(result.Text));
    if (result.DataChanged) frame_.DataChanged = true;
    if (result.Beep) ui().Beep();
    foot_->setText(ToQt(result.Reason));
    return !result.Refused;
}

// Apply and OK are pressed with the focus still in a box: its rule runs first.
bool frmPiperParams::leavePending() {
    if (!focused_) return true;
    const bool accepted = leave(focused_);
    oldText_ = FromQt(focused_->text());
    return accepted;
}

bool frmPiperParams::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box && event->type() == QEvent::FocusIn) {
        focused_ = box;
        oldText_ = FromQt(box->text());
    } else if (box && event->type() == QEvent::FocusOut && box == focused_) {
        focused_ = nullptr;
        leave(box);
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPiperParams::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) EnableToolbar(false);
    QDialog::changeEvent(event);
}

void frmPiperParams::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cancel();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;  // Enter never applies
    QDialog::keyPressEvent(event);
}

void frmPiperParams::closeEvent(QCloseEvent* event) {
    CancelOptionDialog();
    UnloadParamList();
    QDialog::closeEvent(event);
    deleteLater();
}

void frmPiperParams::apply(bool ok) {
    if (!leavePending()) return;
    collect();
    if (!ApplyOptionDialog(frame_, PiperApplySteps(form_, kind_))) return;
    if (ok) {
        UnloadParamList();
        const int id = frame_.GraphStateID;
        hide();
        deleteLater();
        if (GraphWindow* window = graphWindows().Window(id)) window->Show();
        return;
    }
    const auto id = static_cast<std::size_t>(frame_.GraphStateID);
    const GraphTables& t = graphTables();
    GetGraphstate(form_, t.GraphStates[id], t.XAxes[id], t.IonSets[id]);
    mirror();
}

void frmPiperParams::cancel() {
    CancelOptionDialog();
    UnloadParamList();
    hide();
    deleteLater();
}

void frmPiperParams::setDefault() {
    SetOptionDefault(frame_, TriangleDefaultIndex(kind_));
}

QString frmPiperParams::FootLine() const { return foot_->text(); }

namespace {

class PiperDialog final : public OptionDialog {
public:
    bool Loaded() const override { return window_ && window_->isVisible(); }
    void Close() override {
        if (!window_) return;
        CancelOptionDialog();
        window_->hide();
        window_->deleteLater();
        window_ = nullptr;
    }
    void Open(int graphStateID) override {
        TriangleKind kind = GraphMode() == "DUROVNEW" ? TriangleKind::Durov : TriangleKind::Piper;
        if (graphStateID > 0 && graphStateID <= graphTables().SlotCount() &&
            graphTables().GraphStates[static_cast<std::size_t>(graphStateID)].DiagramType == "DUROV")
            kind = TriangleKind::Durov;
        window_ = new frmPiperParams(kind, graphStateID, ProgramMainWindow());
        window_->setAttribute(Qt::WA_DeleteOnClose, false);
        window_->show();
    }

private:
    QPointer<frmPiperParams> window_;
};

}  // namespace

void RegisterPiperDialog() { OptionDialogs().Register("frmPiperParams", std::make_unique<PiperDialog>()); }

}  // namespace tembrel
