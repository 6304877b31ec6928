#include "shell/ui/frmPreferences.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "chemistry/ParameterPickers.h"
#include "chemistry/ui/ParameterDragDrop.h"
#include "chemistry/ui/frmParamList.h"
#include "database/DatabaseState.h"
#include "database/TemplateEditing.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"
#include "shell/ShellState.h"
#include "shell/Toolbar.h"
#include "shell/ui/MainWindowLinks.h"
#include "window/ui/HelpWindow.h"
#include "window/ui/WindowCentering.h"
#include "workspace/ui/TemplateWindowsLink.h"

namespace tembrel {
namespace {

constexpr int GridWidthTwips = 4200;

QPointer<frmPreferences>& loadedPreferences() {
    static QPointer<frmPreferences> window;
    return window;
}

// The boxes by the names of their controls.
const std::map<PrefBox, const char*>& boxNames() {
    static const std::map<PrefBox, const char*> names = {
        {PrefBox::PhrThermoFile, "TB_PhrThermoFile"},
        {PrefBox::SchoellerParNo, "TB_SchoellerParNo"},
        {PrefBox::Area, "TB_Area"},
        {PrefBox::MWLa, "MWLa_Buff"},
        {PrefBox::MWLb, "MWLb_Buff"},
        {PrefBox::OAlta, "Oalta_Buff"},
        {PrefBox::OAltb, "OAltb_Buff"},
        {PrefBox::DAlta, "DAlta_Buff"},
        {PrefBox::DAltb, "Daltb_buff"},
        {PrefBox::OTempa, "OTempa_Buff"},
        {PrefBox::OTempb, "OTempb_Buff"},
        {PrefBox::DTempa, "DTempa_Buff"},
        {PrefBox::DTempb, "DTEmpb_Buff"},
        {PrefBox::T0, "TB_T0"},
        {PrefBox::Gradient, "TB_Gradient"},
    };
    return names;
}

QString boxName(PrefBox which) {
    const auto& names = boxNames();
    if (auto it = names.find(which); it != names.end()) return it->second;
    return QString("TB_ThermoPar_%1").arg(static_cast<int>(which) - static_cast<int>(PrefBox::ThermoShortName));
}

// Enter moves on as Tab does in the boxes that have a key handler; the others take Enter as any
// box does.
bool entersLikeTab(PrefBox which) {
    return which != PrefBox::PhrThermoFile && which != PrefBox::SchoellerParNo && which != PrefBox::OTempb;
}

QLabel* label(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

QGroupBox* frame(const QString& caption, QWidget* parent) {
    auto* f = new QGroupBox(caption, parent);
    return f;
}

void fillChecked(QListWidget& list, const std::vector<std::string>& lines, const std::vector<bool>& ticks) {
    list.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        auto* item = new QListWidgetItem(ToQt(lines[i]), &list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(i < ticks.size() && ticks[i] ? Qt::Checked : Qt::Unchecked);
    }
}

// A tab page that scrolls once the dialog has less room than the page asks for; until then it asks
// for all of it, as the page would on its own.
class PageScroller final : public QScrollArea {
public:
    explicit PageScroller(QWidget* page) {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setWidget(page);
    }
    QSize sizeHint() const override { return widget()->sizeHint(); }
};

}  // namespace

frmPreferences::frmPreferences(QWidget* parent) : QWidget(parent), form_(PreferencesForm::Load()) {
    setObjectName("frmPreferences");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Preferences");
    setWindowIcon(QApplication::windowIcon());

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName("SSTab1");
    SSTab1->addTab(new PageScroller(buildStartupTab()), "Startup Defaults");
    SSTab1->addTab(new PageScroller(buildThermometerTab()), "Thermometers");
    SSTab1->addTab(new PageScroller(buildCalculationsTab()), "Calculations");
    SSTab1->addTab(new PageScroller(buildStructureTab()), "Data Structure");
    connect(SSTab1, &QTabWidget::currentChanged, this, &frmPreferences::tabChanged);

    const char* captions[] = {"", "Save", "Close", "Test"};
    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    for (int i : {3, 1, 2}) {
        cmd_exit[static_cast<std::size_t>(i)] = new QPushButton(captions[i], this);
        cmd_exit[static_cast<std::size_t>(i)]->setObjectName(QString("cmd_exit_%1").arg(i));
        buttons->addWidget(cmd_exit[static_cast<std::size_t>(i)]);
    }
    EscapeClicks(*this, *cmd_exit[2]);
    BT_Help = new QPushButton("Help", this);
    BT_Help->setObjectName("BT_Help");
    buttons->addWidget(BT_Help);
    cmd_exit[3]->hide();
    connect(cmd_exit[1], &QPushButton::clicked, this, &frmPreferences::Save);
    connect(cmd_exit[3], &QPushButton::clicked, this, [this] {
        ShowTemplateTest(this);
        UnloadParamList();
    });
    connect(cmd_exit[2], &QPushButton::clicked, this, &frmPreferences::closeWindow);
    connect(BT_Help, &QPushButton::clicked, this,
            [this] { ShowHelpContext(HelpButtonContext[static_cast<std::size_t>(SSTab1->currentIndex())]); });

    auto* all = new QVBoxLayout(this);
    all->addWidget(SSTab1);
    all->addLayout(buttons);
    all->setSizeConstraint(QLayout::SetFixedSize);

    mirrorBoxes();
    mirrorGrid();
    mirrorThermometers();
    mirrorStructure();
    tabChanged(0);
}

QLineEdit* frmPreferences::box(PrefBox which, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(boxName(which));
    if (which >= PrefBox::MWLa && which <= PrefBox::Gradient)
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("-0000.0000") + 12);
    if (int length = PrefBoxMaxLength(which); length > 0) edit->setMaxLength(length);
    edit->installEventFilter(this);
    Boxes[which] = edit;
    return edit;
}

QWidget* frmPreferences::buildStartupTab() {
    auto* page = new QWidget(this);
    auto* outer = new QVBoxLayout(page);
    QGroupBox* defaults = frame("Startup Defaults", page);
    outer->addWidget(defaults);
    auto* layout = new QGridLayout(defaults);

    QGroupBox* phreeqc = frame("PHREEQC thermodynamic database", defaults);
    auto* phreeqcRow = new QHBoxLayout(phreeqc);
    QLineEdit* file = box(PrefBox::PhrThermoFile, phreeqc);
    file->setReadOnly(true);
    file->setEnabled(false);  // grey: the file is chosen with "..."
    CB_File = new QPushButton("...", phreeqc);
    CB_File->setObjectName("CB_File");
    CB_File->setFixedWidth(CB_File->fontMetrics().horizontalAdvance("...") + 24);
    connect(CB_File, &QPushButton::clicked, this, [this] {
        form_.ChoosePhreeqcFile();
        mirrorBoxes();
    });
    phreeqcRow->addWidget(file, 1);
    phreeqcRow->addWidget(CB_File);
    layout->addWidget(phreeqc, 0, 0, 1, 2);

    QGroupBox* program = frame("PHREEQC program (for all databases)", defaults);
    auto* programLayout = new QGridLayout(program);
    TB_PhreeqcProgram = new QLineEdit(PathToQt(form_.PhreeqcProgram), program);
    TB_PhreeqcProgram->setObjectName("TB_PhreeqcProgram");
    CB_Program = new QPushButton("...", program);
    CB_Program->setObjectName("CB_Program");
    CB_Program->setFixedWidth(CB_File->width());
    LB_PhreeqcProgram = new QLabel(program);
    LB_PhreeqcProgram->setObjectName("LB_PhreeqcProgram");
    auto showProgram = [this] {
        TB_PhreeqcProgram->setText(PathToQt(form_.PhreeqcProgram));
        LB_PhreeqcProgram->setText(ToQt(form_.PhreeqcProgramFound()));
    };
    connect(TB_PhreeqcProgram, &QLineEdit::editingFinished, this, [this, showProgram] {
        form_.PhreeqcProgram = PathFromQt(TB_PhreeqcProgram->text());
        showProgram();
    });
    connect(CB_Program, &QPushButton::clicked, this, [this, showProgram] {
        form_.ChoosePhreeqcProgram();
        showProgram();
    });
    showProgram();
    programLayout->addWidget(TB_PhreeqcProgram, 0, 0);
    programLayout->addWidget(CB_Program, 0, 1);
    programLayout->addWidget(LB_PhreeqcProgram, 1, 0, 1, 2);
    outer->addWidget(program);

    QGroupBox* columns = frame("Record List Columns", defaults);
    auto* columnLayout = new QGridLayout(columns);
    Grd_RecListTitle = new FlexGrid(columns);
    Grd_RecListTitle->setObjectName("Grd_RecListTitle");
    SetGridDefaults(*Grd_RecListTitle);
    Grd_RecListTitle->SetCols(2);
    Grd_RecListTitle->SetRows(static_cast<int>(form_.Columns.Rows.size()) + 1);
    Grd_RecListTitle->SetFixedRows(1);
    Grd_RecListTitle->SetFixedCols(0);
    Grd_RecListTitle->SetColWidth(0, static_cast<int>((GridWidthTwips - 350) * 0.7));
    Grd_RecListTitle->SetColWidth(1, static_cast<int>((GridWidthTwips - 350) * 0.3));
    Grd_RecListTitle->SetTextMatrix(0, 0, "Parameter");
    Grd_RecListTitle->SetTextMatrix(0, 1, "Length");
    Grd_RecListTitle->setFixedWidth(TwipsToPixelsX(GridWidthTwips, this));
    Grd_RecListTitle->setFixedHeight(TwipsToPixelsY(2500, this));
    CB_RecListTitle = new QComboBox(Grd_RecListTitle->viewport());
    CB_RecListTitle->setObjectName("CB_RecListTitle");
    CB_RecListTitle->setEditable(true);
    CB_RecListTitle->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& name : form_.Columns.Names) CB_RecListTitle->addItem(ToQt(name));
    TB_RecListTitle = new QLineEdit(Grd_RecListTitle->viewport());
    TB_RecListTitle->setObjectName("TB_RecListTitle");
    nameEditor_ = new GridCellEditor(CB_RecListTitle, this);
    widthEditor_ = new GridCellEditor(TB_RecListTitle, this);
    nameEditor_->Attach(Grd_RecListTitle, [](int row, int col) { return row >= 1 && col == ColumnGrid::Name; });
    widthEditor_->Attach(Grd_RecListTitle, [](int row, int col) { return row >= 1 && col == ColumnGrid::Length; });
    for (GridCellEditor* editor : {nameEditor_, widthEditor_})
        editor->SetCommit(
            [this](FlexGrid&, int row, int col, const std::string& text) { gridCommitted(row, col, text); });
    // Enter in the name editor, seen before the shared editor handling takes the key.
    CB_RecListTitle->installEventFilter(this);
    if (CB_RecListTitle->lineEdit()) CB_RecListTitle->lineEdit()->installEventFilter(this);
    connect(Grd_RecListTitle, &FlexGrid::KeyDown, this, [this](int keyCode, int) {
        if (keyCode != vbkey::Delete || Grd_RecListTitle->Row() < 1) return;
        form_.Columns.Row = Grd_RecListTitle->Row() - 1;
        form_.Columns.Col = Grd_RecListTitle->Col();
        form_.Columns.DeleteRow();
        mirrorGrid();
    });
    AcceptParameterDrops(*Grd_RecListTitle, [this](const ParameterNames& names, int, int) {
        form_.Columns.Row = std::max(0, Grd_RecListTitle->Row() - 1);
        if (form_.Columns.Drop(names)) mirrorGrid();
    });
    const QStyle::StandardPixmap arrows[] = {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown};
    for (int k = 0; k < 2; ++k) {
        QPushButton*& b = cmd_updownRectitle[static_cast<std::size_t>(k)];
        b = new QPushButton(style()->standardIcon(arrows[k]), "", columns);
        b->setObjectName(QString("cmd_updownRectitle_%1").arg(k));
        b->setFixedWidth(TwipsToPixelsX(480, this));
        connect(b, &QPushButton::clicked, this, [this, k] {
            nameEditor_->CommitEdit();
            widthEditor_->CommitEdit();
            form_.Columns.Row = Grd_RecListTitle->Row() - 1;
            form_.Columns.Col = Grd_RecListTitle->Col();
            form_.Columns.Move(k == 0 ? -1 : +1);
            mirrorGrid();
        });
    }
    CMD_Params = new QPushButton("P", columns);
    CMD_Params->setObjectName("CMD_Params");
    CMD_Params->setToolTip("Select from Parameter List");
    CMD_Params->setFixedWidth(TwipsToPixelsX(480, this));
    connect(CMD_Params, &QPushButton::clicked, this, [] { ShowfrmParamList(0); });
    columnLayout->addWidget(Grd_RecListTitle, 0, 0, 4, 1, Qt::AlignTop);
    columnLayout->addWidget(cmd_updownRectitle[0], 0, 1);
    columnLayout->addWidget(cmd_updownRectitle[1], 1, 1);
    columnLayout->addWidget(CMD_Params, 3, 1);
    layout->addWidget(columns, 1, 0, 4, 1);

