// The search and the header listing as a new user meets them on the demo database: a query of a
// site AND a chloride value in meq/l, then hits added from samples that were not listed, then
// Reports > "List of headers": a word found in the listing, the listing saved under a new name and
// printed to PDF.
#include <functional>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

#include "ProgramTestSupport.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "platform/ui/ProgramPrinter.h"
#include "records/ListBox.h"
#include "records/ListSelection.h"
#include "records/TextWindows.h"
#include "records/ui/TextScreens.h"
#include "records/ui/frmRecList.h"
#include "records/ui/frmSearch.h"
#include "records/ui/frmTextScrType.h"
#include "shell/MenuDispatch.h"
#include "ui/Screenshot.h"

namespace tembrel {
namespace {

// The demo's samples by record: 1 Reference seawater, 2 Seawater, 3 Black Sea water, 4 Evaporated
// Black Sea water, 5 World mean river water, 6 Precipitation, 7 and 8 the two spring means.
class RecordViews : public testing::ProgramTest {
protected:
    void StartOnDemo() {
        Load(DemoIn("examples"));
        frmRecList::Create(*window->mdiArea());
        FireSplashTimer();
        window->showNormal();
        window->resize(1100, 720);
        ProcessEvents();
    }
    static std::vector<int> Listed() { return {Records().ListOrder.begin() + 1, Records().ListOrder.end()}; }
    static std::vector<int> Selected() {
        std::vector<int> records;
        for (int p = 1; p <= LineCount(); ++p)
            if (LineSelected(p)) records.push_back(RecordOfLine(p));
        std::sort(records.begin(), records.end());
        return records;
    }
    static void AddCriterion(frmSearch& search, const char* logical, const char* field, int op, const char* value) {
        if (*logical) search.CB_Logical->setCurrentText(logical);
        search.TB_Fieldname->setText(field);
        search.CB_Operator->setCurrentIndex(op);
        search.TB_Value->setText(value);
        search.CMD_Add->click();
    }

    TextScreenSlot::Scope<> screens{MakeTextScreens()};
    TextPrinterSlot::Scope<> printer{std::make_unique<QtTextPrinter>()};
};

TEST_F(RecordViews, ASearchThenAddedHitsThenTheHeaderListingFoundSavedAndPrinted) {
    StartOnDemo();
    ASSERT_EQ(LineCount(), 8);
    ASSERT_TRUE(mnu_Records_Click(4));
    frmSearch& search = *frmSearch::Loaded();
    AddCriterion(search, "", "SITE", 3, "sea");      // LIKE
    AddCriterion(search, "AND", "Cl", 1, "500");     // >
    search.Unit_Combo->setCurrentIndex(2);            // meq/l: seawater 559, Black Sea 292, the brine 5300
    ProcessEvents();
    testing::SaveScreenshot(*window, tmp, "search-dialog.png");
    search.CMD_Exit[1]->click();
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(LineCount(), 8);

    mnu_Selection_Click(5);  // omit not selected: the list holds 1, 2 and 4
    ASSERT_EQ(LineCount(), 3);
    search.OB_Mode[1]->click();
    AddCriterion(search, "", "SITE", 3, "springs");
    search.CMD_Exit[1]->click();
    EXPECT_EQ(LineCount(), 5) << "the springs come into the list";
    EXPECT_EQ(Selected(), (std::vector<int>{7, 8}));

    ASSERT_TRUE(mnu_Report_Click(10));
    TextDocument* listing = ActiveTextWindow();
    ASSERT_NE(listing, nullptr);
    EXPECT_EQ(listing->Caption(), "Print Records...");
    EXPECT_EQ(listing->DocType(), doc_type::Listing);
    std::string expected = " Database: " + Database().DatabasePath + "\n\n";
    for (int n : Listed()) expected += Records().RecordTable[n].ListText() + "\n";
    EXPECT_EQ(listing->Text(), expected);

    ui->inputs = {"perennial"};
    window->tlbMain_ButtonClick("find");
    auto* shown = qobject_cast<frmTextScrType*>(window->mdiArea()->activeSubWindow()->widget());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->TB_Screen->textCursor().selectedText().toUpper(), "PERENNIAL");

    ui->files = {tmp.file("listing.txt")};
    window->tlbMain_ButtonClick("save");
    std::string saved = expected;
    for (std::size_t at = 0; (at = saved.find('\n', at)) != std::string::npos; at += 2) saved.replace(at, 1, "\r\n");
    EXPECT_EQ(tmp.read("listing.txt"), saved);

    QPrinter& paper = ProgramPrinter();
    paper.setOutputFormat(QPrinter::PdfFormat);
    paper.setOutputFileName(QString::fromStdString(tmp.file("listing.pdf")));
    ui->printers = {true};
    window->tlbMain_ButtonClick("print");
    EXPECT_GT(tmp.read("listing.pdf").size(), 1000u);
    paper.setOutputFileName({});
    paper.setOutputFormat(QPrinter::NativeFormat);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Find What:"}) << "no message but the question of Find";

    // Closing the database closes the listing and the dialog.
    File(3);
    ProcessEvents();
    EXPECT_EQ(TextWindowCount(), 0);
    EXPECT_EQ(frmSearch::Loaded(), nullptr);
}

// The record list's frame shows the list it holds: its count after each command that changes the
// list, and nothing once the database is closed (an emptied caption used to leave the old count).
TEST_F(RecordViews, TheListCaptionFollowsEachCommandThatChangesTheList) {
    const std::string other = DemoIn("other");
    StartOnDemo();
    QMdiSubWindow* frame = nullptr;
    for (QMdiSubWindow* sub : window->mdiArea()->subWindowList())
        if (qobject_cast<frmRecList*>(sub->widget())) frame = sub;
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->windowTitle(), " 8 active records");

    struct Step {
        const char* command;
        std::function<void()> run;
        QString caption;
    };
    const Step steps[] = {
        {"Omit not selected of three",
         [] {
             SelectLines(1, LineCount(), false);
             SelectLines(1, 3, true);
             mnu_Selection_Click(5);
         },
         " 3 active records"},
        {"Show All", [] { mnu_Selection_Click(1); }, " 8 active records"},
        {"Omit all", [] { mnu_Selection_Click(2); }, " 0 active records"},
        {"File > Close", [this] { File(3); }, ""},
        {"File > Open",
         [&] {
             ui->files = {other};
             File(2);
         },
         " 8 active records"},
    };
    for (const Step& step : steps) {
        step.run();
        ProcessEvents();
        EXPECT_EQ(frame->windowTitle(), step.caption) << step.command;
    }
}

}  // namespace
}  // namespace tembrel
