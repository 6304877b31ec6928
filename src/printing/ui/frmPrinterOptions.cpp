/*
 * Ties the controls of the print options window to one SheetSession. A user action is passed to a
 * part of the session, and the show methods then read the state back and refill the controls, so
 * the session, not the widgets, holds the truth. While lists are refilled, filling_ and signal
 * blockers keep the changes from being taken for user input. The lower half is a stack showing the
 * tabs, the legend frame or the template designer. The window lives as long as its session:
 * closing it hides it while the preview is open and otherwise ends the sheet, and the end notice
 * deletes it.
 */
#include "printing/ui/frmPrinterOptions.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPageLayout>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include "base/ProgramFolder.h"
#include "platform/UserInterface.h"
#include "platform/ui/EscapeKey.h"
#include "platform/ui/HelpTopic.h"
#include "platform/ui/ProgramPrinter.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TopmostWindow.h"
#include "platform/ui/Twips.h"
#include "printing/PageTemplateSettings.h"
#include "printing/SheetSession.h"
#include "printing/ui/ArrangementTab.h"
#include "printing/ui/FillInGrid.h"
#include "printing/ui/PageSetupPanel.h"
#include "printing/ui/SheetLegendFrame.h"
#include "printing/ui/SheetTitleFrame.h"
#include "printing/ui/TemplateDesigner.h"
#include "printing/ui/frmAutoPosition.h"
#include "window/ShellLink.h"
#include "window/ui/HelpWindow.h"
#include "window/ui/WindowCentering.h"

namespace tembrel {
namespace {

constexpr double OpeningWidth = 5000;  // twips
constexpr double OpeningHeight = 6345;
// Follows from the order of the addTab calls in the constructor: Arrangement 0, Templates 1, Page
// Setup 2. Moving a tab means changing this number too.
constexpr int PageSetupTab = 2;

// Null before the first Open() and again once the sheet has ended; the end notice empties it
// before the window is really deleted.
QPointer<frmPrinterOptions>& loadedWindow() {
    static QPointer<frmPrinterOptions> window;
    return window;
}

// The run's printer as the sheet starts from it; its paper and orientation, and the user's
// templates file.
SheetStart startFromPrinter() {
    SheetStart start;
    start.templatesPath = MainShell().TemplatesPath();
    if (start.templatesPath.empty()) start.templatesPath = ProgramFolder() + "/TEMPLATES.TXT";
    const QPageLayout layout = ProgramPrinter().pageLayout();
    // A page size without a Windows paper code leaves the default of SheetStart in place.
    if (const int code = layout.pageSize().windowsId(); code > 0) start.printerPaperCode = code;
    start.printerOrientation = layout.orientation() == QPageLayout::Landscape ? 2 : 1;
    // Every system other than the metric one, the British and the American alike, starts the sheet
    // in inches.
    start.inches = QLocale::system().measurementSystem() != QLocale::MetricSystem;
    return start;
}

// Created without a parent; the layout that takes the list in gives it one and with it an owner.
QListWidget* list(const char* name, QAbstractItemView::SelectionMode mode) {
    auto* l = new QListWidget;
    l->setObjectName(name);
    l->setSelectionMode(mode);
    return l;
}

QPushButton* button(const char* caption, const QString& name) {
    auto* b = new QPushButton(caption);
    b->setObjectName(name);
    return b;
}

// Two lists with "<" (into the left one) and ">" (out of it) between them.
QWidget* listPair(const char* leftTitle, QListWidget* left, QPushButton* add, QPushButton* remove,
                  const char* rightTitle, QListWidget* right) {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(leftTitle), 0, 0);
    grid->addWidget(new QLabel(rightTitle), 0, 2);
    grid->addWidget(left, 1, 0);
    auto* buttons = new QVBoxLayout;
    // The stretches above and below hold the two buttons at mid-height between the lists.
    buttons->addStretch();
    buttons->addWidget(add);
    buttons->addWidget(remove);
    buttons->addStretch();
    grid->addLayout(buttons, 1, 1);
    grid->addWidget(right, 1, 2);
    return page;
}

// Rebuilds a list from captions and selection flags without sending signals. A current of -1, or
// one past the end, leaves the list without a current row.
void fill(QListWidget* l, const std::vector<std::pair<std::string, bool>>& entries, int current) {
    const QSignalBlocker quiet(l);
    l->clear();
    for (const auto& [caption, selected] : entries) {
        // Giving the list to the constructor inserts the item at once. That has to come before
        // setSelected, which has no effect on an item outside a list.
        auto* item = new QListWidgetItem(ToQt(caption), l);
        item->setSelected(selected);
    }
    // NoUpdate moves the current row without touching the selection just restored; a plain
    // setCurrentRow would change the selection as well.
    if (current >= 0 && current < l->count())
        l->setCurrentRow(current, QItemSelectionModel::NoUpdate | QItemSelectionModel::Current);
}

}  // namespace