    QGroupBox* index = frame("Position of record index", defaults);
    auto* indexLayout = new QVBoxLayout(index);
    const char* positions[] = {"Last column", "First column"};
    for (int i = 0; i < 2; ++i) {
        OB_DBIndexCol[static_cast<std::size_t>(i)] = new QRadioButton(positions[i], index);
        OB_DBIndexCol[static_cast<std::size_t>(i)]->setObjectName(QString("OB_DBIndexCol_%1").arg(i));
        indexLayout->addWidget(OB_DBIndexCol[static_cast<std::size_t>(i)]);
        connect(OB_DBIndexCol[static_cast<std::size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { form_.IndexColumnFirst = i; });
    }
    OB_DBIndexCol[static_cast<std::size_t>(form_.IndexColumnFirst)]->setChecked(true);
    layout->addWidget(index, 1, 1);

    auto* dates = new QWidget(defaults);
    auto* datesLayout = new QVBoxLayout(dates);
    datesLayout->setContentsMargins(0, 0, 0, 0);
    cbDateSorted = new QCheckBox("Sort date in record list: The date", dates);
    cbDateSorted->setObjectName("cbDateSorted");
    cbDateSorted->setChecked(form_.DatesSortable);
    connect(cbDateSorted, &QCheckBox::toggled, this, [this](bool on) { form_.DatesSortable = on; });
    QLabel* datesNote =
        label("will appear as YYYY.MM.DD format in the recordlist independantly on the system date settings.", dates);
    datesNote->setWordWrap(true);
    datesNote->setFixedWidth(TwipsToPixelsX(4200, this));
    // The grid layout does not ask a wrapped label its height for its width: without a height of
    // its own the note is squeezed onto the lines around it.
    datesNote->setMinimumHeight(datesNote->heightForWidth(datesNote->width()));
    datesLayout->addWidget(cbDateSorted);
    datesLayout->addWidget(datesNote);
    layout->addWidget(dates, 2, 1);

    QGroupBox* schoeller = frame("Schoeller Plots", defaults);
    auto* schoellerLayout = new QGridLayout(schoeller);
    schoellerLayout->addWidget(label("Maximum number of Schoeller ", schoeller), 0, 0);
    schoellerLayout->addWidget(label("Parameters:", schoeller), 1, 0);
    QLineEdit* count = box(PrefBox::SchoellerParNo, schoeller);
    count->setFixedWidth(count->fontMetrics().horizontalAdvance("0000") + 16);
    schoellerLayout->addWidget(count, 1, 1);
    layout->addWidget(schoeller, 3, 1);

    QGroupBox* approximate = frame("Approximate Values (</>)", defaults);
    auto* approximateLayout = new QGridLayout(approximate);
    const char* choices[] = {"Ignore approximate values", "Don't ignore approximate values "};
    const char* notes[] = {"with graphics and calculations", ">10 or <10 will be handled as 10"};
    for (int i = 0; i < 2; ++i) {
        QRadioButton*& option = OB_Approximate[static_cast<std::size_t>(i)];
        option = new QRadioButton(choices[i], approximate);
        option->setObjectName(QString("OB_Approximate_%1").arg(i));
        connect(option, &QRadioButton::clicked, this, [this, i] { form_.Approximate = i; });
        approximateLayout->addWidget(option, 2 * i, 0);
        approximateLayout->addWidget(label(notes[i], approximate), 2 * i + 1, 0);
        approximateLayout->itemAtPosition(2 * i + 1, 0)->widget()->setContentsMargins(20, 0, 0, 0);
    }
    OB_Approximate[static_cast<std::size_t>(form_.Approximate)]->setChecked(true);
    layout->addWidget(approximate, 4, 1);
    return page;
}

QWidget* frmPreferences::buildThermometerTab() {
    auto* page = new QWidget(this);
    auto* outer = new QVBoxLayout(page);
    QGroupBox* thermometers = frame("Thermometers", page);
    outer->addWidget(thermometers);
    auto* layout = new QGridLayout(thermometers);

    LstThermometers = new QListWidget(thermometers);
    LstThermometers->setObjectName("LstThermometers");
    LstThermometers->setFlow(QListView::TopToBottom);
    LstThermometers->setWrapping(true);
    LstThermometers->setResizeMode(QListView::Adjust);
    LstThermometers->setFixedHeight(TwipsToPixelsY(2400, this));
    connect(LstThermometers, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        if (mirroring_) return;
        const int row = LstThermometers->row(item);
        if (row >= 0 && row < static_cast<int>(form_.ThermometerTicks.size()))
            form_.ThermometerTicks[static_cast<std::size_t>(row)] = item->checkState() == Qt::Checked;
    });
    connect(LstThermometers, &QListWidget::currentRowChanged, this, [this](int row) {
        if (mirroring_) return;
        form_.ClickThermometer(row);
        mirrorBoxes();
    });
    layout->addWidget(LstThermometers, 0, 0, 1, 2);
    const char* signs[] = {"+", "-"};
    auto* plusMinus = new QHBoxLayout();
    for (int k = 0; k < 2; ++k) {
        QPushButton*& b = CMD_Thermo[static_cast<std::size_t>(k)];
        b = new QPushButton(signs[k], thermometers);
        b->setObjectName(QString("CMD_Thermo_%1").arg(k));
        b->setFixedWidth(b->fontMetrics().horizontalAdvance("+") + 28);
        connect(b, &QPushButton::clicked, this, [this, k] {
            if (k == 0) form_.CopyThermometer();
            else form_.RemoveThermometer();
            mirrorThermometers();
            mirrorBoxes();
        });
        plusMinus->addWidget(b);
    }
    plusMinus->addStretch(1);
    layout->addLayout(plusMinus, 1, 0, 1, 2);

