/*
 * Drives the import of a tab-separated text file through the running main window, from the File
 * menu item to the bytes in the database. The scripted ui object supplies the file name and
 * collects the messages. Open() brings the dialog up, the tests work its widgets, and the outcome
 * is read from the record list, GraphMode(), the toolbar and the stored slots. The fixture resets
 * the shell state before it builds the windows and again after it destroys them.
 */
#include "records/ui/frmImportText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>

#include "RecordListTestSupport.h"
#include "ScopedParameterCodes.h"
#include "Screenshot.h"
#include "chemistry/WellKnownCodes.h"
#include "chemistry/ui/ParameterDragDrop.h"
#include "database/ProgramMode.h"
#include "platform/ui/FlexGrid.h"
#include "records/ui/frmRecList.h"
#include "shell/FileCommands.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"
#include "shell/Toolbar.h"
#include "shell/ui/frmMainMDI.h"

namespace tembrel {
namespace {

using Ints = std::vector<int>;

// The result is the flag the target leaves on the drop event, not on the enter event. Both events
// only point at the mime data, so data has to live until the second sendEvent returns.
bool DropOn(QWidget& target, const std::vector<std::string>& names) {
    std::unique_ptr<QMimeData> data(ParameterMimeData(names));
    const QPoint at(target.width() / 2, target.height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
}

// A key without a button counts as disabled.
bool AnyToolbarButtonEnabled() {
    for (const char* key : {"open", "new", "find"})
        if (const ToolbarButton* button = FindToolbarButton(key); button && button->Enabled) return true;
    return false;
}

// The main window with the record list over three wells; a file of two samples whose columns
// are Well, Na, Cl and a column the template lacks.
class ImportWindow : public testing::RecordListFixture {
protected:
    void SetUp() override {
        ResetShellState();
        RecordListFixture::SetUp();
        main = std::make_unique<frmMainMDI>();
        frmRecList::Create(*main->mdiArea());
        main->show();
        EnableMainMenus(true);
        SetDatabaseOpen(true);
        EnableToolbar(true);
        OpenRecords({Site("Alpha"), Site("Bravo"), Site("Charlie")});
        FillElementIndexes();
        // "n.d." is there to be no number: it must give a missing value and one message, while the
        // 71 beside it is still imported.
        tmp.write("wells.txt", "Well\tNa\tCl\tColour\r\nW1\t23\t35.5\tgreen\r\nW2\tn.d.\t71\tblue\r\n");
        QApplication::processEvents();
    }
    void TearDown() override {
        // The windows go first, while the tables and shell state they work on are still in place.
        main.reset();
        RecordListFixture::TearDown();
        ResetShellState();
    }
    frmImportText& Open() {
        // The answer has to be set before the click, because the menu command asks for the file
        // while it runs.
        ui->files = {tmp.file("wells.txt")};
        EXPECT_TRUE(mnu_File_Click(6));
        QApplication::processEvents();
        frmImportText* dialog = frmImportText::Loaded();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    std::vector<std::string> Column(frmImportText& dialog, int col) {
        std::vector<std::string> texts;
        // Row 0 holds the headings, so texts[0] belongs to the first column of the file.
        for (int row = 1; row < dialog.grd_Params->Rows(); ++row) texts.push_back(dialog.grd_Params->TextMatrix(row, col));
        return texts;
    }

    testing::ScopedParameterCodes codes;
    std::unique_ptr<frmMainMDI> main;
};

TEST_F(ImportWindow, FileImportShowsOneRowPerColumnAndImportsOnOk) {
    frmImportText& dialog = Open();
    EXPECT_EQ(ui->fileRequests.at(0).title, "Import ASCII File...");
    EXPECT_EQ(dialog.windowTitle(), "Import ASCII file...");
    EXPECT_EQ(GraphMode(), tmp.file("wells.txt"));
    EXPECT_FALSE(AnyToolbarButtonEnabled());
    EXPECT_EQ(dialog.LB_Parameters->text(), "Parameters:  4");
    EXPECT_EQ(dialog.Lb_Samples->text(), "Samples:  2");
    EXPECT_EQ(dialog.grd_Params->TextMatrix(0, 2), ProductName);
    EXPECT_EQ(Column(dialog, 1), (std::vector<std::string>{"Well", "Na", "Cl", "Colour"}));
    // Well and Colour match no parameter name, so they start without a parameter and without a
    // unit.
    EXPECT_EQ(Column(dialog, 2), (std::vector<std::string>{"", "Na", "Cl", ""}));
    EXPECT_EQ(Column(dialog, 3), (std::vector<std::string>{"", "mg/l", "mg/l", ""}));

    // Well becomes SITE by a drop from the parameter list onto its row; the unit box changes
    // every unit that is set.
    dialog.grd_Params->SetRow(1);
    // The name arrives with blanks around it and must stand in the cell without them.
    EXPECT_TRUE(DropOn(*dialog.grd_Params->viewport(), {" SITE "}));
    EXPECT_EQ(dialog.grd_Params->TextMatrix(1, 2), "SITE");
    dialog.Unit_Combo->setCurrentIndex(3);
    // Qt emits activated only for a choice made by the user, so setting the index in code needs
    // the signal sent by hand.
    emit dialog.Unit_Combo->activated(3);
    EXPECT_EQ(Column(dialog, 3), (std::vector<std::string>{"", "ug/l", "ug/l", ""}));
    testing::SaveScreenshot(*dialog.parentWidget(), tmp, "import-dialog.png");

    // Overwrite without a DBINDEX column is refused and the dialog stays.
    dialog.OB_Existing[0]->setChecked(true);
    dialog.ok_Button->click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(frmImportText::Loaded(), &dialog);

    dialog.OB_Existing[1]->setChecked(true);
    // Emptied so that the count further down covers the second OK alone.
    ui->messages.clear();
    dialog.ok_Button->click();
    QApplication::processEvents();
    EXPECT_EQ(frmImportText::Loaded(), nullptr);
    EXPECT_EQ(GraphMode(), "");
    EXPECT_TRUE(AnyToolbarButtonEnabled());
    EXPECT_EQ(ListedRecords(), (Ints{1, 2, 3, 4, 5}));
    const std::string bytes = DatabaseBytes();
    // Finds a value in the raw database bytes. Records and parameters count from their first
    // number, so record 4 starts after three record lengths, and its slots follow the header in
    // steps of SlotLength.
    auto slot = [&](int n, int code) {
        return DecodeSlot(bytes.data() + (n - 1) * testing::wells::RecordLength + HeaderLength +
                          (code - testing::wells::FirstValueParameter) * SlotLength);
    };
    EXPECT_EQ(slot(4, testing::wells::Na).Qualifier, 0);
    // The file's 23 was read as ug/l and is stored as mg/l: 23 / 1000 = 0.023. Likewise 71 becomes
    // 0.071.
    EXPECT_FLOAT_EQ(slot(4, testing::wells::Na).Value, 0.023f);
    // The missing value is -999, not 0, which would read as a measured zero.
    EXPECT_EQ(slot(5, testing::wells::Na), (ValueSlot{0, -999}));
    EXPECT_FLOAT_EQ(slot(5, testing::wells::Cl).Value, 0.071f);
    ASSERT_EQ(ui->messages.size(), 1u);  // the one field that held no number
    EXPECT_NE(ui->messages[0].text.find("1 fields held no number"), std::string::npos);
}

TEST_F(ImportWindow, AFileThatCannotBeReadOpensNoDialogAndClosingTheDatabaseClosesIt) {
    ui->files = {tmp.file("missing.txt")};
    EXPECT_TRUE(mnu_File_Click(6));
    EXPECT_EQ(frmImportText::Loaded(), nullptr);
    EXPECT_EQ(GraphMode(), "");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("cannot be read"), std::string::npos);

    // Open() replaces the scripted answer, so the readable file is used this time.
    Open();
    CloseDatabase();
    QApplication::processEvents();
    EXPECT_EQ(frmImportText::Loaded(), nullptr);
    EXPECT_EQ(GraphMode(), "");
}

}  // namespace
}  // namespace tembrel
