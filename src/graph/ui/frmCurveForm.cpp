#include "graph/ui/frmCurveForm.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "graph/CurveList.h"
#include "graph/GraphTables.h"
#include "graph/RedrawDispatch.h"
#include "platform/UserInterface.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TopmostWindow.h"
#include "platform/ui/VbColor.h"
#include "platform/ui/VbKeys.h"
#include "window/ShellLink.h"
#include "window/ui/HelpWindow.h"

namespace tembrel {
namespace {

constexpr int HelpContext = 103;
const char* const StyleCaptions[] = {"Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot"};

QGroupBox* frame(const char* title, QWidget* parent) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString(title).remove(' ').remove('-'));
    return box;
}

}  // namespace

frmCurveForm::frmCurveForm(int graph, QWidget* parent) : QDialog(parent), graph_(graph) {
    setObjectName("frmCurveForm");
    setWindowTitle("Lines...");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetHelpContextID(*this, HelpContext);
    curves_ = new QListWidget(this);
    curves_->setObjectName("CurveList");
    curves_->installEventFilter(this);
    add_ = new QPushButton("+", this);
    add_->setObjectName("cmd_New");
    auto* remove = new QPushButton("-", this);
    remove->setObjectName("RemLine");
    auto* tabs = new QTabWidget(this);
    tabs->addTab(buildEquation(), "Equation");
    tabs->addTab(buildProperties(), "Line Properties");
    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"&OK", "&Help", "&Cancel", "&Apply"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(QString("Curve_ok_%1").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { Exit(i); });
        if (i == 2) EscapeClicks(*this, *b);
        buttons->addWidget(b);
    }
    auto* side = new QVBoxLayout;
    side->addWidget(add_);
    side->addWidget(remove);
    side->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(curves_);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    connect(add_, &QPushButton::clicked, this, &frmCurveForm::Add);
    connect(remove, &QPushButton::clicked, this, &frmCurveForm::Remove);
    connect(curves_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (showing_ || row < 0) return;
        model_->Select(row + 1);
        showLine();
    });
    refill();
}

frmCurveForm::~frmCurveForm() = default;

QWidget* frmCurveForm::buildEquation() {
    auto* page = new QWidget(this);
    QGroupBox* regression = frame("Linear Regression", page);
    choices_ = new QListWidget(regression);
    choices_->setObjectName("RegrList");
    choices_->addItem("ALL");
    choices_->addItem("SELECTED");
    for (const SymbolGroup& g : graphTables().SymbolGroups)
        if (g.Visible == 1) choices_->addItem(ToQt(g.Legend));
    choices_->setCurrentRow(0);
    auto* calculate = new QPushButton("&Calculate", regression);
    calculate->setObjectName("CMD_Regression");
    connect(calculate, &QPushButton::clicked, this, &frmCurveForm::Calculate);
    auto* r = new QVBoxLayout(regression);
    r->addWidget(choices_);
    r->addWidget(calculate);

    QGroupBox* formula = frame("Formula", page);
    slope_ = new QLineEdit(formula);
    slope_->setObjectName("q");
    sign_ = new QLineEdit("+", formula);
    sign_->setObjectName("TB_Sign");
    sign_->setMaximumWidth(24);
    intercept_ = new QLineEdit(formula);
    intercept_->setObjectName("y0");
    stats_ = new FlexGrid(formula);
    stats_->setObjectName("grd_stats");
    stats_->SetRows(10);
    stats_->SetCols(2);
    stats_->SetFixedRows(0);
    stats_->SetFixedCols(0);
    stats_->SetColWidth(0, 1620);
    stats_->SetColWidth(1, 975);
    SetGridDefaults(*stats_);
    auto* f = new QGridLayout(formula);
    f->addWidget(new QLabel("Y =", formula), 0, 0);
    f->addWidget(slope_, 0, 1);
    f->addWidget(new QLabel("* X ", formula), 0, 2);
    f->addWidget(sign_, 0, 3);
    f->addWidget(intercept_, 0, 4);
    f->addWidget(new QLabel("Statistics", formula), 1, 0, 1, 5);
    f->addWidget(stats_, 2, 0, 1, 5);
    connect(slope_, &QLineEdit::textEdited, this, [this](const QString& t) { model_->TypeSlope(FromQt(t)); });
    connect(intercept_, &QLineEdit::textEdited, this,
            [this](const QString& t) { model_->TypeIntercept(FromQt(t), FromQt(sign_->text())); });
    connect(sign_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const std::string kept = CurveListModel::CheckSign(FromQt(t), FromQt(signOnFocus_));
        if (kept != FromQt(t)) sign_->setText(ToQt(kept));
        signOnFocus_ = sign_->text();
    });
    connect(sign_, &QLineEdit::editingFinished, this,
            [this] { model_->TypeIntercept(FromQt(intercept_->text()), FromQt(sign_->text())); });
    sign_->installEventFilter(this);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(regression);
    layout->addWidget(formula);
    frames_ << regression << formula;
    return page;
}