    auto* texts = new QGridLayout();
    const char* captions[] = {"Short Name:", "Label:", "Reference:", "Range:"};
    for (int k = 0; k < 4; ++k) {
        texts->addWidget(label(captions[k], thermometers), k, 0);
        texts->addWidget(box(ThermoParBox(k), thermometers), k, 1);
    }
    layout->addLayout(texts, 2, 0, 1, 2);

    // T(°C) = X / (Y ± log((P1)^N1 / (P2)^N2)) - 273.15, with the fraction drawn as one.
    auto* equation = new QGridLayout();
    auto* numerator = new QHBoxLayout();
    numerator->addStretch(1);
    numerator->addWidget(box(PrefBox::ThermoX, thermometers));
    numerator->addStretch(1);
    auto* bar = new QFrame(thermometers);
    bar->setFrameShape(QFrame::HLine);
    auto* denominator = new QHBoxLayout();
    denominator->addWidget(box(PrefBox::ThermoY, thermometers));
    denominator->addWidget(box(PrefBox::ThermoPlus, thermometers));
    denominator->addWidget(label("log(", thermometers));
    denominator->addWidget(label("(", thermometers));
    denominator->addWidget(box(PrefBox::ThermoPar1, thermometers));
    denominator->addWidget(label(")", thermometers));
    denominator->addWidget(box(PrefBox::ThermoN1, thermometers), 0, Qt::AlignTop);
    denominator->addWidget(label("/", thermometers));
    denominator->addWidget(label("(", thermometers));
    denominator->addWidget(box(PrefBox::ThermoPar2, thermometers));
    denominator->addWidget(label(")", thermometers));
    denominator->addWidget(box(PrefBox::ThermoN2, thermometers), 0, Qt::AlignTop);
    denominator->addWidget(label(")", thermometers));
    denominator->setSpacing(2);
    for (PrefBox b : {PrefBox::ThermoX, PrefBox::ThermoY, PrefBox::ThermoPar1, PrefBox::ThermoPar2})
        Boxes[b]->setFixedWidth(Boxes[b]->fontMetrics().horizontalAdvance("0000000") + 12);
    for (PrefBox b : {PrefBox::ThermoPlus, PrefBox::ThermoN1, PrefBox::ThermoN2})
        Boxes[b]->setFixedWidth(Boxes[b]->fontMetrics().horizontalAdvance("000") + 12);
    equation->addWidget(label("T(°C)=", thermometers), 0, 0, 3, 1, Qt::AlignVCenter);
    equation->addLayout(numerator, 0, 1);
    equation->addWidget(bar, 1, 1);
    equation->addLayout(denominator, 2, 1);
    equation->addWidget(label("- 273.15", thermometers), 0, 2, 3, 1, Qt::AlignVCenter);
    equation->setColumnStretch(3, 1);
    layout->addLayout(equation, 3, 0, 1, 2);
    outer->addStretch(1);
    return page;
}

