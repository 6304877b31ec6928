#include "records/ui/frmImportText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "base/ByteCodec.h"
#include "base/NumberText.h"
#include "chemistry/ParameterPickers.h"
#include "chemistry/ui/ParameterDragDrop.h"
#include "chemistry/ui/frmParamList.h"
#include "database/DatabaseFile.h"
#include "database/ui/frmDateCorrection.h"
#include "platform/UserInterface.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TopmostWindow.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"
#include "records/AsciiExport.h"
#include "records/AsciiImport.h"
#include "records/ImportAssignment.h"
#include "records/RecordList.h"
#include "window/ShellLink.h"
#include "window/ui/ChildHostLink.h"
#include "window/ui/HelpWindow.h"
#include "window/ui/WindowCentering.h"

namespace tembrel {
namespace {

constexpr int ImportHelpContext = 5;
constexpr int GridWidthTwips = 6600;

QPointer<frmImportText>& instance() {
    static QPointer<frmImportText> window;
    return window;
}

QMdiSubWindow* frameOf(QWidget* widget) { return qobject_cast<QMdiSubWindow*>(widget->parentWidget()); }

void fillUnits(QComboBox& box) {
    for (const char* unit : ImportUnitNames) box.addItem(unit);
    box.setCurrentIndex(0);
}

}  // namespace

frmImportText* frmImportText::Show(QMdiArea& area, const std::string& path) {
    if (QPointer<frmImportText>& open = instance()) {
        if (QMdiSubWindow* sub = frameOf(open)) sub->close();
        else open->close();
        delete open.data();
    }
    ShownText why;
    std::optional<ImportFile> file = ImportFile::Read(path, &why);
    if (!file) {
        Message(why, mb::Exclamation);
        return nullptr;
    }
    BusyPointer busy;
    auto* window = new frmImportText(path, std::move(*file));
    instance() = window;
    QMdiSubWindow* sub = AddFixedDialog(area, *window);
    connect(&area, &QMdiArea::subWindowActivated, window, [sub](QMdiSubWindow* active) {
        if (active == sub) MainShell().EnableToolbar(false);
    });
    sub->show();
    area.setActiveSubWindow(sub);
    MainShell().EnableToolbar(false);
    return window;
}

frmImportText* frmImportText::Loaded() { return instance(); }

frmImportText::frmImportText(const std::string& path, ImportFile file)
    : path_(path), file_(std::move(file)), mode_(path) {
    setObjectName("frmImportText");
    setWindowTitle("Import ASCII file...");
    setAttribute(Qt::WA_DeleteOnClose);
    build();
    connectControls();
    fillGrid();
    SetHelpContextID(*this, ImportHelpContext);
}

frmImportText::~frmImportText() { MainShell().EnableToolbar(true); }

void frmImportText::build() {
    grd_Params = new FlexGrid(this);
    grd_Params->setObjectName("grd_Params");
    CB1 = new QComboBox(this);
    CB1->setObjectName("CB1");
    CB1->setEditable(true);
    for (const std::string& item : ParameterListItems(param_list::All)) CB1->addItem(ToQt(item));
    CB1->hide();
    cboUnits = new QComboBox(this);
    cboUnits->setObjectName("cboUnits");
    fillUnits(*cboUnits);
    cboUnits->hide();
    cboUnits->installEventFilter(this);
    parameterEditor_ = new GridCellEditor(CB1, this);
    unitEditor_ = new GridCellEditor(cboUnits, this);

    Unit_Combo = new QComboBox;
    Unit_Combo->setObjectName("Unit_Combo");
    fillUnits(*Unit_Combo);
    auto* units = new QGroupBox("Unit of imported concentrations");
    (new QVBoxLayout(units))->addWidget(Unit_Combo);

    auto* existing = new QGroupBox;
    auto* existingLayout = new QVBoxLayout(existing);
    OB_Existing[0] = new QRadioButton("Overwrite existing samples");
    OB_Existing[1] = new QRadioButton("Append");
    for (std::size_t i = 0; i < OB_Existing.size(); ++i) {
        OB_Existing[i]->setObjectName(QString("OB_Existing%1").arg(i));
        existingLayout->addWidget(OB_Existing[i]);
    }
    OB_Existing[1]->setChecked(true);

    LB_Parameters = new QLabel(ToQt(ParametersLabel(file_)));
    LB_Parameters->setObjectName("LB_Parameters");
    Lb_Samples = new QLabel(ToQt(SamplesLabel(file_)));
    Lb_Samples->setObjectName("Lb_Samples");

    ok_Button = new QPushButton("&OK");
    ok_Button->setObjectName("ok_Button");
    Cancel_Buttom = new QPushButton("&Cancel");
    Cancel_Buttom->setObjectName("Cancel_Buttom");
    EscapeClicks(*this, *Cancel_Buttom);
    BT_Help = new QPushButton("&Help");
    BT_Help->setObjectName("BT_Help");
    CMD_Params = new QPushButton("&P");
    CMD_Params->setObjectName("CMD_Params");

    auto* side = new QVBoxLayout;
    side->addWidget(units);
    side->addWidget(existing);
    side->addWidget(LB_Parameters);
    side->addWidget(Lb_Samples);
    side->addStretch(1);
    side->addWidget(CMD_Params);
    side->addWidget(ok_Button);
    side->addWidget(Cancel_Buttom);
    side->addWidget(BT_Help);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(grd_Params, 1);
    layout->addLayout(side);
    grd_Params->setMinimumSize(TwipsToPixelsX(GridWidthTwips, this), TwipsToPixelsY(4200, this));
}

void frmImportText::connectControls() {
    parameterEditor_->Attach(grd_Params, [](int row, int col) { return row >= 1 && col == 2; });
    unitEditor_->Attach(grd_Params, [](int row, int col) { return row >= 1 && col == 3; });
    connect(grd_Params, &FlexGrid::KeyDown, this, [this](int keyCode, int) {
        if (keyCode == vbkey::Delete && grd_Params->Row() >= 1 && grd_Params->Col() >= 2) grd_Params->SetText("");
    });
    connect(grd_Params, &FlexGrid::Scroll, this, [this] {
        CB1->hide();
        cboUnits->hide();
    });
    AcceptParameterDrops(*grd_Params, [this](const ParameterNames& names, int, int) {
        if (names.empty() || grd_Params->Row() < 1) return;
        grd_Params->SetTextMatrix(grd_Params->Row(), 2, TrimBlanks(names.front()));
    });
    connect(Unit_Combo, &QComboBox::activated, this, &frmImportText::unitChosen);
    connect(CMD_Params, &QPushButton::clicked, this, [] { ShowfrmParamList(param_list::All); });
    connect(ok_Button, &QPushButton::clicked, this, &frmImportText::ok);
    connect(Cancel_Buttom, &QPushButton::clicked, this, &frmImportText::closeDialog);
    connect(BT_Help, &QPushButton::clicked, this, [] { ShowHelpContext(ImportHelpContext); });
}

bool frmImportText::eventFilter(QObject* watched, QEvent* event) {
    // Delete in the unit box empties the unit cell.
    if (watched == cboUnits && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        cboUnits->hide();
        grd_Params->SetText("");
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void frmImportText::fillGrid() {
    const std::vector<ImportRow> rows = FillImportParameters(file_);
    grd_Params->SetCols(4);
    grd_Params->SetRows(static_cast<int>(rows.size()) + 1);
    grd_Params->SetFixedRows(1);
    grd_Params->SetFixedCols(1);
    const int inner = GridWidthTwips - 300;
    grd_Params->SetColWidth(0, static_cast<int>(RoundHalfEven(inner * 0.1)));
    for (int c = 1; c <= 3; ++c) grd_Params->SetColWidth(c, static_cast<int>(RoundHalfEven(inner * 0.3)));
    const char* headings[] = {"Col", "Text File", ProductName, "Unit"};
    for (int c = 0; c < 4; ++c) grd_Params->SetTextMatrix(0, c, headings[c]);
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int row = static_cast<int>(k) + 1;
        grd_Params->SetTextMatrix(row, 0, std::to_string(row));
        grd_Params->SetTextMatrix(row, 1, rows[k].name);
        grd_Params->SetTextMatrix(row, 2, rows[k].parameter);
        grd_Params->SetTextMatrix(row, 3, rows[k].unit);
    }
    SetGridDefaults(*grd_Params);
    if (grd_Params->Rows() > 1) {
        grd_Params->SetRow(1);
        grd_Params->SetCol(0);
    }
}

void frmImportText::unitChosen(int index) {
    const std::string unit = ImportUnitNames[static_cast<std::size_t>(index)];
    for (int row = 1; row < grd_Params->Rows(); ++row)
        if (!grd_Params->TextMatrix(row, 3).empty()) grd_Params->SetTextMatrix(row, 3, unit);
}

void frmImportText::ok() {
    parameterEditor_->CommitEdit();
    unitEditor_->CommitEdit();
    std::vector<ImportRow> rows;
    for (int row = 1; row < grd_Params->Rows(); ++row)
        rows.push_back({grd_Params->TextMatrix(row, 1), grd_Params->TextMatrix(row, 2), grd_Params->TextMatrix(row, 3)});
    PlannedImport planned;
    {
        BusyPointer busy;
        planned = PlanImport(rows, OB_Existing[0]->isChecked());
    }
    if (planned.outcome == PlanOutcome::Refused || planned.outcome == PlanOutcome::DeclinedOverwrite) return;
    if (planned.outcome == PlanOutcome::Run) {
        BusyPointer busy;
        ImportHooks hooks;
        hooks.AskDateCorrection = [this](const std::string& message, const std::string& label) {
            return RunDateCorrectionDialog(this, message, label);
        };
        hooks.WriteLog = [](std::string_view line) { MainShell().WriteLog(line); };
        ImportProc(file_, planned.plan, ImportReplacements, hooks);
    } else {
        InitIndArr();
        FillRecListArr();
        BuildRecList();
    }
    closeDialog();
}

void frmImportText::closeDialog() {
    if (QMdiSubWindow* sub = frameOf(this)) sub->close();
    else close();
}

void PlugImportExportCommands(CommandPlugs& plugs) {
    PlugMenuCommand(plugs, MenuArray::File, {6}, [](int) {
        QMdiArea* area = ChildHost().ChildArea();
        if (!area) return;
        if (std::optional<std::string> path = MainShell().ChooseImportFile()) frmImportText::Show(*area, *path);
    });
    PlugMenuCommand(plugs, MenuArray::File, {7}, [](int) { ExportAscii(); });
}

}  // namespace tembrel
