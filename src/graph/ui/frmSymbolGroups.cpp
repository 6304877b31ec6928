#include "graph/ui/frmSymbolGroups.h"

#include <QButtonGroup>
#include <QCheckBox>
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

#include "base/LocaleSettings.h"
#include "base/NumberText.h"
#include "graph/GraphTables.h"
#include "graph/RedrawDispatch.h"
#include "graph/SymbolGroupEditor.h"
#include "graph/SymbolShapes.h"
#include "graph/ui/DisplayListView.h"
#include "graph/ui/frmAssignSymbol.h"
#include "platform/UserInterface.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TopmostWindow.h"
#include "platform/ui/VbColor.h"
#include "window/ShellLink.h"
#include "window/ui/HelpWindow.h"
#include "window/ui/WindowCentering.h"

namespace tembrel {
namespace {

constexpr int HelpContext = 102;
// A palette picture: 300 twips square, one shape in its middle.
constexpr int PaletteSide = 20;  // pixels
constexpr float PaletteHalfSize = 75;

const char* const ShapeCaptions[] = {"None", "", "", "", "", "", "", "", "", ""};
const char* const LineCaptions[] = {"Solid", "Dash", "Dot", "Dash-Dot", "Dash-Dot-Dot", "None"};

char decimal() { return CurrentLocale().decimalSeparator; }

QFrame* swatch(QWidget* parent, const char* name) {
    auto* box = new QFrame(parent);
    box->setObjectName(name);
    box->setFrameShape(QFrame::Box);
    box->setFixedSize(40, 20);
    box->setAutoFillBackground(true);
    return box;
}

void paint(QFrame& box, std::int32_t color) {
    QPalette p = box.palette();
    p.setColor(QPalette::Window, FromVbColor(static_cast<std::uint32_t>(color)));
    box.setPalette(p);
}

void check(QButtonGroup& group, int id) {
    if (QAbstractButton* b = group.button(id)) b->setChecked(true);
}

}  // namespace

frmSymbolGroups::frmSymbolGroups(QWidget* parent) : QDialog(parent) {
    setObjectName("frmSymbolGroups");
    setWindowTitle("Define Symbol or Line...");
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    SetHelpContextID(*this, HelpContext);
    // The assign window and this dialog are never open together.
    if (frmAssignSymbol* assign = frmAssignSymbol::Loaded()) assign->close();
    groups_ = std::make_unique<SymbolGroupEditor>(graphTables().SymbolGroups);
    buildGroupFrame();
    buildTabs();
    auto* buttons = new QHBoxLayout;
    const char* captions[] = {"&OK", "&Apply", "&Cancel", "&Help"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(captions[i], this);
        b->setObjectName(QString("Exit_%1").arg(i));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, i] { Exit(i); });
        if (i == 2) EscapeClicks(*this, *b);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(findChild<QGroupBox*>("SymbolGroupFrame"));
    layout->addWidget(tabs_);
    layout->addLayout(buttons);
    if (list_->count() > 0) {
        list_->setCurrentRow(0);
        showGroup();
    }
}

frmSymbolGroups::~frmSymbolGroups() = default;

void frmSymbolGroups::buildGroupFrame() {
    auto* frame = new QGroupBox("Symbol Group", this);
    frame->setObjectName("SymbolGroupFrame");
    legend_ = new QLineEdit(frame);
    legend_->setObjectName("TB_Legend");
    legend_->setMaxLength(static_cast<int>(SymbolLegendWidth));
    list_ = new QListWidget(frame);
    list_->setObjectName("DataList");
    for (int p = 0; p < groups_->Count(); ++p) {
        auto* item = new QListWidgetItem(ToQt(groups_->Entry(p)), list_);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(groups_->Checked(p) ? Qt::Checked : Qt::Unchecked);
    }
    identify_ = new QCheckBox("Identify Records", frame);
    identify_->setObjectName("CB_Identify");
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel("Legend", frame), 0, 0);
    grid->addWidget(legend_, 0, 1);
    grid->addWidget(list_, 1, 0, 1, 2);
    grid->addWidget(identify_, 2, 0, 1, 2);
    connect(list_, &QListWidget::itemClicked, this, &frmSymbolGroups::entryClicked);
    connect(list_, &QListWidget::itemChanged, this, &frmSymbolGroups::entryClicked);
    connect(legend_, &QLineEdit::editingFinished, this, &frmSymbolGroups::leaveLegend);
    legend_->installEventFilter(this);
}