QWidget* frmPreferences::buildCalculationsTab() {
    auto* page = new QWidget(this);
    auto* outer = new QGridLayout(page);

    QGroupBox* isotopes = frame("Isotopes", page);
    auto* isotopeLayout = new QGridLayout(isotopes);
    isotopeLayout->addWidget(label("Area for stable isotope calculations", isotopes), 0, 0, 1, 4);
    isotopeLayout->addWidget(box(PrefBox::Area, isotopes), 1, 0, 1, 4);
    struct Row {
        const char* left;
        PrefBox a, b;
    };
    const Row rows[] = {{"2H      = 18O*  ", PrefBox::MWLa, PrefBox::MWLb},
                        {"z(18O) = 18O*   ", PrefBox::OAlta, PrefBox::OAltb},
                        {"z(2H)   =   2H*", PrefBox::DAlta, PrefBox::DAltb},
                        {"T(18O) = 18O*   ", PrefBox::OTempa, PrefBox::OTempb},
                        {"T(2H)   =   2H*  ", PrefBox::DTempa, PrefBox::DTempb}};
    int r = 2;
    for (const Row& row : rows) {
        isotopeLayout->addWidget(label(row.left, isotopes), r, 0);
        isotopeLayout->addWidget(box(row.a, isotopes), r, 1);
        isotopeLayout->addWidget(label("+", isotopes), r, 2);
        isotopeLayout->addWidget(box(row.b, isotopes), r, 3);
        ++r;
    }
    outer->addWidget(isotopes, 0, 0);

    QGroupBox* gradient = frame("Geothermal Gradient", page);
    auto* gradientLayout = new QHBoxLayout(gradient);
    gradientLayout->addWidget(label("T (z) =", gradient));
    gradientLayout->addWidget(box(PrefBox::T0, gradient));
    gradientLayout->addWidget(label("+", gradient));
    gradientLayout->addWidget(box(PrefBox::Gradient, gradient));
    gradientLayout->addWidget(label("* km", gradient));
    gradient->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    outer->addWidget(gradient, 1, 0, Qt::AlignTop);

    QGroupBox* functions = frame("Functions", page);
    auto* functionLayout = new QGridLayout(functions);
    lstFunctions = new QListWidget(functions);
    lstFunctions->setObjectName("lstFunctions");
    fillChecked(*lstFunctions, form_.FunctionLines(), form_.FunctionTicks);
    connect(lstFunctions, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        const int row = lstFunctions->row(item);
        if (row >= 0 && row < static_cast<int>(form_.FunctionTicks.size()))
            form_.FunctionTicks[static_cast<std::size_t>(row)] = item->checkState() == Qt::Checked;
    });
    functionLayout->addWidget(lstFunctions, 0, 0, 6, 1);
    const char* captions[] = {"Shortname", "Description", "Reference"};
    for (int k = 0; k < 3; ++k) {
        QWidget* shown;
        if (k == 1) {
            auto* text = new QPlainTextEdit(functions);
            text->setReadOnly(true);
            text->setFixedHeight(TwipsToPixelsY(1000, this));
            shown = text;
        } else {
            auto* text = new QLineEdit(functions);
            text->setReadOnly(true);
            shown = text;
        }
        shown->setObjectName(QString("txtFunctions_%1").arg(k));
        txtFunctions[static_cast<std::size_t>(k)] = shown;
        functionLayout->addWidget(label(captions[k], functions), 2 * k, 1);
        functionLayout->addWidget(shown, 2 * k + 1, 1);
    }
    connect(lstFunctions, &QListWidget::currentRowChanged, this, [this](int row) {
        form_.ClickFunction(row);
        static_cast<QLineEdit*>(txtFunctions[0])->setText(ToQt(form_.FunctionTexts[0]));
        static_cast<QPlainTextEdit*>(txtFunctions[1])->setPlainText(ToQt(form_.FunctionTexts[1]));
        static_cast<QLineEdit*>(txtFunctions[2])->setText(ToQt(form_.FunctionTexts[2]));
    });
    outer->addWidget(functions, 0, 1, 2, 1);
    return page;
}

