#include "graph/ui/frmAssignSymbol.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "database/DatabaseState.h"
#include "graph/GraphTables.h"
#include "graph/SymbolGroupEditor.h"
#include "graph/SymbolShapes.h"
#include "graph/ui/DisplayListView.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TopmostWindow.h"
#include "window/ShellLink.h"

namespace tembrel {
namespace {

QPointer<frmAssignSymbol>& loadedWindow() {
    static QPointer<frmAssignSymbol> window;
    return window;
}

// The preview box, in twips: one shape in its middle.
constexpr float PreviewHalfSize = 150;

}  // namespace

frmAssignSymbol& frmAssignSymbol::Open() {
    if (!loadedWindow()) loadedWindow() = new frmAssignSymbol(ProgramMainWindow());
    frmAssignSymbol& window = *loadedWindow();
    window.show();
    window.raise();
    window.activateWindow();
    return window;
}

frmAssignSymbol* frmAssignSymbol::Loaded() { return loadedWindow().data(); }

frmAssignSymbol::frmAssignSymbol(QWidget* owner) : QWidget(owner, TopmostWindowFlags(Qt::Tool)) {
    setObjectName("frmAssignSymbol");
    setWindowTitle("Assign Symbol");
    setAttribute(Qt::WA_DeleteOnClose);
    groups_ = std::make_unique<SymbolGroupEditor>(graphTables().SymbolGroups, true);
    list_ = new QListWidget(this);
    list_->setObjectName("lst");
    for (int p = 0; p < groups_->Count(); ++p) list_->addItem(ToQt(groups_->Entry(p)));
    preview_ = new DisplayListView(this);
    preview_->setObjectName("pctSymbol");
    preview_->setFixedSize(40, 40);
    preview_->showList(&SymbolDialogs().assign);
    auto* assign = new QPushButton("&Assign", this);
    assign->setObjectName("cmd_exit_0");
    assign->setDefault(true);
    assign->setToolTip("Assign this symbol to selected records");
    auto* close = new QPushButton("&Close", this);
    close->setObjectName("cmd_exit_1");
    EscapeClicks(*this, *close);
    auto* layout = new QGridLayout(this);
    layout->addWidget(list_, 0, 0, 3, 1);
    layout->addWidget(new QLabel("Symbol:", this), 0, 1);
    layout->addWidget(preview_, 0, 2);
    layout->addWidget(assign, 1, 1, 1, 2);
    layout->addWidget(close, 2, 1, 1, 2);
    connect(list_, &QListWidget::currentRowChanged, this, &frmAssignSymbol::showSymbol);
    connect(assign, &QPushButton::clicked, this, &frmAssignSymbol::Assign);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    if (list_->count() > 0) list_->setCurrentRow(0);
}

frmAssignSymbol::~frmAssignSymbol() {
    if (loadedWindow() == this) loadedWindow() = nullptr;
}

int frmAssignSymbol::CurrentGroup() const {
    const int row = list_->currentRow();
    return row >= 0 && row < groups_->Count() ? groups_->GroupAt(row) : -1;
}

void frmAssignSymbol::showSymbol() {
    SymbolDialogs().assign.Clear();
    const int group = CurrentGroup();
    const auto& groups = graphTables().SymbolGroups;
    if (group >= 0 && static_cast<std::size_t>(group) < groups.size()) {
        const float middle = static_cast<float>(preview_->width()) * 15 / 2;
        PlotSymbol(middle, middle, groups[static_cast<std::size_t>(group)].Symbol, "ASSIGNYMBOLFORM",
                   PreviewHalfSize, 0);
    }
    preview_->update();
}

void frmAssignSymbol::Assign() {
    const int group = CurrentGroup();
    showSymbol();
    if (group >= 0) AssignSelectedRecords(group);
}

bool frmAssignSymbol::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) MainShell().EnableToolbar(false);
    return QWidget::event(event);
}

void frmAssignSymbol::closeEvent(QCloseEvent* event) {
    MainShell().SetCurrentToolbar(ToolbarSet::RecordList);
    // The groups and every record's group go to the settings file now, so that a later failure
    // of the run cannot lose them.
    if (!Database().SettingsPath.empty()) MainShell().WriteDatasetDefaults();
    event->accept();
}

}  // namespace tembrel
