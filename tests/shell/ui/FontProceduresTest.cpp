/*
 * Checks how fonts pass between graph records and a control, using a bare QLabel as the control.
 * Records hold name, size, bold and italic, with -1 for true and 0 for false. Tests that expect a
 * message or a font dialog install a scripted interface, which records the messages and hands out
 * queued answers.
 */
#include "graph/ui/FontProcedures.h"

#include <gtest/gtest.h>
#include <QLabel>

#include "ScriptedUserInterface.h"
#include "graph/GraphRecords.h"
#include "graph/StoredGraphRecords.h"

namespace tembrel {
namespace {

TEST(FontProcedures, ARecordGoesOntoAControlAndComesBackUnchanged) {
    QLabel label;
    const GraphFont record{"Times New Roman", 12.5f, -1, 0};
    SetDefaultFonts(record, label);
    GraphFont back;
    SaveFont(label, back);
    EXPECT_EQ(back, record);
    SetDefaultFonts({"ARIAL", 8, 0, -1}, label);
    // back still holds the first record, so this also shows that SaveFont overwrites old values:
    // bold goes from -1 to 0.
    SaveFont(label, back);
    EXPECT_EQ(back, (GraphFont{"ARIAL", 8, 0, -1}));  // the name as the records spell it
}

TEST(FontProcedures, SetDefaultFontsReportsASizeThatCannotBeAppliedAndFallsBackToArial) {
    testing::ScopedScriptedUI ui;
    QLabel label;
    // Qt refuses a point size of 0; the bold flag must still reach the label.
    SetDefaultFonts({"Courier", 0, -1, 0}, label);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text.rfind("Error in sub SetDefaultFonts: ", 0), 0u);
    EXPECT_EQ(label.font().family(), "ARIAL");
    EXPECT_TRUE(label.font().bold());
}

TEST(FontProcedures, ApplyFontTrimsTheStoredNameAndUsesArialForAFontTheSystemLacks) {
    QLabel label;
    StoredFont stored;
    stored.Name.Set("Arial");
    stored.Size = 10;
    stored.Bold = -1;
    ApplyFont(stored, label);  // the stored name is blank-padded to 25 characters
    EXPECT_EQ(label.font().family(), "Arial");
    EXPECT_EQ(label.font().pointSizeF(), 10);
    EXPECT_TRUE(label.font().bold());

    stored.Name.Set("Times New Roman");  // shown in its metric-compatible substitute
    ApplyFont(stored, label);
    EXPECT_EQ(label.font().family(), "Times New Roman");

    stored.Name.Set("No Such Font Family 7");
    stored.Bold = 0;
    stored.Italic = -1;
    // The label shows Times New Roman at this point, so Arial below proves a real fallback and not
    // a font left untouched.
    ApplyFont(stored, label);
    EXPECT_EQ(label.font().family(), "Arial");
    EXPECT_TRUE(label.font().italic());
}

TEST(FontProcedures, TheFontDialogsChangeNothingWhenCancelled) {
    testing::ScopedScriptedUI ui;
    QLabel label;
    SetDefaultFonts({"Courier", 9, 0, 0}, label);
    GraphFont record{"Times New Roman", 14, 0, 0};
    // One empty answer for each of the two dialogs; an empty answer is a cancel.
    ui->fonts.push_back(std::nullopt);
    ui->fonts.push_back(std::nullopt);
    ChooseControlFont(label);
    ChooseFontRecord(record);
    EXPECT_EQ(label.font().family(), "Courier");
    EXPECT_EQ(record, (GraphFont{"Times New Roman", 14, 0, 0}));
}

TEST(FontProcedures, TheFontDialogsApplyTheChosenFontAndColour) {
    testing::ScopedScriptedUI ui;
    QLabel label;
    // The colour keeps red in its lowest byte, so 0x0000FF becomes QColor(255, 0, 0).
    ui->fonts.push_back(FontChoice{"Courier", 11, true, true, 0x0000FF});
    ChooseControlFont(label);
    EXPECT_EQ(label.font().family(), "Courier");
    EXPECT_EQ(label.font().pointSizeF(), 11);
    EXPECT_EQ(label.palette().color(label.foregroundRole()), QColor(255, 0, 0));

    GraphFont record{"ARIAL", 0, 0, 0};
    ui->fonts.push_back(FontChoice{"Times New Roman", 16, false, true, 0});
    ChooseFontRecord(record);
    EXPECT_EQ(record, (GraphFont{"Times New Roman", 16, 0, -1}));
}

}  // namespace
}  // namespace tembrel
