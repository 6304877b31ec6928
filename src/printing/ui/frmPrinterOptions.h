#pragma once
// The print options window: the graphs and legends placed on the page layout sheet, their places,
// the automatic layout, the titles or the page template with its fill-in fields, and the page
// setup; the template designer takes the place of the lower tabs while it is open. The sheet and
// its rules live in the sheet session; the window shows what the session holds and passes on what
// the user does. It is a tool window of the main window that only hides on Close; it goes with
// the session.
#include <QWidget>
#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;
class QStackedWidget;
class QTabWidget;

namespace tembrel {

class ArrangementTab;
class FillInGrid;
class PageSetupPanel;
class SheetLegendFrame;
class SheetSession;
class SheetTitleFrame;
class TemplateDesigner;
struct SheetStart;

class frmPrinterOptions final : public QWidget {
    Q_OBJECT
public:
    // Shows the window, centred over the main window when it is first loaded, without blocking;
    // the sheet starts from the run's printer and the user's templates when none is open.
    static frmPrinterOptions& Open();
    // The same, the sheet starting from start when none is open.
    static frmPrinterOptions& Open(const SheetStart& start);
    static frmPrinterOptions* Loaded();
    // Ends the sheet; the window goes with it.
    static void Unload();
    // Whether the preview window is open: "Close" then leaves the sheet to it, otherwise Close
    // ends the sheet. The preview sets this.
    static std::function<bool()>& PreviewIsOpen();

    ~frmPrinterOptions() override;

    SheetSession& session() const { return session_; }

    // The Templates tab's "Save" and "Open": the fill-in values to and from a settings file.
    void SaveConfig();
    void OpenConfig();
    // "Preview": the sheet redrawn, the preview shown.
    void PreviewClicked();
    // "Auto": the Auto Position dialog; with OK the plots are laid out on its grid.
    void AutoClicked();
    // The printer dialog; the sheet keeps its paper.
    void PrinterSetup();
    // "Close": hides the window.
    void CloseClicked();

    // Shows everything as the session holds it.
    void ShowSheet();

signals:
    // The preview window is to be shown (it redraws nothing itself).
    void PreviewRequested();
    // "Close" hid the window.
    void Hidden();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    frmPrinterOptions(SheetSession& session, QWidget* owner);

    QWidget* buildPlotsTab();
    QWidget* buildLegendTab();
    QWidget* buildTemplatesTab();
    QWidget* buildPageSetupTab();
    QWidget* buildButtons();
    void buildDesigner();
    void connectPageSetup(PageSetupPanel* panel);

    void showPlots();
    void showLegends();
    void showTemplateList();
    void showTemplateChoice();
    void showPageSetup();
    void showLowerPart();

    void chooseTemplate(int index);
    void design();
    void designerClosed();
    void plotSelectionChanged();
    void legendSelectionChanged();

    SheetSession& session_;
    int listenerId_ = 0;
    bool ended_ = false;
    bool unloading_ = false;
    bool filling_ = false;
    bool designing_ = false;

    QTabWidget* plotLegendTabs_ = nullptr;
    QListWidget* availablePlots_ = nullptr;
    QListWidget* selectedPlots_ = nullptr;
    QListWidget* availableLegends_ = nullptr;
    QListWidget* selectedLegends_ = nullptr;
    QStackedWidget* lower_ = nullptr;
    QTabWidget* lowerTabs_ = nullptr;
    ArrangementTab* arrangement_ = nullptr;
    SheetLegendFrame* legendFrame_ = nullptr;
    QComboBox* templates_ = nullptr;
    QPushButton* design_ = nullptr;
    SheetTitleFrame* titleFrame_ = nullptr;
    FillInGrid* fillIn_ = nullptr;
    PageSetupPanel* pageSetup_ = nullptr;
    PageSetupPanel* designerPageSetup_ = nullptr;
    TemplateDesigner* designer_ = nullptr;
};

}  // namespace tembrel