void frmSymbolGroups::buildTabs() {
    tabs_ = new QTabWidget(this);
    auto* symbol = new QWidget(tabs_);
    auto* type = new QGroupBox("Type", symbol);
    shapes_ = new QButtonGroup(this);
    auto* shapeGrid = new QGridLayout(type);
    // The nine shapes, drawn once into the palette pictures.
    for (auto& picture : SymbolDialogs().palette) picture.Clear();
    PlotSymbol(PaletteSide * 15 / 2.0f, PaletteSide * 15 / 2.0f, 0, "DATASETFORM", PaletteHalfSize, 0);
    for (int k = 0; k <= 9; ++k) {
        auto* option = new QRadioButton(ShapeCaptions[k], type);
        option->setObjectName(QString("Symbol_%1").arg(k));
        shapes_->addButton(option, k);
        shapeGrid->addWidget(option, k % 5, 2 * (k / 5));
        if (k == 0) continue;
        auto* picture = new DisplayListView(type);
        picture->setObjectName(QString("pctSymbol_%1").arg(k));
        picture->setFixedSize(PaletteSide, PaletteSide);
        picture->showList(&SymbolDialogs().palette[static_cast<std::size_t>(k)]);
        shapeGrid->addWidget(picture, k % 5, 2 * (k / 5) + 1);
    }
    auto* fill = new QGroupBox("Fillstyle", symbol);
    fills_ = new QButtonGroup(this);
    auto* fillLayout = new QVBoxLayout(fill);
    for (int f = 0; f < 2; ++f) {
        auto* option = new QRadioButton(f == 0 ? "Solid" : "Transparent", fill);
        option->setObjectName(QString("OB_Fill_%1").arg(f));
        fills_->addButton(option, f);
        fillLayout->addWidget(option);
    }
    symbolColor_ = swatch(symbol, "shpSymbColor");
    auto* symbolColorButton = new QPushButton("...", symbol);
    symbolColorButton->setObjectName("cmdSymbColor");
    size_ = new QLineEdit(symbol);
    size_->setObjectName("SymbolSize");
    auto* symbolLayout = new QGridLayout(symbol);
    symbolLayout->addWidget(type, 0, 0, 3, 1);
    symbolLayout->addWidget(fill, 0, 1, 1, 3);
    symbolLayout->addWidget(new QLabel("Color", symbol), 1, 1);
    symbolLayout->addWidget(symbolColor_, 1, 2);
    symbolLayout->addWidget(symbolColorButton, 1, 3);
    symbolLayout->addWidget(new QLabel("Size", symbol), 2, 1);
    symbolLayout->addWidget(size_, 2, 2);
    symbolLayout->addWidget(new QLabel("cm", symbol), 2, 3);
    tabs_->addTab(symbol, "Symbol");

    auto* line = new QWidget(tabs_);
    auto* style = new QGroupBox("Style", line);
    lineStyles_ = new QButtonGroup(this);
    auto* styleLayout = new QVBoxLayout(style);
    for (int s = 0; s <= 5; ++s) {
        auto* option = new QRadioButton(LineCaptions[s], style);
        option->setObjectName(QString("Line_opt_%1").arg(s));
        lineStyles_->addButton(option, s);
        styleLayout->addWidget(option);
    }
    width_ = new QLineEdit(line);
    width_->setObjectName("TB_LineWidth");
    lineColor_ = swatch(line, "shpLineColor");
    auto* lineColorButton = new QPushButton("...", line);
    lineColorButton->setObjectName("cmdLineColor");
    auto* lineLayout = new QGridLayout(line);
    lineLayout->addWidget(style, 0, 0, 2, 1);
    lineLayout->addWidget(new QLabel("Width:", line), 0, 1);
    lineLayout->addWidget(width_, 0, 2);
    lineLayout->addWidget(new QLabel("points", line), 0, 3);
    lineLayout->addWidget(new QLabel("Color:", line), 1, 1);
    lineLayout->addWidget(lineColor_, 1, 2);
    lineLayout->addWidget(lineColorButton, 1, 3);
    tabs_->addTab(line, "Connecting line");

    connect(shapes_, &QButtonGroup::idClicked, this, [this](int id) { groups_->SetSymbol(id); });
    connect(fills_, &QButtonGroup::idClicked, this, [this](int id) { groups_->SetFill(id); });
    connect(lineStyles_, &QButtonGroup::idClicked, this, [this](int id) { groups_->SetLineStyle(id); });
    connect(symbolColorButton, &QPushButton::clicked, this, &frmSymbolGroups::ChooseSymbolColor);
    connect(lineColorButton, &QPushButton::clicked, this, &frmSymbolGroups::ChooseLineColor);
    connect(size_, &QLineEdit::editingFinished, this, [this] {
        size_->setText(ToQt(groups_->LeaveSize(FromQt(size_->text()), FromQt(sizeOnFocus_), decimal())));
        sizeOnFocus_ = size_->text();
    });
    connect(width_, &QLineEdit::editingFinished, this, [this] {
        width_->setText(ToQt(groups_->LeaveLineWidth(FromQt(width_->text()), FromQt(widthOnFocus_), decimal())));
        widthOnFocus_ = width_->text();
    });
    size_->installEventFilter(this);
    width_->installEventFilter(this);
}

