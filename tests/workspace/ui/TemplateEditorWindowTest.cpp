// The template editor tried as a new user would: parameters taken with "<" and by dropping, one
// of the user's own, the test screen, and "&Save && Quit"; and the floating list of available
// parameters.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <algorithm>
#include <filesystem>

#include "DatabaseDialogFixture.h"
#include "database/DatabaseFile.h"
#include "database/DatabaseState.h"
#include "database/TemplateText.h"
#include "database/ui/ParameterGroupGrids.h"
#include "database/ui/frmMaskMakerTest.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/QtText.h"
#include "shell/MenuDispatch.h"
#include "workspace/TemplateEditorForm.h"
#include "workspace/ui/frmAvailParams.h"
#include "workspace/ui/frmDBTemplate.h"

namespace tembrel {
namespace {

using testing::As;
using testing::ModalScript;

std::vector<std::string> lines(const QListWidget& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i) out.push_back(FromQt(list.item(i)->text()));
    return out;
}

// QLineEdit sends textEdited only for a user's typing, not for setText, so the signal is sent by
// hand for the editor to notice the change.
void type(QLineEdit& box, const char* text) {
    box.setText(text);
    emit box.textEdited(box.text());
}

class TemplateEditorWindowTest : public testing::DatabaseDialogTest {
protected:
    // The wells database is opened first, so the editor works beside an open database whose files
    // must stay as they are. The parameter list has to be in the data folder before an editor
    // opens, and the new paths differ from those of WELLS.
    void SetUp() override {
        DatabaseDialogTest::SetUp();
        OpenWells();
        SetDatabaseOpen(true);
        std::filesystem::create_directories(DataFolder());
        std::filesystem::copy_file(std::string(TEMBREL_SOURCE_DIR) + "/share/tembrel/ParList.dat",
                                   DataFolder() + "/ParList.dat");
        Database().NewDatabasePath = tmp.file("NEW.QX3");
        Database().NewTemplatePath = tmp.file("NEW.MSK");
        area.resize(1100, 800);
        area.show();
    }
    // Setting the index does not send activated, which QComboBox keeps for a user's choice, so it
    // is sent here as well.
    void chooseGroup(frmDBTemplate& editor, int g) {
        editor.CB_Type->setCurrentIndex(g);
        emit editor.CB_Type->activated(g);
    }
    void selectSource(frmDBTemplate& editor, std::vector<int> rows) {
        editor.Sides[0].LST->clearSelection();
        for (int row : rows) editor.Sides[0].LST->item(row)->setSelected(true);
    }
    QMdiArea area;
};

// Follows one template from the first choice to the saved file: two listed parameters for each of
// six groups, one made by hand, the test screen, then the save. The later counts and row numbers
// rest on these choices.
TEST_F(TemplateEditorWindowTest, ANewDatabaseFromParametersTakenAndMade) {
    frmDBTemplate& editor = OpenTemplateEditor(area);
    EXPECT_EQ(FromQt(editor.windowTitle()), "New database template " + tmp.file("NEW.MSK"));
    EXPECT_EQ(editor.CB_Type->count(), 9);
    EXPECT_FALSE(editor.CMD_New->isEnabled());  // the header group takes no parameter of the user's own
    ASSERT_EQ(editor.ChildMenus().size(), 1);
    EXPECT_EQ(editor.ChildMenus()[0]->title(), "&File");

    for (int g = 0; g <= 5; ++g) {
        chooseGroup(editor, g);
        // Rows 0 and 1 are both selected next, so the list needs at least two entries; item()
        // gives null for a row that is not there.
        ASSERT_GT(editor.Sides[0].LST->count(), 1) << g;
        selectSource(editor, {0, 1});
        // Groups 0, 2 and 4 use the button and groups 1, 3 and 5 the drop, so both ways have to
        // add the same number of entries.
        if (g % 2 == 0) editor.CB_Add->click();
        else editor.Form().Drop();  // what a drop on the list runs
    }
    chooseGroup(editor, 2);
    EXPECT_TRUE(editor.Sides[1].TB_FMW->isEnabled());
    EXPECT_TRUE(editor.Sides[1].TB_z->isEnabled());
    // The new entry stands at the end of the list under a placeholder line, and nothing can be
    // taken from the source list meanwhile. Saving it puts the name, not the label, in the
    // placeholder's place.
    editor.CMD_New->click();
    EXPECT_EQ(lines(*editor.Sides[1].LST).back(), NewParameterLine);
    EXPECT_FALSE(editor.CB_Add->isEnabled());
    type(*editor.Sides[1].TB_Label, "My own ion");
    type(*editor.Sides[1].TB_Name, "MYION");
    type(*editor.Sides[1].TB_FMW, "6.941");
    type(*editor.Sides[1].TB_z, "1");
    EXPECT_TRUE(editor.CMD_Save->isEnabled());
    editor.CMD_Save->click();
    EXPECT_EQ(lines(*editor.Sides[1].LST).back(), "MYION");
    EXPECT_TRUE(ui->messages.empty()) << ui->messages[0].text;
    SaveShot(editor, "frmDBTemplate.png");
    // The file holds the entries group by group, each group in the order of the editor's list.
    std::vector<MaskParameter> edited = Database().MaskParameters;
    // The sort has to be stable: entries of one group compare equal, and their order in the list
    // is part of what the file must keep.
    std::stable_sort(edited.begin(), edited.end(),
                     [](const MaskParameter& a, const MaskParameter& b) { return a.Group < b.Group; });
    // Six groups with two entries each make 12, and the ion made by hand is the 13th.
    ASSERT_EQ(edited.size(), 13u);

    // Set by the step itself, because the checks inside it would be passed over silently if the
    // test screen never came up.
    bool tested = false;
    ModalScript script({[&](QWidget& w) {
        auto& test = As<frmMaskMakerTest>(w);
        EXPECT_EQ(FromQt(test.windowTitle()), "Test Input Screen");
        FlexGrid& cations = *test.Grids().Grid(2);
        EXPECT_EQ(cations.TextMatrix(0, 0), "Cations");
        EXPECT_EQ(cations.TextMatrix(0, 1), "mg/l");
        // Row 0 is the heading and rows 1 and 2 hold the two cations taken from the list, so the
        // ion added after them is in row 3.
        EXPECT_EQ(cations.TextMatrix(3, 0), "My own ion");
        SaveShot(test, "frmMaskMakerTest.png");
        tested = true;
        test.accept();
    }});
    editor.CMD_MM[0]->click();
    EXPECT_TRUE(tested);

    // The answer is queued before the click, since the question is asked while the click is still
    // being handled.
    ui->answers.push_back(vbYes);
    editor.CMD_MM[1]->click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Are you sure you want to save now ?");
    EXPECT_EQ(Database().DatabasePath, tmp.file("NEW.QX3"));
    EXPECT_TRUE(Database().DatabaseFile.IsOpen());
    EXPECT_EQ(RecordCount(), 0);
    const std::string written = tmp.read("NEW.MSK");
    TemplateParse read = ParseTemplate(written, TemplateReading::Whole);
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.contents.Parameters, edited);
    // NewTemplateText builds its text from the database state, so the parameters just read are put
    // there first; the same bytes must then come out again.
    Database().MaskParameters = read.contents.Parameters;
    EXPECT_EQ(NewTemplateText(), written);
    // Pending events are run before the windows are counted, so that a close still under way can
    // finish.
    QCoreApplication::processEvents();
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST_F(TemplateEditorWindowTest, EveryOtherWayOutLeavesTheOpenDatabaseAndItsFiles) {
    const std::vector<std::string> files = FilesInFolder();
    // Way 0 answers No to the save question, way 1 answers Cancel and then leaves by the third
    // button, and way 2 takes the last entry of the File menu. Each pass opens a new editor and
    // takes a parameter first, so there is a change to be dropped.
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way);
        frmDBTemplate& editor = OpenTemplateEditor(area);
        chooseGroup(editor, 2);
        selectSource(editor, {0});
        editor.CB_Add->click();
        if (way == 0) {
            ui->answers.push_back(vbNo);
            editor.CMD_MM[1]->click();
        } else if (way == 1) {
            ui->answers.push_back(vbCancel);
            editor.CMD_MM[1]->click();
            // Cancel only takes back the wish to save: the editor is still there and has to be
            // left in another way.
            EXPECT_EQ(area.subWindowList().size(), 1);
            editor.CMD_MM[2]->click();
        } else {
            editor.FileMenu->actions().back()->trigger();  // E&xit
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(area.subWindowList().isEmpty());
        EXPECT_EQ(Database().DatabasePath, tmp.file("WELLS.QX3"));
        EXPECT_TRUE(Database().DatabaseFile.IsOpen());
        EXPECT_EQ(RecordCount(), 2);
        EXPECT_EQ(tmp.read("WELLS.QX3"), data);
        EXPECT_EQ(tmp.read("WELLS.MSK"), mask);
        EXPECT_EQ(tmp.read("WELLS.CFG"), settings);
        // The list was taken before the first editor opened, so a NEW.MSK or NEW.QX3 left behind
        // by any way out would show here.
        EXPECT_EQ(FilesInFolder(), files);
    }
}

