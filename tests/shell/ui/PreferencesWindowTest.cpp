// File > Preferences in the running program, as a new user meets it on the demo database: the
// dialog over the open database, a column dragged in, one removed and one moved, a change on each
// tab, "Save", and everything still there after reopening.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>

#include "ProgramTestSupport.h"
#include "Screenshot.h"
#include "chemistry/ChemistryState.h"
#include "chemistry/ParameterCodes.h"
#include "chemistry/ui/ParameterDragDrop.h"
#include "chemistry/ui/frmParamList.h"
#include "database/DatabaseState.h"
#include "database/SettingsRecords.h"
#include "database/ui/frmMaskMakerTest.h"
#include "graph/GraphSlots.h"
#include "graph/OpenGraphs.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/QtText.h"
#include "records/ListLineText.h"
#include "shell/FileCommands.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"
#include "shell/Toolbar.h"
#include "shell/ui/frmPreferences.h"
#include "window/ui/HelpWindow.h"
#include "workspace/ui/frmAvailParams.h"

namespace tembrel {
namespace {

constexpr int PreferencesItem = 10;

class PreferencesWindow : public testing::ProgramTest {
protected:
    frmPreferences* Dialog() const {
        for (QMdiSubWindow* sub : window->mdiArea()->subWindowList())
            if (auto* d = dynamic_cast<frmPreferences*>(sub->widget())) return d;
        return nullptr;
    }
    // Types text into the box and moves the focus on with Enter, as a user leaves a box.
    static void Type(QLineEdit& box, const QString& text) {
        box.setFocus();
        box.selectAll();
        QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(&box, &erase);
        box.insert(text);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(&box, &enter);
        ProcessEvents();
    }
    static void Key(QWidget& target, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&target, &press);
    }
    static bool Drop(FlexGrid& grid, const ParameterNames& names) {
        std::unique_ptr<QMimeData> data(ParameterMimeData(names));
        const QPoint at = grid.visualRect(grid.model()->index(1, 0)).center();
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grid.viewport(), &drop);
        return drop.isAccepted();
    }
    static bool Drop(QListWidget& list, const ParameterNames& names) {
        std::unique_ptr<QMimeData> data(ParameterMimeData(names));
        const QPoint at = list.viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &drop);
        return drop.isAccepted();
    }
    static std::vector<std::string> Lines(const QListWidget& list) {
        std::vector<std::string> lines;
        for (int r = 0; r < list.count(); ++r) lines.push_back(FromQt(list.item(r)->text()));
        return lines;
    }
    static std::vector<std::string> Column(const FlexGrid& grid, int col) {
        std::vector<std::string> texts;
        for (int r = 1; r < grid.Rows(); ++r) texts.push_back(grid.TextMatrix(r, col));
        return texts;
    }
};