QLineEdit* frmPreferences::fieldBox(const char* name, std::string ParameterFields::*field, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    connect(edit, &QLineEdit::textChanged, this, [this, edit, field] {
        if (!mirroring_) form_.Structure.Fields.*field = FromQt(edit->text());
    });
    // Enter moves on as Tab does.
    connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    return edit;
}

QWidget* frmPreferences::buildStructureTab() {
    auto* page = new QWidget(this);
    auto* outer = new QGridLayout(page);

    auto* top = new QHBoxLayout();
    top->addWidget(label("Parameter group", page));
    CB_Type = new QComboBox(page);
    CB_Type->setObjectName("CB_Type");
    for (const char* name : ParameterGroupNames) CB_Type->addItem(name);
    connect(CB_Type, &QComboBox::activated, this, [this](int g) {
        form_.Structure.ChooseGroup(g);
        TellAvailableParametersGroup(g);
        mirrorStructure();
    });
    top->addWidget(CB_Type, 1);
    outer->addLayout(top, 0, 0, 1, 2);

    LST = new QListWidget(page);
    LST->setObjectName("LST");
    LST->setFlow(QListView::TopToBottom);
    LST->setWrapping(true);
    LST->setResizeMode(QListView::Adjust);
    LST->setFixedSize(TwipsToPixelsX(2600, this), TwipsToPixelsY(4200, this));
    LST->installEventFilter(this);
    connect(LST, &QListWidget::currentRowChanged, this, [this](int row) {
        if (mirroring_ || row < 0) return;
        form_.Structure.Click(row);
        mirrorStructure();
    });
    AcceptParameterDrops(*LST, [this](const ParameterNames& names) { dropOnList(names); });
    outer->addWidget(LST, 1, 0, Qt::AlignTop);

    auto* buttons = new QVBoxLayout();
    const QStyle::StandardPixmap arrows[] = {QStyle::SP_ArrowUp, QStyle::SP_ArrowDown};
    for (int k = 0; k < 2; ++k) {
        QPushButton*& b = cmd_updown[static_cast<std::size_t>(k)];
        b = new QPushButton(style()->standardIcon(arrows[k]), "", page);
        b->setObjectName(QString("cmd_updown_%1").arg(k));
        b->setFixedWidth(TwipsToPixelsX(480, this));
        connect(b, &QPushButton::clicked, this, [this, k] {
            form_.Structure.Move(k == 0 ? -1 : +1);
            mirrorStructure();
        });
        buttons->addWidget(b);
    }
    auto small = [&](QPushButton*& b, const char* name, const char* caption, const char* tip) {
        b = new QPushButton(caption, page);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setFixedWidth(TwipsToPixelsX(480, this));
        buttons->addWidget(b);
    };
    small(CMD_New, "CMD_New", "+", "Create new Parameter");
    small(cmd_rem, "cmd_rem", "-", "Remove Parameter");
    small(CMD_AvailParams, "CMD_AvailParams", "P", "Select from Parameter List");
    buttons->addStretch(1);
    connect(CMD_New, &QPushButton::clicked, this, [this] {
        form_.Structure.New();
        mirrorStructure();
        TB_Label->setFocus();
        TB_Label->selectAll();
    });
    connect(cmd_rem, &QPushButton::clicked, this, [this] {
        form_.RemoveParameter();
        mirrorStructure();
        mirrorGrid();
    });
    connect(CMD_AvailParams, &QPushButton::clicked, this, [this] { ShowAvailableParameters(form_.Structure.Group()); });
    outer->addLayout(buttons, 1, 1);

    QGroupBox* description = frame("Parameter Description", page);
    auto* fields = new QGridLayout(description);
    TB_Label = fieldBox("TB_Label", &ParameterFields::Label, description);
    TB_Name = fieldBox("TB_Name", &ParameterFields::Name, description);
    TB_FMW = fieldBox("TB_FMW", &ParameterFields::FMW, description);
    TB_z = fieldBox("TB_z", &ParameterFields::Charge, description);
    cmdCalcFMW = new QPushButton("Calculate", description);
    cmdCalcFMW->setObjectName("cmdCalcFMW");
    connect(cmdCalcFMW, &QPushButton::clicked, this, [this] {
        form_.Structure.Calculate();
        mirrorStructure();
    });
    CB_Format = new QComboBox(description);
    CB_Format->setObjectName("CB_Format");
    CB_Format->setEditable(true);
    for (const std::string& format : ComboItems(combo::NumberFormats)) CB_Format->addItem(ToQt(format));
    connect(CB_Format, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!mirroring_) form_.Structure.Fields.Format = FromQt(text);
    });
    fields->addWidget(label("Display label", description), 0, 0);
    fields->addWidget(TB_Label, 0, 1, 1, 2);
    fields->addWidget(label("Internal name", description), 1, 0);
    fields->addWidget(TB_Name, 1, 1, 1, 2);
    fields->addWidget(label("Formula weight", description), 2, 0);
    fields->addWidget(TB_FMW, 2, 1);
    fields->addWidget(cmdCalcFMW, 2, 2);
    fields->addWidget(label("Charge", description), 3, 0);
    fields->addWidget(TB_z, 3, 1);
    fields->addWidget(label("Display Format", description), 4, 0);
    fields->addWidget(CB_Format, 4, 1, 1, 2);

    QGroupBox* levels = frame("Guideline/Tolerance levels", description);
    auto* levelLayout = new QGridLayout(levels);
    TB_Rec_up = fieldBox("TB_Rec_up", &ParameterFields::RecommendedUpper, levels);
    TB_Rec_lo = fieldBox("TB_Rec_lo", &ParameterFields::RecommendedLower, levels);
    TB_Tol_up = fieldBox("TB_Tol_up", &ParameterFields::ToleratedUpper, levels);
    TB_Tol_lo = fieldBox("TB_Tol_lo", &ParameterFields::ToleratedLower, levels);
    const std::pair<const char*, QLineEdit*> limits[] = {{"Recommended upper limit", TB_Rec_up},
                                                         {"Recommended lower limit", TB_Rec_lo},
                                                         {"Tolerated upper limit", TB_Tol_up},
                                                         {"Tolerated lower limit", TB_Tol_lo}};
    int row = 0;
    for (const auto& [caption, edit] : limits) {
        levelLayout->addWidget(label(caption, levels), row, 0);
        levelLayout->addWidget(edit, row++, 1);
    }
    TB_Reference = new QPlainTextEdit(levels);
    TB_Reference->setObjectName("TB_Reference");
    TB_Reference->setFixedHeight(TwipsToPixelsY(800, this));
    connect(TB_Reference, &QPlainTextEdit::textChanged, this, [this] {
        if (!mirroring_) form_.Structure.Fields.Reference = FromQt(TB_Reference->toPlainText());
    });
    levelLayout->addWidget(label("Reference", levels), row, 0, Qt::AlignTop);
    levelLayout->addWidget(TB_Reference, row, 1);
    fields->addWidget(levels, 5, 0, 1, 3);

    CMD_Save = new QPushButton("Apply", description);
    CMD_Save->setObjectName("CMD_Save");
    connect(CMD_Save, &QPushButton::clicked, this, [this] {
        form_.ApplyParameter();
        mirrorStructure();
        mirrorGrid();
    });
    fields->addWidget(CMD_Save, 6, 2);
    outer->addWidget(description, 0, 2, 2, 1);
    return page;
}