QWidget* frmCurveForm::buildProperties() {
    auto* page = new QWidget(this);
    QGroupBox* style = frame("Style", page);
    styles_ = new QButtonGroup(this);
    auto* s = new QGridLayout(style);
    for (int i = 0; i < 5; ++i) {
        auto* option = new QRadioButton(StyleCaptions[i], style);
        option->setObjectName(QString("Line_opt_%1").arg(i));
        styles_->addButton(option, i);
        s->addWidget(option, i, 0, 1, 3);
    }
    color_ = new QFrame(style);
    color_->setObjectName("shpLineColor");
    color_->setFrameShape(QFrame::Box);
    color_->setFixedSize(40, 20);
    color_->setAutoFillBackground(true);
    auto* colorButton = new QPushButton("...", style);
    colorButton->setObjectName("cmdLineColor");
    width_ = new QLineEdit(style);
    width_->setObjectName("TB_LineWidth");
    s->addWidget(new QLabel("Color", style), 5, 0);
    s->addWidget(color_, 5, 1);
    s->addWidget(colorButton, 5, 2);
    s->addWidget(new QLabel("Line Width (points):", style), 6, 0);
    s->addWidget(width_, 6, 1, 1, 2);
    QGroupBox* limits = frame("X-axis limits", page);
    x1_ = new QLineEdit("Auto", limits);
    x1_->setObjectName("X1");
    x2_ = new QLineEdit("Auto", limits);
    x2_->setObjectName("X2");
    auto* l = new QHBoxLayout(limits);
    l->addWidget(x1_);
    l->addWidget(new QLabel("|-----|", limits));
    l->addWidget(x2_);
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(style);
    layout->addWidget(limits);
    frames_ << style << limits;
    connect(styles_, &QButtonGroup::idClicked, this, [this](int id) { model_->SetStyle(id); });
    connect(colorButton, &QPushButton::clicked, this, &frmCurveForm::ChooseColor);
    connect(width_, &QLineEdit::editingFinished, this, [this] {
        width_->setText(ToQt(model_->LeaveWidth(FromQt(width_->text()), FromQt(widthOnFocus_))));
        widthOnFocus_ = width_->text();
    });
    connect(x1_, &QLineEdit::editingFinished, this, [this] {
        x1_->setText(ToQt(model_->LeaveX1(FromQt(x1_->text()), FromQt(x1OnFocus_))));
        x1OnFocus_ = x1_->text();
    });
    connect(x2_, &QLineEdit::editingFinished, this, [this] {
        x2_->setText(ToQt(model_->LeaveX2(FromQt(x2_->text()), FromQt(x2OnFocus_))));
        x2OnFocus_ = x2_->text();
    });
    for (QLineEdit* box : {width_, x1_, x2_}) box->installEventFilter(this);
    return page;
}

bool frmCurveForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == sign_) signOnFocus_ = sign_->text();
        if (watched == width_) widthOnFocus_ = width_->text();
        if (watched == x1_) x1OnFocus_ = x1_->text();
        if (watched == x2_) x2OnFocus_ = x2_->text();
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (watched == curves_ && key == Qt::Key_Delete) {
            Remove();
            return true;
        }
        // Enter in the width box moves on, as Tab does.
        if (watched == width_ && key == Qt::Key_Return) {
            focusNextChild();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool frmCurveForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) MainShell().EnableToolbar(false);
    return QDialog::event(event);
}

void frmCurveForm::refill() {
    model_ = std::make_unique<CurveListModel>(graph_);
    showList();
}

void frmCurveForm::showList() {
    showing_ = true;
    curves_->clear();
    for (const std::string& name : model_->Names()) curves_->addItem(ToQt(name));
    if (model_->Current() > 0) curves_->setCurrentRow(model_->Current() - 1);
    showing_ = false;
    showLine();
    enableFrames();
}

void frmCurveForm::enableFrames() {
    for (QGroupBox* f : frames_) f->setEnabled(model_->Count() > 0);
    add_->setEnabled(model_->CanAdd());
}

void frmCurveForm::showLine() {
    const CurveListModel::Shown& b = model_->Boxes();
    slope_->setText(ToQt(b.Slope));
    sign_->setText(ToQt(b.Sign.empty() ? "+" : b.Sign));
    intercept_->setText(ToQt(b.Intercept));
    width_->setText(ToQt(b.Width));
    x1_->setText(ToQt(b.X1.empty() ? "Auto" : b.X1));
    x2_->setText(ToQt(b.X2.empty() ? "Auto" : b.X2));
    if (QAbstractButton* option = styles_->button(b.Style)) option->setChecked(true);
    QPalette p = color_->palette();
    p.setColor(QPalette::Window, FromVbColor(b.Color));
    color_->setPalette(p);
    // What the boxes come back to when a typed value is refused.
    signOnFocus_ = sign_->text();
    widthOnFocus_ = width_->text();
    x1OnFocus_ = x1_->text();
    x2OnFocus_ = x2_->text();
}

void frmCurveForm::Add() {
    if (model_->Add()) showList();
}

void frmCurveForm::Remove() {
    model_->Remove();
    showList();
}

void frmCurveForm::Calculate() {
    const std::optional<StatisticsRows> rows = model_->Calculate(choices_->currentRow() + 1);
    if (!rows) return;
    showLine();
    for (int r = 0; r < 10; ++r)
        for (int c = 0; c < 2; ++c)
            stats_->SetTextMatrix(r, c, (*rows)[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
}

void frmCurveForm::ChooseColor() {
    if (!model_->Line()) return;
    if (std::optional<std::uint32_t> c = ui().ColorDialog(model_->Boxes().Color)) {
        model_->SetColor(*c);
        showLine();
    }
}

void frmCurveForm::Exit(int index) {
    switch (index) {
    case 0:
        RefreshWindow(graph_);
        accept();
        RefreshWindow(graph_);
        break;
    case 1: ShowHelpContext(HelpContext); break;
    case 2:
        reject();
        RefreshWindow(graph_);
        break;
    case 3: RefreshWindow(graph_); break;
    default: break;
    }
}

void frmCurveForm::ShowModal(int graph, QWidget* owner) {
    frmCurveForm dialog(graph, owner ? owner : ProgramMainWindow());
    KeepAboveOwner(dialog);
    dialog.exec();
}

}  // namespace tembrel