bool frmSymbolGroups::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == size_) sizeOnFocus_ = size_->text();
        if (watched == width_) widthOnFocus_ = width_->text();
    }
    // Enter moves on to the next box, as Tab does.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return) {
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool frmSymbolGroups::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) MainShell().EnableToolbar(false);
    return QDialog::event(event);
}

void frmSymbolGroups::entryClicked(QListWidgetItem* item) {
    const int row = list_->row(item);
    if (row < 0) return;
    if (list_->currentRow() != row) list_->setCurrentRow(row);
    groups_->Click(row, item->checkState() == Qt::Checked);
    showGroup();
    if (identify_->isChecked()) IdentifyGroupRecords(groups_->GroupAt(row));
}

void frmSymbolGroups::showGroup() {
    const SymbolGroup* g = groups_->Group();
    if (!g) return;
    legend_->setText(ToQt(g->Legend));
    check(*shapes_, g->Symbol);
    paint(*symbolColor_, g->SymbolColor);
    check(*fills_, g->Fill);
    size_->setText(ToQt(UserNumberText(g->Size, decimal())));
    width_->setText(QString::number(g->LineWidth));
    check(*lineStyles_, g->LineStyle);
    paint(*lineColor_, g->LineColor);
    // What the boxes come back to when a typed value is refused.
    sizeOnFocus_ = size_->text();
    widthOnFocus_ = width_->text();
}

void frmSymbolGroups::leaveLegend() {
    if (!groups_->Group() || list_->hasFocus()) return;
    const std::string entry = groups_->LeaveLegend(FromQt(legend_->text()));
    if (QListWidgetItem* item = list_->item(groups_->Current())) item->setText(ToQt(entry));
}

void frmSymbolGroups::ChooseSymbolColor() {
    const SymbolGroup* g = groups_->Group();
    if (!g) return;
    if (std::optional<std::uint32_t> c = ui().ColorDialog(static_cast<std::uint32_t>(g->SymbolColor))) {
        groups_->SetSymbolColor(*c);
        paint(*symbolColor_, static_cast<std::int32_t>(*c));
    }
}

void frmSymbolGroups::ChooseLineColor() {
    const SymbolGroup* g = groups_->Group();
    if (!g) return;
    if (std::optional<std::uint32_t> c = ui().ColorDialog(static_cast<std::uint32_t>(g->LineColor))) {
        groups_->SetLineColor(*c);
        paint(*lineColor_, static_cast<std::int32_t>(*c));
    }
}

void frmSymbolGroups::Exit(int index) {
    BusyPointer busy;
    switch (index) {
    case 0:
        RefreshAllWindows();
        accept();
        RefreshAllWindows();
        MainShell().EnableToolbar(true);
        break;
    case 1: RefreshAllWindows(); break;
    case 2:
        reject();
        MainShell().EnableToolbar(true);
        break;
    case 3: ShowHelpContext(HelpContext); break;
    default: break;
    }
}

DisplayListView* frmSymbolGroups::ShapePicture(int k) const {
    return findChild<DisplayListView*>(QString("pctSymbol_%1").arg(k));
}

void frmSymbolGroups::ShowModal(QWidget* owner) {
    QWidget* main = ProgramMainWindow();
    frmSymbolGroups dialog(owner ? owner : main);
    KeepAboveOwner(dialog);
    if (main) CenterMDIForm(*main, dialog);
    dialog.exec();
}

}  // namespace tembrel