TEST_F(PreferencesWindow, ANewUserChangesEachTabSavesAndFindsEverythingAfterReopening) {
    const std::string demo = DemoIn("examples");
    Start(demo);
    ASSERT_TRUE(File(PreferencesItem));
    frmPreferences* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->objectName(), "frmPreferences");
    EXPECT_EQ(dialog->SSTab1->count(), 4);
    EXPECT_FALSE(dialog->cmd_exit[3]->isVisible());  // "Test" belongs to the data structure
    EXPECT_FALSE(ButtonEnabled("open"));             // the toolbar waits while the dialog is up
    auto* frame = qobject_cast<QMdiSubWindow*>(dialog->parentWidget());
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(frame->minimumSize(), frame->maximumSize());

    // "Startup Defaults": a column dragged in from the floating list, the location removed with
    // Delete, the dragged one moved up; the record index first.
    FlexGrid& grid = *dialog->Grd_RecListTitle;
    EXPECT_EQ(Column(grid, 0)[0], "SAMPLEID");
    dialog->CMD_Params->click();
    ASSERT_NE(LoadedParamList(), nullptr);
    grid.SetRow(4);
    ASSERT_TRUE(Drop(grid, {"NA"}));
    EXPECT_EQ(grid.TextMatrix(4, 0), "Na");  // the template's spelling
    EXPECT_EQ(grid.TextMatrix(4, 1), "15");
    grid.SetRow(2);
    grid.setFocus();
    Key(grid, Qt::Key_Delete);
    EXPECT_EQ(Column(grid, 0)[2], "Na");
    grid.SetRow(3);
    dialog->cmd_updownRectitle[0]->click();
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(Column(grid, 0)[1], "Na");
    dialog->OB_DBIndexCol[1]->click();

    // "Thermometers": a copy of the first, and a Y typed.
    dialog->SSTab1->setCurrentIndex(1);
    dialog->LstThermometers->setCurrentRow(0);
    const QString first = dialog->LstThermometers->item(0)->text();
    dialog->CMD_Thermo[0]->click();
    ASSERT_EQ(dialog->LstThermometers->count(), 21);
    EXPECT_EQ(dialog->LstThermometers->item(20)->text(), first + "01");
    dialog->LstThermometers->setCurrentRow(20);
    EXPECT_EQ(dialog->Boxes.at(PrefBox::ThermoShortName)->text(), first + "01");
    Type(*dialog->Boxes.at(PrefBox::ThermoY), "4.5");
    // A refused sign comes back as it was.
    Type(*dialog->Boxes.at(PrefBox::ThermoPlus), "*");
    EXPECT_EQ(dialog->Boxes.at(PrefBox::ThermoPlus)->text(), "-");

    // "Calculations": the gradient, and one quantity no longer offered.
    dialog->SSTab1->setCurrentIndex(2);
    Type(*dialog->Boxes.at(PrefBox::Gradient), "500");
    EXPECT_EQ(dialog->Boxes.at(PrefBox::Gradient)->text(), "33.3");
    Type(*dialog->Boxes.at(PrefBox::Gradient), "41");
    EXPECT_EQ(Settings().CurrentGradient.Gradient, 41.0f);  // taken at once
    dialog->lstFunctions->item(0)->setCheckState(Qt::Unchecked);

    for (int tab = 0; tab < 4; ++tab) {
        dialog->SSTab1->setCurrentIndex(tab);
        ProcessEvents();
        EXPECT_TRUE(frame->rect().contains(dialog->BT_Help->geometry().translated(dialog->pos())));
        testing::SaveScreenshot(*frame, tmp, "preferences-tab" + std::to_string(tab) + ".png");
    }

    dialog->cmd_exit[1]->click();  // "Save"
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(Dialog(), dialog);  // the dialog stays open
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(LoadedParamList(), nullptr);
    EXPECT_EQ(ListTitle().substr(0, 15), "Index SAMPLEID ");
    EXPECT_NE(ListTitle().find(" Na "), std::string::npos);

    // Closing the database closes the dialog; reopening shows every change.
    ASSERT_TRUE(File(3));
    ProcessEvents();
    EXPECT_EQ(Dialog(), nullptr);
    ASSERT_TRUE(OpenDatabaseNamed(demo));
    EXPECT_EQ(Database().RecListColumns[1].Code, Chemistry().WellKnownCodes.Na);
    EXPECT_EQ(Settings().CurrentSettings.IndexColumnFirst, 1);
    EXPECT_EQ(Settings().CurrentGradient.Gradient, 41.0f);
    ASSERT_EQ(Chemistry().Thermometers.Count(), 21);
    EXPECT_EQ(Chemistry().Thermometers.Item(21)->mY, 4.5f);
    EXPECT_FALSE(Chemistry().GeoFunctions.Item(1)->mActive);
}