// Returned by reference so that other code can put in its own query. Until it does, the answer is
// no, and closing this window ends the sheet.
std::function<bool()>& frmPrinterOptions::PreviewIsOpen() {
    static std::function<bool()> query = [] { return false; };
    return query;
}

// With a window already loaded the start values go unused, so an empty set is passed and the
// printer is not asked.
frmPrinterOptions& frmPrinterOptions::Open() { return Open(Loaded() ? SheetStart{} : startFromPrinter()); }

// The start values count only when a window is made; an existing one keeps its session and is just
// brought to the front.
frmPrinterOptions& frmPrinterOptions::Open(const SheetStart& start) {
    QPointer<frmPrinterOptions>& window = loadedWindow();
    if (!window) {
        // The session must exist first, because the window keeps a reference to it. Centring also
        // happens only on creation, so a window the user has moved stays where it was put.
        SheetSession& session = StartSheet(start);
        window = new frmPrinterOptions(session, ProgramMainWindow());
        if (QWidget* main = ProgramMainWindow()) CenterMDIForm(*main, *window);
    }
    window->show();
    window->raise();
    window->activateWindow();
    return *window;
}

frmPrinterOptions* frmPrinterOptions::Loaded() { return loadedWindow().data(); }

// The flag is raised before the sheet ends, so that a close arriving meanwhile is accepted instead
// of being turned into hiding. The window is not deleted here: that is left to the end notice
// registered in the constructor. The sheet is ended even when no window is loaded.
void frmPrinterOptions::Unload() {
    if (frmPrinterOptions* window = Loaded()) window->unloading_ = true;
    EndSheet();
}

