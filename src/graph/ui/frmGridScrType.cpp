#include "graph/ui/frmGridScrType.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

#include "database/ProgramMode.h"
#include "graph/GraphData.h"
#include "platform/UserInterface.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/GridEditing.h"
#include "platform/ui/QtText.h"
#include "platform/ui/Twips.h"
#include "platform/ui/VbKeys.h"
#include "records/GridFile.h"
#include "records/ui/FlexGridSheet.h"
#include "window/ShellLink.h"
#include "window/ui/ChildHostLink.h"
#include "window/ui/ChildMenus.h"
#include "window/ui/HelpWindow.h"
#include "window/ui/WindowListMenu.h"

namespace tembrel {
namespace {

QPointer<frmGridScrType>& loadedWindow() {
    static QPointer<frmGridScrType> window;
    return window;
}

using Item = ChildMenuItem;
constexpr Item FileItems[] = {{1, "&Save", ""}, {2, "E&xit", ""}};
constexpr Item EditItems[] = {{1, "&Copy", ""}};
constexpr Item WindowItems[] = {
    {1, "Tile &Horizontal", ""}, {2, "Tile &Vertical", ""}, {3, "&Cascade", ""}, {4, "&Arrange Icons", ""}};
constexpr Item HelpItems[] = {{1, "&Contents", ""}, {2, "&Using Help", ""}, {3, "-", ""}, {4, "&About", ""}};

constexpr double OpeningWidth = 8500;  // twips
constexpr double OpeningHeight = 6460;

}  // namespace

frmGridScrType& frmGridScrType::Open(QMdiArea& area) {
    frmGridScrType* window = Loaded();
    if (!window) {
        window = new frmGridScrType(area);
        QMdiSubWindow* sub = area.addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->resize(TwipsToPixelsX(OpeningWidth, window), TwipsToPixelsY(OpeningHeight, window));
        loadedWindow() = window;
    }
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        sub->show();
        area.setActiveSubWindow(sub);
    }
    return *window;
}

frmGridScrType* frmGridScrType::Loaded() { return loadedWindow().data(); }

frmGridScrType::frmGridScrType(QMdiArea& area) : area_(area), plugs_(ChildCommands()) {
    setObjectName("frmGridScrType");
    setWindowTitle("Graph Data...");
    setAttribute(Qt::WA_DeleteOnClose);
    grid_ = new FlexGrid(this);
    grid_->setObjectName("Grid");
    SetGridDefaults(*grid_);
    grid_->hide();
    cells_ = std::make_unique<FlexGridSheet>(*grid_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid_);
    connect(grid_, &FlexGrid::Click, this, [] { MainShell().SetToolbarButtonEnabled("copy", true); });
    // Enter moves on to the next cell, as Tab does.
    connect(grid_, &FlexGrid::KeyPress, this, [this](int key) {
        if (key == vbkey::Return && grid_->Col() + 1 < grid_->Cols()) grid_->SetCol(grid_->Col() + 1);
    });
    buildMenus();
    plugCommands();
}

frmGridScrType::~frmGridScrType() {
    if (loadedWindow() == this) loadedWindow() = nullptr;
}

void frmGridScrType::buildMenus() {
    menus_ << AddChildMenu(*this, *this, "&File", "mnu_File", "File", FileItems);
    menus_ << AddChildMenu(*this, *this, "&Edit", "mnu_Edit", "Edit", EditItems);
    QMenu* windows = AddChildMenu(*this, *this, "&Window", "mnu_Window", "Windows", WindowItems);
    auto* list = new WindowListMenu(*windows, area_);
    connect(windows, &QMenu::aboutToShow, list, &WindowListMenu::Refresh);
    menus_ << windows;
    menus_ << AddChildMenu(*this, *this, "&Help", "mnu_Help", "Help", HelpItems);
}

void frmGridScrType::plugCommands() {
    plugs_.Plug("File", {1}, [this](int) { SaveGridData(*cells_); });
    plugs_.Plug("File", {2}, [this](int) {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
        else close();
    });
    plugs_.Plug("Edit", {1}, [this](int) { Copy(); });
    plugs_.Plug("Windows", {1, 2, 3, 4}, [](int n) { ChildHost().ArrangeWindows(n); });
    plugs_.Plug("Help", {1, 2, 4}, [this](int n) { Helpmenu(n, window()); });
}

void frmGridScrType::ShowGraphData(int graph) {
    setWindowTitle("Save Graph Data...");
    grid_->SetRedraw(false);
    tembrel::ShowGraphData(graph, *cells_);
    SetGridDefaults(*grid_);
    grid_->SetRedraw(true);
    grid_->show();
}

void frmGridScrType::Copy() {
    BusyPointer busy;
    QApplication::clipboard()->setText(
        ToQt(CopiedBlock(*cells_, grid_->Row(), grid_->Col(), grid_->RowSel(), grid_->ColSel())));
    GraphMode() = "";
}

}  // namespace tembrel