// The data structure as a new user changes it on the demo database: a parameter dragged in from
// the available list, one made with "+" and applied, the test screen, then "Save" and Yes.
TEST_F(PreferencesWindow, TheDataStructureTabChangesTheTemplateAndSaveRebuildsTheDatabase) {
    Start(DemoIn("examples"));
    ASSERT_TRUE(File(PreferencesItem));
    frmPreferences* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(dialog->parentWidget());
    dialog->SSTab1->setCurrentIndex(3);
    EXPECT_EQ(dialog->SSTab1->tabText(3), "Data Structure");
    EXPECT_TRUE(dialog->cmd_exit[3]->isVisible());
    ASSERT_EQ(dialog->CB_Type->count(), 9);
    EXPECT_EQ(dialog->CB_Type->itemText(4), "Uncharged compounds");
    EXPECT_EQ(dialog->CB_Type->currentIndex(), 0);
    EXPECT_FALSE(dialog->CMD_New->isEnabled());  // no "+" among the header fields
    EXPECT_FALSE(dialog->TB_Name->isEnabled());
    EXPECT_EQ(FromQt(dialog->TB_Name->text()), Lines(*dialog->LST).front());

    // A cation the template lacks, dragged in from the available list.
    dialog->CB_Type->setCurrentIndex(2);
    emit dialog->CB_Type->activated(2);
    EXPECT_TRUE(dialog->TB_z->isEnabled());
    dialog->CMD_AvailParams->click();
    frmAvailParams* available = LoadedAvailParams();
    ASSERT_NE(available, nullptr);
    EXPECT_EQ(available->CB_Type->currentIndex(), 2);
    const std::vector<std::string> cations = Lines(*dialog->LST);
    std::string missing;
    for (const std::string& name : Lines(*available->LST))
        if (std::find(cations.begin(), cations.end(), name) == cations.end()) missing = name;
    ASSERT_FALSE(missing.empty());
    ASSERT_TRUE(Drop(*dialog->LST, {missing}));
    EXPECT_EQ(Lines(*dialog->LST).back(), missing);

    // A parameter of the user's own among the varia.
    dialog->CB_Type->setCurrentIndex(5);
    emit dialog->CB_Type->activated(5);
    dialog->CMD_New->click();
    EXPECT_EQ(Lines(*dialog->LST).back(), "#NEW");
    EXPECT_FALSE(dialog->CMD_New->isEnabled());
    dialog->TB_Label->setText("Field note");
    dialog->TB_Name->setText("NOTE");
    dialog->TB_Reference->setPlainText("WHO 2011");
    dialog->CMD_Save->click();
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_EQ(Lines(*dialog->LST).back(), "NOTE");
    EXPECT_TRUE(dialog->CMD_New->isEnabled());
    ProcessEvents();
    testing::SaveScreenshot(*frame, tmp, "preferences-data-structure.png");

    // "Test" shows the entry screen of the template being edited, modally.
    bool tested = false;
    QTimer::singleShot(0, [&] {
        auto* test = qobject_cast<frmMaskMakerTest*>(QApplication::activeModalWidget());
        if (!test) return;
        tested = true;
        test->accept();
    });
    dialog->cmd_exit[3]->click();
    EXPECT_TRUE(tested);

    // Another tab closes the available list and hides "Test".
    dialog->SSTab1->setCurrentIndex(0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(LoadedAvailParams(), nullptr);
    EXPECT_FALSE(dialog->cmd_exit[3]->isVisible());

    ui->answers = {vbYes};
    dialog->cmd_exit[1]->click();
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("The Database structure has been modified.", 0), 0u);
    EXPECT_EQ(Dialog(), dialog);
    EXPECT_GT(Parindex(std::string_view("NOTE")), 0);
    EXPECT_GT(Parindex(std::string_view(missing)), 0);
    dialog->SSTab1->setCurrentIndex(3);
    EXPECT_EQ(dialog->CB_Type->currentIndex(), 5);
    EXPECT_EQ(Lines(*dialog->LST).back(), "NOTE");
}

TEST_F(PreferencesWindow, NoToTheGraphsQuestionOpensNothingAndCloseKeepsWhatTheBoxesTook) {
    Start(DemoIn("examples"));
    ASSERT_EQ(NewPlotProc(), 1);
    ui->answers = {vbNo};
    ASSERT_TRUE(File(PreferencesItem));
    EXPECT_EQ(Messages(), std::vector<std::string>{"OK to close all Graphs ?"});
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(NoOfGraphs(), 1);

    ui->answers = {vbYes};
    ASSERT_TRUE(File(PreferencesItem));
    EXPECT_EQ(NoOfGraphs(), 0);
    frmPreferences* dialog = Dialog();
    ASSERT_NE(dialog, nullptr);

    // Each tab has its topic for F1 and its page for "Help", as numbered.
    SetHelpFolder(TEMBREL_SOURCE_DIR "/help");
    const int f1[] = {11, 14, 12, 15}, button[] = {201, 15, 200, 14};
    for (int tab = 0; tab < 4; ++tab) {
        dialog->SSTab1->setCurrentIndex(tab);
        EXPECT_EQ(dialog->property("helpContextID").toInt(), f1[tab]);
        dialog->BT_Help->click();
        EXPECT_EQ(HelpWindow::Instance().Browser().source().fragment(), QString("ctx-%1").arg(button[tab]));
    }
    HelpWindow::Instance().close();

    Type(*dialog->Boxes.at(PrefBox::T0), "12.5");
    dialog->cmd_exit[2]->click();  // "Close"
    ProcessEvents();
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_TRUE(ButtonEnabled("open"));
    EXPECT_EQ(Settings().CurrentGradient.SurfaceTemperature, 12.5f);
}

}  // namespace
}  // namespace tembrel