void frmPreferences::dropOnList(const ParameterNames& names) {
    const std::optional<int> shownGroup = AvailableParametersGroup();
    if (!shownGroup || names.empty()) return;
    // The entry dragged: the list's current one, by its short name in the group the list shows.
    const int listGroup = *shownGroup;
    for (const MaskParameter& entry : Database().AvailableParameters) {
        if (entry.Group != listGroup || entry.Name != names.back()) continue;
        ParameterFields dragged = FieldsOf(entry);
        dragged.Reference.clear();
        dragged.Format.clear();
        form_.DropParameter(dragged, listGroup);
        break;
    }
    mirrorStructure();
    mirrorGrid();
}

void frmPreferences::mirrorStructure() {
    mirroring_ = true;
    const DataStructureForm& s = form_.Structure;
    CB_Type->setCurrentIndex(s.Group());
    LST->clear();
    for (const std::string& line : s.Lines()) LST->addItem(ToQt(line));
    LST->setCurrentRow(s.Selected());
    const ParameterFields& f = s.Fields;
    const std::pair<QLineEdit*, const std::string*> boxes[] = {{TB_Label, &f.Label},
                                                               {TB_Name, &f.Name},
                                                               {TB_FMW, &f.FMW},
                                                               {TB_z, &f.Charge},
                                                               {TB_Rec_up, &f.RecommendedUpper},
                                                               {TB_Rec_lo, &f.RecommendedLower},
                                                               {TB_Tol_up, &f.ToleratedUpper},
                                                               {TB_Tol_lo, &f.ToleratedLower}};
    for (const auto& [edit, text] : boxes)
        if (edit->text() != ToQt(*text)) edit->setText(ToQt(*text));
    if (TB_Reference->toPlainText() != ToQt(f.Reference)) TB_Reference->setPlainText(ToQt(f.Reference));
    CB_Format->setCurrentText(ToQt(f.Format));
    const bool edit = s.EditEnabled();
    for (QWidget* w : std::initializer_list<QWidget*>{CB_Format, TB_Name, TB_Rec_up, TB_Rec_lo, TB_Tol_up, TB_Tol_lo})
        w->setEnabled(edit);
    CMD_New->setEnabled(s.NewEnabled);
    TB_FMW->setEnabled(s.WeightEnabled());
    cmdCalcFMW->setEnabled(s.WeightEnabled());
    TB_z->setEnabled(s.ChargeEnabled());
    mirroring_ = false;
}