TEST_F(TemplateEditorWindowTest, TheFloatingListStaysAboveAndGivesTheClickedEntry) {
    frmAvailParams& list = ShowAvailParams(3);
    EXPECT_EQ(list.objectName(), "frmAvailParams");
    EXPECT_EQ(FromQt(list.windowTitle()), "Available Parameters");
    EXPECT_TRUE(list.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(FromQt(list.CB_Type->itemText(4)), "Uncharged Compounds");
    EXPECT_EQ(list.CB_Type->currentIndex(), 3);
    ASSERT_GT(list.LST->count(), 0);
    EXPECT_EQ(list.LST->selectionMode(), QAbstractItemView::ExtendedSelection);
    const std::string first = FromQt(list.LST->item(0)->text());
    // The signal is sent directly, as no mouse is used; the fields are filled from the entry it
    // carries.
    emit list.LST->itemClicked(list.LST->item(0));
    EXPECT_EQ(list.Fields.Name, first);
    EXPECT_FALSE(list.Fields.FMW.empty());
    // A second call moves the window already there to another group instead of making a new one,
    // so the reference from the first call still holds.
    ShowAvailParams(2);
    EXPECT_EQ(list.CB_Type->currentIndex(), 2);
    EXPECT_EQ(LoadedAvailParams(), &list);
    list.close();
}

}  // namespace
}  // namespace tembrel