frmPrinterOptions::frmPrinterOptions(SheetSession& session, QWidget* owner)
    : QWidget(owner, Qt::Tool), session_(session) {
    setObjectName("frmPrinterOptions");
    setWindowTitle("Print Options");
    // Closing must not delete the window, since it may only be hidden and shown again later; the
    // end notice schedules the deletion.
    setAttribute(Qt::WA_DeleteOnClose, false);
    SetHelpTopic(*this, "page");

    plotLegendTabs_ = new QTabWidget;
    plotLegendTabs_->setObjectName("tab_PlotLegend");
    plotLegendTabs_->addTab(buildPlotsTab(), "Plots");
    plotLegendTabs_->addTab(buildLegendTab(), "Legend");

    lowerTabs_ = new QTabWidget;
    lowerTabs_->setObjectName("tabPreview");
    arrangement_ = new ArrangementTab(session_);
    lowerTabs_->addTab(arrangement_, "Arrangement");
    lowerTabs_->addTab(buildTemplatesTab(), "Templates");
    lowerTabs_->addTab(buildPageSetupTab(), "Page Setup");
    legendFrame_ = new SheetLegendFrame(session_);
    buildDesigner();
    lower_ = new QStackedWidget;
    lower_->setObjectName("lowerPart");
    lower_->addWidget(lowerTabs_);
    lower_->addWidget(legendFrame_);
    lower_->addWidget(designer_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(plotLegendTabs_);
    layout->addWidget(lower_, 1);
    layout->addWidget(buildButtons());
    resize(TwipsToPixelsX(OpeningWidth, this), TwipsToPixelsY(OpeningHeight, this));

    connect(plotLegendTabs_, &QTabWidget::currentChanged, this, [this] { showLowerPart(); });
    connect(arrangement_, &ArrangementTab::autoClicked, this, &frmPrinterOptions::AutoClicked);
    // The first function runs when the sheet has changed, the second when it ends.
    listenerId_ = session_.Listen(SheetListener{[this] { ShowSheet(); },
                                                [this] {
                                                    // Set before hide(), because hiding runs
                                                    // hideEvent(), which would otherwise still call the
                                                    // ending session. The destructor relies on the flag
                                                    // as well.
                                                    ended_ = true;
                                                    unloading_ = true;
                                                    // Forgotten at once, so that an Open() before the
                                                    // delayed deletion makes a new window instead of
                                                    // reviving this one.
                                                    if (loadedWindow() == this) loadedWindow() = nullptr;
                                                    hide();
                                                    // Delayed because this function is a member of the
                                                    // window's own listener, called from the session;
                                                    // deleting here would destroy the window in the
                                                    // middle of that call.
                                                    deleteLater();
                                                }});
    // Comes last because it fills the lists, the frames, both page setup panels and the designer,
    // whose pointers must all be set by then.
    ShowSheet();
}

// A window destroyed before its session must unregister, since the listener functions hold this
// pointer. After the end notice the session is no longer touched.
frmPrinterOptions::~frmPrinterOptions() {
    if (!ended_) session_.Unlisten(listenerId_);
}

QWidget* frmPrinterOptions::buildPlotsTab() {
    availablePlots_ = list("AllGraphList", QAbstractItemView::MultiSelection);
    selectedPlots_ = list("SelGraphList", QAbstractItemView::ExtendedSelection);
    QPushButton* add = button("<", "Add_Graph");
    QPushButton* remove = button(">", "Rem_Graph");
    connect(add, &QPushButton::clicked, this, [this] {
        // Works on the selection flags the session already holds, which the itemSelectionChanged
        // handler below keeps in step with the list.
        session_.plots().AddSelectedPlots();
        ShowSheet();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        session_.plots().RemoveCurrentPlot();
        ShowSheet();
    });
    connect(availablePlots_, &QListWidget::itemSelectionChanged, this, [this] {
        // During a refill the list is only half built, and its selection must not be written back
        // to the session.
        if (filling_) return;
        for (int i = 0; i < availablePlots_->count(); ++i)
            session_.plots().SelectAvailablePlot(i, availablePlots_->item(i)->isSelected());
    });
    // A click can change the selection, the current row or both, so both signals lead to the same
    // handler, which reads the whole list again each time.
    connect(selectedPlots_, &QListWidget::itemSelectionChanged, this, &frmPrinterOptions::plotSelectionChanged);
    connect(selectedPlots_, &QListWidget::currentRowChanged, this, &frmPrinterOptions::plotSelectionChanged);
    return listPair("Selected Plots", selectedPlots_, add, remove, "Available Plots", availablePlots_);
}

QWidget* frmPrinterOptions::buildLegendTab() {
    availableLegends_ = list("lstAvailableLegends", QAbstractItemView::MultiSelection);
    selectedLegends_ = list("lstSelLegends", QAbstractItemView::SingleSelection);
    QPushButton* add = button("<", "cmdAddLegend");
    QPushButton* remove = button(">", "cmdRemoveLegend");
    connect(add, &QPushButton::clicked, this, [this] {
        session_.legends().AddSelectedLegends();
        ShowSheet();
    });
    connect(remove, &QPushButton::clicked, this, [this] {
        session_.legends().RemoveCurrentLegend();
        ShowSheet();
    });
    connect(availableLegends_, &QListWidget::itemSelectionChanged, this, [this] {
        if (filling_) return;
        for (int i = 0; i < availableLegends_->count(); ++i)
            session_.legends().SelectAvailableLegend(i, availableLegends_->item(i)->isSelected());
    });
    // In a single-selection list the current row is all that matters, so one signal is enough
    // here, unlike for the selected plots.
    connect(selectedLegends_, &QListWidget::currentRowChanged, this, &frmPrinterOptions::legendSelectionChanged);
    return listPair("Selected Legends", selectedLegends_, add, remove, "Available Legends", availableLegends_);
}

QWidget* frmPrinterOptions::buildTemplatesTab() {
    auto* page = new QWidget;
    templates_ = new QComboBox;
    templates_->setObjectName("cboTemplates");
    design_ = button("Design", "cmdDesign");
    design_->setToolTip("define the template items: text, lines, logos etc.");
    QPushButton* save = button("Save", "cmdSaveConfig");
    save->setToolTip("Save Configuration");
    QPushButton* open = button("Open", "cmdOpenConfig");
    open->setToolTip("Open Configuration");
    auto* row = new QHBoxLayout;
    row->addWidget(templates_, 1);
    row->addWidget(design_);
    row->addWidget(save);
    row->addWidget(open);
    titleFrame_ = new SheetTitleFrame(session_);
    fillIn_ = new FillInGrid(session_);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(row);
    layout->addWidget(titleFrame_, 1);
    layout->addWidget(fillIn_, 1);
    // The activated signal comes only from a choice by the user, so setting the index in
    // showTemplateList() does not choose a template again.
    connect(templates_, &QComboBox::activated, this, &frmPrinterOptions::chooseTemplate);
    connect(design_, &QPushButton::clicked, this, &frmPrinterOptions::design);
    connect(save, &QPushButton::clicked, this, &frmPrinterOptions::SaveConfig);
    connect(open, &QPushButton::clicked, this, &frmPrinterOptions::OpenConfig);
    return page;
}

QWidget* frmPrinterOptions::buildPageSetupTab() {
    pageSetup_ = new PageSetupPanel(0);
    connectPageSetup(pageSetup_);
    // Unlike currentChanged, tabBarClicked also comes for the tab already in front. The session
    // hears of the click only while page setup is disabled.
    connect(lowerTabs_, &QTabWidget::tabBarClicked, this, [this](int index) {
        if (index == PageSetupTab && !session_.pageSetup().PageSetupEnabled())
            session_.pageSetup().PageSetupTabClicked();
    });
    return pageSetup_;
}

void frmPrinterOptions::buildDesigner() {
    // The designer works on the session's own collection, not on a copy, so its edits are visible
    // here at once and the signals below only refresh what is shown.
    designer_ = new TemplateDesigner(session_.templates().all(), session_.templates().path());
    designerPageSetup_ = new PageSetupPanel(1);
    auto* place = new QVBoxLayout(designer_->pageSetupPlace());
    place->setContentsMargins(0, 0, 0, 0);
    place->addWidget(designerPageSetup_);
    connectPageSetup(designerPageSetup_);
    connect(designer_, &TemplateDesigner::templateAdded, this, [this](Template* added) {
        showTemplateList();
        // The collection counts from 1 and the template box from 0: a template added as the fifth
        // has index 5 and is chosen as row 4.
        chooseTemplate(static_cast<int>(session_.templates().all().IndexOf(added)) - 1);
    });
    // The removed index is not needed: the first row is chosen in any case, which also moves the
    // designer off the deleted template.
    connect(designer_, &TemplateDesigner::templateRemoved, this, [this] {
        showTemplateList();
        chooseTemplate(0);
    });
    connect(designer_, &TemplateDesigner::templateRenamed, this, [this] { showTemplateList(); });
    connect(designer_, &TemplateDesigner::fieldsChanged, this, [this] { fillIn_->Refill(); });
    connect(designer_, &TemplateDesigner::closeRequested, this, &frmPrinterOptions::designerClosed);
}

// Wires a panel to the session's single page setup. Both panels pass through here, and each change
// ends in showPageSetup(), so the panel that was not touched follows and the boxes show what the
// session made of the input.
void frmPrinterOptions::connectPageSetup(PageSetupPanel* panel) {
    connect(panel, &PageSetupPanel::paperChosen, this, [this](int index) {
        session_.pageSetup().SetPaperBox(index);
        showPageSetup();
    });
    connect(panel, &PageSetupPanel::orientationChosen, this, [this](int index) {
        session_.pageSetup().SetOrientationBox(index);
        showPageSetup();
        // Of the four changes only orientation asks for the preview, and only while this window is
        // visible.
        if (isVisible()) emit PreviewRequested();
    });
    connect(panel, &PageSetupPanel::marginLeft, this, [this](MarginSide side, const QString& text) {
        session_.pageSetup().SetMarginBox(side, FromQt(text));
        showPageSetup();
    });
    connect(panel, &PageSetupPanel::borderToggled, this, [this](bool ticked) {
        session_.pageSetup().SetBorderBox(ticked);
        showPageSetup();
    });
}

QWidget* frmPrinterOptions::buildButtons() {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton* help = button("Help", "Exit_Printer_0");
    QPushButton* close = button("Close", "Exit_Printer_1");
    // Escape takes the same way as a click on Close, so closeEvent() decides there too whether to
    // hide or to end the sheet.
    EscapeClicks(*this, *close);
    // The 2 in the name is also the number under which the preview window registers Exit_Printer,
    // and that command calls the same PreviewClicked().
    QPushButton* preview = button("Preview", "Exit_Printer_2");
    layout->addWidget(help);
    layout->addStretch();
    layout->addWidget(close);
    layout->addWidget(preview);
    connect(help, &QPushButton::clicked, this, [] { HelpWindow::Instance().ShowPage("page-layout.html"); });
    connect(close, &QPushButton::clicked, this, &frmPrinterOptions::CloseClicked);
    connect(preview, &QPushButton::clicked, this, &frmPrinterOptions::PreviewClicked);
    return row;
}

// Reads the whole state back from the session. It runs once on construction, on each change
// notice, after plots or legends are moved between lists, and after the Auto Position dialog.
void frmPrinterOptions::ShowSheet() {
    showPlots();
    showLegends();
    arrangement_->ShowPlacement();
    arrangement_->ShowGrid();
    showTemplateList();
    showTemplateChoice();
    titleFrame_->ShowTitle();
    showLowerPart();
}

void frmPrinterOptions::showPlots() {
    // Stays raised over both fills, so neither list's handler writes a partly rebuilt selection
    // into the session.
    filling_ = true;
    std::vector<std::pair<std::string, bool>> available, placed;
    for (const AvailablePlot& p : session_.plots().availablePlots())
        available.emplace_back(SheetPlots::GraphListCaption(p.Graph), p.Selected);
    for (const SheetPlot& p : session_.sheet().Plots)
        placed.emplace_back(SheetPlots::GraphListCaption(p.Graph), p.Selected);
    fill(availablePlots_, available, -1);
    fill(selectedPlots_, placed, session_.sheet().CurrentPlot);
    filling_ = false;
}

// Placed legends carry no selection flag of their own; it is derived from the current index. With
// three legends and index 1 the flags are false, true, false, and an index of -1 selects none.
void frmPrinterOptions::showLegends() {
    filling_ = true;
    std::vector<std::pair<std::string, bool>> available, placed;
    for (const AvailableLegend& l : session_.legends().availableLegends())
        available.emplace_back(SheetPlots::GraphListCaption(l.Legend.Graph), l.Selected);
    const int current = session_.sheet().CurrentLegend;
    for (std::size_t i = 0; i < session_.sheet().Legends.size(); ++i)
        placed.emplace_back(SheetPlots::GraphListCaption(session_.sheet().Legends[i].Graph),
                            static_cast<int>(i) == current);
    fill(availableLegends_, available, -1);
    fill(selectedLegends_, placed, current);
    filling_ = false;
    legendFrame_->ShowLegend();
}

// Writes every row's flag first and the current row after it, then shows the placement again,
// which may belong to another plot now. With no current row, as in an empty list, the session
// keeps its current plot.
void frmPrinterOptions::plotSelectionChanged() {
    if (filling_) return;
    for (int i = 0; i < selectedPlots_->count(); ++i)
        session_.plots().SelectPlot(i, selectedPlots_->item(i)->isSelected());
    if (selectedPlots_->currentRow() >= 0) session_.plots().SetCurrentPlot(selectedPlots_->currentRow());
    arrangement_->ShowPlacement();
}

void frmPrinterOptions::legendSelectionChanged() {
    if (filling_) return;
    // The row is passed on even when it is -1, so a list without a current row also reaches the
    // session, unlike with the plots.
    session_.legends().SetCurrentLegend(selectedLegends_->currentRow());
    legendFrame_->ShowLegend();
}

void frmPrinterOptions::showTemplateList() {
    const QSignalBlocker quiet(templates_);
    templates_->clear();
    const Templates& all = session_.templates().all();
    // Item(1) becomes row 0, and chosenTemplateIndex() already counts in rows. The blocker above
    // keeps the rebuild silent.
    for (long i = 1; i <= all.Count(); ++i) templates_->addItem(ToQt(all.Item(i)->mName));
    templates_->setCurrentIndex(session_.templates().chosenTemplateIndex());
}

void frmPrinterOptions::showTemplateChoice() {
    const TemplateControls controls = session_.templates().UpdateTemplateControls();
    titleFrame_->setVisible(controls.TitleFrameShown);
    fillIn_->setVisible(controls.GridShown);
    design_->setEnabled(controls.DesignEnabled);
    pageSetup_->SetFramesEnabled(controls.PageSetupEnabled);
    showPageSetup();
    fillIn_->Refill();
    // SetTemplate() refills the designer's lists and chooses their last entries. Skipping it for
    // an unchanged template keeps the element being edited chosen when the sheet is merely shown
    // again.
    if (designer_->chosenTemplate() != session_.templates().chosenTemplate())
        designer_->SetTemplate(session_.templates().chosenTemplate());
}

void frmPrinterOptions::showPageSetup() {
    const PageSetupControls shown = session_.pageSetup().PageSetupBoxes();
    pageSetup_->Show(shown);
    designerPageSetup_->Show(shown);
}

void frmPrinterOptions::showLowerPart() {
    // The Legend tab wins over the designer, but designing_ stays set, so going back to the Plots
    // tab brings the designer up again.
    if (plotLegendTabs_->currentIndex() == 1) lower_->setCurrentWidget(legendFrame_);
    else if (designing_) lower_->setCurrentWidget(designer_);
    else lower_->setCurrentWidget(lowerTabs_);
}

void frmPrinterOptions::chooseTemplate(int index) {
    session_.templates().ChooseTemplate(index);
    showTemplateList();
    showTemplateChoice();
    // Called without the comparison made in showTemplateChoice(), so choosing the same template
    // again also reloads the designer from it.
    designer_->SetTemplate(session_.templates().chosenTemplate());
}

void frmPrinterOptions::design() {
    designing_ = true;
    // Loaded anew on opening, so the designer starts from the template as it stands, with the last
    // entry of each list chosen.
    designer_->SetTemplate(session_.templates().chosenTemplate());
    showLowerPart();
}

void frmPrinterOptions::designerClosed() {
    designing_ = false;
    showLowerPart();
    // Fields may have been added, removed or renamed in the designer, so the grid is built again
    // on the way back.
    fillIn_->Refill();
}

void frmPrinterOptions::SaveConfig() {
    fillIn_->Refill();
    // The namespace is spelled out because the plain name would find this member function instead.
    // Without a chosen template nothing is saved.
    if (const Template* chosen = session_.templates().chosenTemplate()) tembrel::SaveConfig(*chosen);
}

void frmPrinterOptions::OpenConfig() {
    // A local pointer that the call may set to another template; the session's own choice stays as
    // it was until ChooseTemplate() below.
    Template* chosen = session_.templates().chosenTemplate();
    tembrel::OpenConfig(session_.templates().all(), chosen);
    // The file may name another template: choosing it applies its page setup and redraws.
    if (chosen && chosen != session_.templates().chosenTemplate())
        session_.templates().ChooseTemplate(static_cast<int>(session_.templates().all().IndexOf(chosen)) - 1);
    // Done even when the choice has not changed, because the opened file may have altered the
    // templates that are shown.
    showTemplateList();
    showTemplateChoice();
}

void frmPrinterOptions::PreviewClicked() {
    // Redrawn before the request goes out, so that the preview opens on the sheet as it is now.
    session_.Redraw();
    emit PreviewRequested();
}

void frmPrinterOptions::AutoClicked() {
    const std::array<std::string, 4>& shown = session_.autoLayout().GridBoxTexts();
    // The dialog gets its own copies of the four texts, so typing in it changes nothing in the
    // session until OK.
    const std::optional<AutoGridTexts> texts = frmAutoPosition::Ask({shown[0], shown[1], shown[2], shown[3]}, this);
    if (texts) session_.autoLayout().AutoPositionDone(true, *texts);
    // Runs after Cancel too; the controls then simply show the unchanged state again.
    ShowSheet();
}

void frmPrinterOptions::PrinterSetup() { ui().PrinterDialog(0); }

void frmPrinterOptions::CloseClicked() { close(); }

// Has three outcomes: accepted while unloading, the sheet ended when no preview is open, and
// otherwise hidden with a signal.
void frmPrinterOptions::closeEvent(QCloseEvent* event) {
    if (unloading_) {
        event->accept();
        return;
    }
    // Refused in both remaining cases, since hiding is done explicitly and deletion belongs to the
    // end of the session.
    event->ignore();
    // Without the preview nothing else shows the sheet: closing ends it.
    if (!PreviewIsOpen()()) {
        // This sets unloading_ and ends the sheet; the end notice then hides the window and
        // schedules its deletion, so nothing more is done here.
        Unload();
        return;
    }
    hide();
    emit Hidden();
}

void frmPrinterOptions::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Together with hideEvent() this keeps the session informed whether the window can be seen,
    // whichever call shows or hides it.
    session_.SetVisible(true);
}

void frmPrinterOptions::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The hide() in the end notice also arrives here, when the session is already ending and must
    // not be called.
    if (!ended_) session_.SetVisible(false);
}

void frmPrinterOptions::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The event comes both on gaining and on losing activation; the test picks the gain. The
    // toolbar is the one the preview window uses too, so moving between the two keeps it.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        MainShell().SetCurrentToolbar(ToolbarSet::Preview);
}

}  // namespace tembrel