void frmPreferences::mirrorAll() {
    mirrorBoxes();
    mirrorGrid();
    mirrorThermometers();
    mirroring_ = true;
    fillChecked(*lstFunctions, form_.FunctionLines(), form_.FunctionTicks);
    OB_DBIndexCol[static_cast<std::size_t>(form_.IndexColumnFirst)]->setChecked(true);
    OB_Approximate[static_cast<std::size_t>(form_.Approximate)]->setChecked(true);
    cbDateSorted->setChecked(form_.DatesSortable);
    mirroring_ = false;
    mirrorStructure();
}

void frmPreferences::leave(PrefBox which) {
    if (mirroring_) return;
    QLineEdit* edit = Boxes.at(which);
    const bool wasShortName = which == PrefBox::ThermoShortName;
    const bool taken =
        form_.Leave(which, which == PrefBox::PhrThermoFile ? PathFromQt(edit->text()) : FromQt(edit->text()));
    const QString shown = which == PrefBox::PhrThermoFile ? PathToQt(form_.Text(which)) : ToQt(form_.Text(which));
    if (edit->text() != shown) edit->setText(shown);
    if (taken && wasShortName) mirrorThermometers();
}

void frmPreferences::mirrorBoxes() {
    mirroring_ = true;
    for (auto& [which, edit] : Boxes) {
        const QString shown = which == PrefBox::PhrThermoFile ? PathToQt(form_.Text(which)) : ToQt(form_.Text(which));
        if (edit->text() != shown) edit->setText(shown);
    }
    Boxes.at(PrefBox::PhrThermoFile)->setCursorPosition(Boxes.at(PrefBox::PhrThermoFile)->text().size());
    const bool selected = form_.SelectedThermometer() >= 0;
    for (int k = 0; k <= 10; ++k) Boxes.at(ThermoParBox(k))->setEnabled(selected);
    mirroring_ = false;
}

