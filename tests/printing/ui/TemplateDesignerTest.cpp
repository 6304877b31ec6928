// The page template designer alone, offscreen: its element tabs, the names it refuses, and the
// templates it makes, copies and deletes, written to the templates file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <string>
#include <vector>

#include "Screenshot.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"
#include "printing/PageTemplateFile.h"
#include "printing/ui/TemplateDesigner.h"

namespace tembrel {
namespace {

using testing::ScopedScriptedUI;
using testing::TempFolder;

class TemplateDesignerTest : public ::testing::Test {
protected:
    // The initialiser list relies on the order of the fields below: folder exists before its path
    // is asked for, and all is filled before designer takes it.
    TemplateDesignerTest() : all(DefaultTemplates("/nowhere/LOGO.BMP")), designer(all, folder.file("TEMPLATES.TXT")) {
        designer.resize(520, 420);
    }

    template <class W>
    W* find(const char* name) {
        // A wrong name is reported here by name, before the caller uses the pointer, so a renamed
        // widget is easy to trace.
        W* w = designer.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QListWidget* list(const char* name) { return find<QListWidget>(name); }
    void click(const char* name) { find<QPushButton>(name)->click(); }
    // QLineEdit::setText emits neither textEdited nor editingFinished, so the signal is sent by
    // hand. This stands for a user who fills the box and then leaves it.
    void type(const char* name, const QString& text) {
        QLineEdit* box = find<QLineEdit>(name);
        box->setText(text);
        emit box->editingFinished();
    }
    std::vector<std::string> entries(const char* name) {
        std::vector<std::string> out;
        QListWidget* l = list(name);
        for (int i = 0; i < l->count(); ++i) out.push_back(l->item(i)->text().toStdString());
        return out;
    }
    // The new template becomes the chosen one, so the returned pointer is the template that later
    // clicks on the element buttons change.
    Template* fresh() {
        click("cmdNewTemplate");
        return designer.chosenTemplate();
    }

    TempFolder folder;
    ScopedScriptedUI ui;
    Templates all;
    TemplateDesigner designer;
};

// Each tab goes through the same counts on a template of its own: 0, 2 after two pluses, 1 after a
// minus, then 0. The expected texts are per tab because a new element has its own defaults, such
// as a line width of 0.2.
TEST_F(TemplateDesignerTest, PlusAndMinusOnEveryElementTab) {
    struct Case {
        ElementKind kind;
        const char* list;
        const char* plus;
        const char* minus;
        const char* entry;
        const char* box;            // a box enabled with the list
        const char* shownAfterAdd;  // what that box shows for the new element
        const char* shownWhenEmpty;
    };
    for (const Case& c :
         {Case{ElementKind::Line, "lstLine", "cmdlstLine_0", "cmdlstLine_1", "Line 1", "txtLineWidth", "0.2", ""},
          Case{ElementKind::Text, "lstText", "cmdlstText_0", "cmdlstText_1", "Text 1", "txtTextX1", "0", "0"},
          Case{ElementKind::Textbox, "lstTextBox", "cmdlstTextBox_0", "cmdlstTextBox_1", "Text 1", "txtTextBoxY1", "0",
               "0"},
          Case{ElementKind::Header, "lstHeader", "cmdlstHeader_0", "cmdlstHeader_1", "Header 1", "txtHeaderCaption", "",
               ""},
          Case{ElementKind::Bitmap, "lstBitmap", "cmdlstBitmap_0", "cmdlstBitmap_1", "Bitmap 1", "txtBitmapWidth", "1",
               "0"}}) {
        SCOPED_TRACE(c.list);
        Template* t = fresh();
        EXPECT_FALSE(find<QLineEdit>(c.box)->isEnabled());
        EXPECT_FALSE(find<QPushButton>(c.minus)->isEnabled());
        click(c.plus);
        click(c.plus);
        EXPECT_EQ(ElementCount(*t, c.kind), 2);
        EXPECT_EQ(list(c.list)->currentRow(), 1);  // the new one is chosen
        // The second element is the chosen one, so minus removes it and the first stays, still
        // listed under number 1. The first then has to be chosen, or its box would be disabled.
        click(c.minus);
        EXPECT_EQ(entries(c.list), std::vector<std::string>({c.entry}));
        EXPECT_TRUE(find<QLineEdit>(c.box)->isEnabled());
        EXPECT_EQ(find<QLineEdit>(c.box)->text().toStdString(), c.shownAfterAdd);
        // Removing the last element must also reset the box: a bitmap width goes from 1 back to 0,
        // so no value of a deleted element stays visible.
        click(c.minus);
        EXPECT_EQ(ElementCount(*t, c.kind), 0);
        EXPECT_FALSE(list(c.list)->isEnabled());
        EXPECT_FALSE(find<QLineEdit>(c.box)->isEnabled());
        EXPECT_EQ(find<QLineEdit>(c.box)->text().toStdString(), c.shownWhenEmpty);
    }
}

TEST_F(TemplateDesignerTest, BoxesStoreIntoTheChosenElementAndRefuseWhatIsNoNumber) {
    Template* t = fresh();
    click("cmdlstLine_0");
    click("cmdlstLine_0");
    // Adding chose the second line, so the first is chosen again. With two lines present, the
    // check on Item(2) below shows that a value reaches the chosen line alone.
    list("lstLine")->setCurrentRow(0);
    type("txtLineX2", "19");
    type("txtLineWidth", "0.35");
    type("txtLineY1", "two");  // no number: the box gets its number back
    EXPECT_EQ(find<QLineEdit>("txtLineY1")->text(), "0");
    EXPECT_EQ(ui->beeps, 1);
    // Items count from 1 and list rows from 0, so row 0 is Item(1).
    EXPECT_EQ(t->Lines.Item(1)->X2, 19);
    EXPECT_EQ(t->Lines.Item(1)->mWidth, 0.35f);
    EXPECT_EQ(t->Lines.Item(2)->X2, 0);

    click("cmdlstText_0");
    // The caption is also the text of the list entry, so storing it has to refresh the list.
    type("txtTextCaption", "Project:");
    EXPECT_EQ(entries("lstText"), std::vector<std::string>({"Project:"}));
    EXPECT_EQ(t->Texts.Item(1)->Caption, "Project:");

    click("cmdlstHeader_0");
    // QComboBox emits activated for a user's choice and not for setCurrentIndex, so the test sends
    // the signal itself.
    emit find<QComboBox>("cboHeaderAlignement")->activated(2);
    emit find<QComboBox>("cboHeaderPosition")->activated(1);
    EXPECT_EQ(t->Headers.Item(1)->Header.mAlignement, 2);
    EXPECT_EQ(t->Headers.Item(1)->Header.mPosition, 1);
}

// The picture's top edge is stored key by key; the other boxes wait until they are left.
TEST_F(TemplateDesignerTest, ThePictureTopEdgeIsStoredAsItIsTyped) {
    Template* t = fresh();
    click("cmdlstBitmap_0");
    click("cmdlstBitmap_0");
    list("lstBitmap")->setCurrentRow(0);
    QLineEdit* top = find<QLineEdit>("txtBitmapY1");
    // With the whole text selected, the first key replaces the old number instead of being added
    // to it.
    top->selectAll();
    struct Key {
        const char* key;
        float stored;  // y1 of the first picture once the key is typed
    };
    // The box reads "-", "-1", "-12", "-12.", "-12.5", "-12.5x" in turn. Where the text is no
    // number, as in the first and last, the stored value stays: 0 and then -12.5.
    for (const Key& k : {Key{"-", 0}, Key{"1", -1}, Key{"2", -12}, Key{".", -12}, Key{"5", -12.5f}, Key{"x", -12.5f}}) {
        SCOPED_TRACE(k.key);
        top->insert(k.key);  // as typed: textEdited runs
        EXPECT_EQ(t->Bitmaps.Item(1)->y1, k.stored);
    }
    EXPECT_EQ(t->Bitmaps.Item(2)->y1, 0);
    emit top->editingFinished();  // leaving: the text that is no number gets the stored one back
    EXPECT_EQ(top->text(), "-12.5");

    QLineEdit* left = find<QLineEdit>("txtBitmapX1");
    left->selectAll();
    left->insert("4");
    // The left edge still holds 0 although the box shows 4; it is stored at the next line, when
    // the box is left.
    EXPECT_EQ(t->Bitmaps.Item(1)->X1, 0);
    emit left->editingFinished();
    EXPECT_EQ(t->Bitmaps.Item(1)->X1, 4);
}

TEST_F(TemplateDesignerTest, ANewTextBoxTakesTheFontLastShownOnTheTextTab) {
    Template* t = fresh();
    click("cmdlstText_0");
    // The queued choice answers the font dialog that cmdTextFont opens, so it has to be there
    // before the click.
    ui->fonts.push_back(FontChoice{"Liberation Serif", 11, true, false, 0});
    click("cmdTextFont");
    EXPECT_EQ(t->Texts.Item(1)->mFontName, "Liberation Serif");
    EXPECT_EQ(t->Texts.Item(1)->mFontSize, 11);
    EXPECT_TRUE(t->Texts.Item(1)->mFontBold);
    click("cmdlstTextBox_0");
    EXPECT_EQ(t->TextBoxes.Item(1)->mFontName, "Liberation Serif");
    EXPECT_EQ(t->TextBoxes.Item(1)->mFontSize, 11);
    EXPECT_TRUE(t->TextBoxes.Item(1)->mFontBold);
}

TEST_F(TemplateDesignerTest, NamesThatWouldBreakTheFileAreRefused) {
    designer.SetTemplate(all.Item(2));
    // The marker text would be replaced by any save, so finding it again after the loop proves
    // that no refused name led to a write.
    folder.write("TEMPLATES.TXT", "as before");
    // The names cover empty and blank text, NONE in another case and between blanks, and the end
    // word both inside a name and alone in small letters.
    for (const char* name : {"", "   ", "NONE", " None ", "PAPER #END", "end"}) {
        SCOPED_TRACE(name);
        ui->messages.clear();
        find<QLineEdit>("txtTemplateName")->setText(name);
        click("cmdSaveTemplate");
        EXPECT_EQ(ui->messages.size(), 1u);
        // A refusal leaves the template's name alone and puts it back in the box, so the next
        // round starts from the same state.
        EXPECT_EQ(all.Item(2)->mName, "DEFAULT ZUK A4 PORTRAIT");
        EXPECT_EQ(find<QLineEdit>("txtTemplateName")->text(), "DEFAULT ZUK A4 PORTRAIT");
    }
    EXPECT_EQ(folder.read("TEMPLATES.TXT"), "as before");
    // The template's own name in another case is no clash.
    int renamed = 0;
    QObject::connect(&designer, &TemplateDesigner::templateRenamed, [&](Template*) { ++renamed; });
    find<QLineEdit>("txtTemplateName")->setText("Default ZUK A4 portrait");
    click("cmdSaveTemplate");
    EXPECT_EQ(renamed, 1);
    EXPECT_EQ(all.Item(2)->mName, "Default ZUK A4 portrait");
}

TEST_F(TemplateDesignerTest, DuplicateTwiceThenDeleteRemovesTheChosenCopy) {
    int added = 0, closing = 0;
    std::vector<long> removed;
    QObject::connect(&designer, &TemplateDesigner::templateAdded, [&](Template*) { ++added; });
    QObject::connect(&designer, &TemplateDesigner::templateRemoved, [&](long index) { removed.push_back(index); });
    QObject::connect(&designer, &TemplateDesigner::closeRequested, [&] { ++closing; });
    designer.SetTemplate(all.Item(2));
    click("cmdDuplicateTemplate");
    // Duplicating moves the choice to the copy. Going back to the original makes the second copy
    // want the same name as the first, which is why it gets a 1 at its end.
    designer.SetTemplate(all.Item(2));
    click("cmdDuplicateTemplate");
    ASSERT_EQ(added, 2);
    Template* second = designer.chosenTemplate();
    EXPECT_EQ(second->mName, "copy of DEFAULT ZUK A4 PORTRAIT1");
    EXPECT_EQ(second->Lines.Count(), 6);

    // The two default templates and two copies make 4. The answer No must leave all of them and
    // emit no templateRemoved, as the single entry in removed shows later.
    ui->answers.push_back(vbNo);
    click("cmdDeleteTemplate");
    EXPECT_EQ(all.Count(), 4);
    ui->answers.push_back(vbYes);
    click("cmdDeleteTemplate");
    EXPECT_EQ(ui->messages.back().text,
              "Are you sure you want to delete Template:\ncopy of DEFAULT ZUK A4 PORTRAIT1 ?");
    EXPECT_EQ(ui->messages.back().style, mb::YesNo + mb::Question);
    // The index counts from 1: the second copy was the fourth template.
    EXPECT_EQ(removed, std::vector<long>({4}));
    EXPECT_EQ(closing, 1);

    // Nothing was saved by hand, so the file read here was written by the designer's own commands.
    // Names come back from it in upper case.
    Templates reread;
    reread.Read(folder.file("TEMPLATES.TXT"));
    std::vector<std::string> names;
    for (const Template& t : reread.items()) names.push_back(t.mName);
    EXPECT_EQ(names, std::vector<std::string>({"NONE", "DEFAULT ZUK A4 PORTRAIT", "COPY OF DEFAULT ZUK A4 PORTRAIT"}));
}

TEST_F(TemplateDesignerTest, NewAndSaveWriteTheFileAndNoneLeavesNothingToEdit) {
    Template* t = fresh();
    EXPECT_EQ(t->mName, "NEW TEMPLATE");
    click("cmdlstLine_0");
    click("cmdlstText_0");
    type("txtTextCaption", "Drawn by");
    click("cmdlstTextBox_0");
    type("txtTextBoxTag", "Author");
    click("cmdlstHeader_0");
    // The name is only put in the box; it is the click on cmdBack that takes it over, writes the
    // file and asks to close.
    find<QLineEdit>("txtTemplateName")->setText("Valley sheet");
    int closing = 0;
    QObject::connect(&designer, &TemplateDesigner::closeRequested, [&] { ++closing; });
    find<QPushButton>("cmdBack")->click();
    EXPECT_EQ(closing, 1);

    Templates reread;
    ASSERT_TRUE(reread.Read(folder.file("TEMPLATES.TXT")));
    ASSERT_EQ(reread.Count(), 3);
    // The new template follows the two defaults. Its name and captions were typed in mixed case
    // and are read back in upper case.
    const Template& saved = *reread.Item(3);
    EXPECT_EQ(saved.mName, "VALLEY SHEET");
    EXPECT_EQ(saved.Lines.Count(), 1);
    EXPECT_EQ(saved.Texts.Item(1)->Caption, "DRAWN BY");
    EXPECT_EQ(saved.TextBoxes.Item(1)->Caption, "AUTHOR");
    EXPECT_EQ(saved.Headers.Count(), 1);

    // The first entry stands for no template, so nothing on it can be edited or deleted, while a
    // new template can still be made.
    designer.SetTemplate(all.Item(1));  // "none"
    for (const char* name : {"txtTemplateName"}) EXPECT_FALSE(find<QLineEdit>(name)->isEnabled());
    for (const char* name : {"cmdDeleteTemplate", "cmdlstLine_0", "cmdlstText_0", "cmdlstHeader_0", "cmdlstBitmap_0"})
        EXPECT_FALSE(find<QPushButton>(name)->isEnabled()) << name;
    EXPECT_TRUE(find<QPushButton>("cmdNewTemplate")->isEnabled());
}

TEST_F(TemplateDesignerTest, Screenshot) {
    designer.SetTemplate(all.Item(2));
    designer.setCurrentIndex(3);
    list("lstTextBox")->setCurrentRow(2);
    designer.show();
    testing::SaveScreenshot(designer, folder, "template_designer_textbox.png");
    designer.setCurrentIndex(1);
    testing::SaveScreenshot(designer, folder, "template_designer_line.png");
    // The check comes after the change to another tab, so it also shows that the chosen text box
    // and its tag survive that change.
    EXPECT_EQ(find<QLineEdit>("txtTextBoxTag")->text(), "FIGURE");
}

}  // namespace
}  // namespace tembrel