void frmPreferences::mirrorGrid() {
    mirroring_ = true;
    // The names offered follow the parameters of the data structure.
    QStringList names;
    for (const std::string& name : form_.Columns.Names) names << ToQt(name);
    QStringList offered;
    for (int i = 0; i < CB_RecListTitle->count(); ++i) offered << CB_RecListTitle->itemText(i);
    if (names != offered) {
        CB_RecListTitle->clear();
        CB_RecListTitle->addItems(names);
    }
    FlexGrid& grid = *Grd_RecListTitle;
    const auto& rows = form_.Columns.Rows;
    grid.SetRows(static_cast<int>(rows.size()) + 1);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        grid.SetTextMatrix(static_cast<int>(r) + 1, 0, rows[r].Name);
        grid.SetTextMatrix(static_cast<int>(r) + 1, 1, rows[r].Length);
    }
    if (grid.Row() != form_.Columns.Row + 1) grid.SetRow(form_.Columns.Row + 1);
    mirroring_ = false;
}

void frmPreferences::mirrorThermometers() {
    mirroring_ = true;
    fillChecked(*LstThermometers, form_.ThermometerLines(), form_.ThermometerTicks);
    LstThermometers->setCurrentRow(form_.SelectedThermometer());
    mirroring_ = false;
}

void frmPreferences::gridCommitted(int row, int col, const std::string& text) {
    const int r = row - 1;
    form_.Columns.SetCell(r, col, text);
    if (col == ColumnGrid::Name && enterOnName_) {
        form_.Columns.Row = r;
        form_.Columns.EnterOnName();
    }
    enterOnName_ = false;
    if (r < 0 || r >= static_cast<int>(form_.Columns.Rows.size())) return;
    Grd_RecListTitle->SetTextMatrix(row, 0, form_.Columns.Rows[static_cast<std::size_t>(r)].Name);
    Grd_RecListTitle->SetTextMatrix(row, 1, form_.Columns.Rows[static_cast<std::size_t>(r)].Length);
}

bool frmPreferences::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LST && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        form_.RemoveParameter();
        mirrorStructure();
        mirrorGrid();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (watched == CB_RecListTitle || watched == CB_RecListTitle->lineEdit())) enterOnName_ = true;
    }
    for (auto& [which, edit] : Boxes) {
        if (watched != edit) continue;
        if (event->type() == QEvent::FocusOut) leave(which);
        if (event->type() == QEvent::KeyPress && entersLikeTab(which)) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                // The box is left as Tab leaves it, checked first also where the window system
                // moves no focus (an inactive window).
                leave(which);
                focusNextChild();
                return true;
            }
        }
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void frmPreferences::tabChanged(int tab) {
    SetHelpContextID(*this, TabHelpContext[static_cast<std::size_t>(tab)]);
    cmd_exit[3]->setVisible(tab == 3);
    if (tab != 3) CloseWindowsNamed({"frmAvailParams"});
}

void frmPreferences::Save() {
    nameEditor_->CommitEdit();
    widthEditor_->CommitEdit();
    form_.Save();
    // A rebuild under a new structure leaves the dialog on the new template with the settings
    // made from the defaults: every tab shows them.
    mirrorAll();
    UnloadParamList();
}

void frmPreferences::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (sub && frameExtra_.isValid()) sub->setFixedSize(size() + frameExtra_);
}

void frmPreferences::closeWindow() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
    else close();
}

void frmPreferences::closeEvent(QCloseEvent* event) {
    UnloadParamList();
    CloseWindowsNamed({"frmAvailParams"});
    if (Shell().DatabaseOpen) EnableToolbar(true);
    QWidget::closeEvent(event);
}

frmPreferences& ShowPreferences(QMdiArea& area) {
    QPointer<frmPreferences>& window = loadedPreferences();
    if (!window) {
        window = new frmPreferences();
        QMdiSubWindow* sub = area.addSubWindow(window, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setObjectName("frmPreferencesFrame");
        // While the dialog is the active window, the toolbar's commands wait.
        QObject::connect(&area, &QMdiArea::subWindowActivated, window, [sub](QMdiSubWindow* active) {
            if (active == sub) EnableToolbar(false);
        });
    }
    window->show();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        // A fixed border: the frame keeps the size of the contents, which lay themselves out at
        // their own fixed size (resizeEvent follows them when that changes).
        sub->adjustSize();
        window->frameExtra_ = sub->size() - window->size();
        sub->setFixedSize(window->size() + window->frameExtra_);
        // The tabs give up what the area lacks (their pages scroll); the buttons stay in view.
        if (area.isVisible()) {
            const QSize besideTabs = window->size() - window->SSTab1->size() + window->frameExtra_;
            window->SSTab1->setMaximumSize((area.viewport()->size() - besideTabs).expandedTo(QSize(0, 0)));
            window->layout()->activate();
            KeepInsideSpace(*sub);
        }
        area.setActiveSubWindow(sub);
    }
    EnableToolbar(false);
    return *window;
}

}  // namespace tembrel
