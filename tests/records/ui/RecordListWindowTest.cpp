#include "records/ui/frmRecList.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "RecordListTestSupport.h"
#include "database/DatabaseState.h"
#include "database/RecordTable.h"
#include "records/EntryScreenLink.h"
#include "records/ListBox.h"
#include "records/ui/RecordListBox.h"
#include "records/ui/frmUndelete.h"
#include "shell/MenuDispatch.h"
#include "shell/ShellState.h"
#include "shell/ui/frmMainMDI.h"

namespace tembrel {
namespace {

using Ints = std::vector<int>;

// Stands in for the entry screen and keeps the calls in the order they came, so one comparison
// checks both the record numbers and the sequence.
class NotingEntryScreen final : public EntryScreenLink {
public:
    void EditRecord(int n) override { calls.push_back("EditRecord " + std::to_string(n)); }
    void RestoreEntryScreen() override { calls.push_back("Restore"); }
    std::vector<std::string> calls;
};

// Runs action on the next modal dialog once it is up.
void OnNextModal(std::function<void(QWidget&)> action) {
    // The zero timer fires inside the event loop that the modal dialog runs. OnNextModal therefore
    // has to be called before the command that opens the dialog, since that command does not
    // return until the dialog is closed. The action is copied into the timer because this function
    // has returned by then.
    QTimer::singleShot(0, [action] {
        if (QWidget* modal = QApplication::activeModalWidget()) action(*modal);
    });
}

// The main window with the record list, over a database of five records whose lines are alpha,
// bravo, Charlie, Delta, Echo (records 2, 4, 3, 1, 5).
class RecordListWindow : public testing::RecordListFixture {
protected:
    void SetUp() override {
        ResetShellState();
        RecordListFixture::SetUp();
        main = std::make_unique<frmMainMDI>();
        window = frmRecList::Create(*main->mdiArea());
        main->show();
        EnableMainMenus(true);
        SetDatabaseOpen(true);
        // Taken before any record is opened, since the title then changes to the record count.
        captionBefore = window->windowTitle();
        // The order tells a sort that ignores case from one by character code, which would put
        // Charlie, Delta and Echo before alpha.
        OpenRecords({Site("Delta"), Site("alpha"), Site("Charlie"), Site("bravo"), Site("Echo")});
        QApplication::processEvents();
    }
    void TearDown() override {
        main.reset();
        RecordListFixture::TearDown();
        ResetShellState();
    }

    RecordListBox& Box() const { return *window->Reclist(); }
    void Mouse(QEvent::Type type, int line, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QPoint at = Box().visualRect(Box().model()->index(line - 1, 0)).center();
        // The buttons argument tells what is still held after the event, hence none on release.
        QMouseEvent event(type, at, Box().viewport()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, modifiers);
        QApplication::sendEvent(Box().viewport(), &event);
    }
    void Click(int line, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        Mouse(QEvent::MouseButtonPress, line, modifiers);
        Mouse(QEvent::MouseButtonRelease, line, modifiers);
    }
    void Key(int key, const QString& text = {}) {
        // The letter jump is tested with the text as well as the key code; keys such as Enter are
        // sent without text.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(&Box(), &press);
    }
    // The selected rows as the list box shows them, from line 1.
    Ints ShownSelection() const {
        Ints lines;
        for (const QModelIndex& index : Box().selectionModel()->selectedRows()) lines.push_back(index.row() + 1);
        // Qt promises no order for selectedRows(), so the lines are sorted before they are
        // compared.
        std::sort(lines.begin(), lines.end());
        return lines;
    }
    QAction* PopupItem(const QString& caption) const {
        for (QAction* action : window->Popup()->actions())
            if (action->text() == caption) return action;
        return nullptr;
    }

    std::unique_ptr<frmMainMDI> main;
    // Not owned: the window lives in the MDI area of main and is gone once TearDown has reset
    // main.
    frmRecList* window = nullptr;
    QString captionBefore;
    EntryScreenSlot::Scope<NotingEntryScreen> entry{std::make_unique<NotingEntryScreen>()};
};

TEST_F(RecordListWindow, ShowsTheCoreListUnderItsTitleAndCannotBeClosed) {
    EXPECT_EQ(captionBefore, "Recordlist...");
    EXPECT_EQ(window->windowTitle(), " 5 active records");
    EXPECT_EQ(window->RecListTitle()->text(), " SAMPLEID     SITE                 DATE      Index #Group");
    ASSERT_EQ(Box().model()->rowCount(), 5);
    EXPECT_EQ(Box().model()->index(2, 0).data().toString().trimmed().left(7), "Charlie");
    EXPECT_TRUE(Box().uniformItemSizes());
    EXPECT_EQ(Box().palette().color(QPalette::Base), QColor(0, 255, 255));
    EXPECT_EQ(Box().font().family(), "Courier New");

    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    ASSERT_NE(sub, nullptr);
    // Closing is tried on the window and then on its MDI frame, because the frame's close button
    // takes the second way.
    EXPECT_FALSE(window->close());
    sub->close();
    QApplication::processEvents();
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(main->mdiArea()->subWindowList().size(), 1);
}

TEST_F(RecordListWindow, ClickShiftAndCtrlSelectionReachTheCoreAndProgramSelectionsComeBack) {
    Click(1);
    Click(3, Qt::ShiftModifier);
    EXPECT_EQ(SelectedLines(), (Ints{1, 2, 3}));
    Click(2, Qt::ControlModifier);
    EXPECT_EQ(SelectedLines(), (Ints{1, 3}));
    EXPECT_EQ(graphs->calls.size(), 3u);  // a redraw of the linked graphs per click
    EXPECT_EQ(graphs->calls.back(), "RedrawAfterListClick");

    EXPECT_TRUE(mnu_Selection_Click(3));  // Invert
    // Of five lines with 1 and 3 selected, the inverse is 2, 4 and 5. It was set in the core, so
    // seeing it in the box proves the way back.
    EXPECT_EQ(ShownSelection(), (Ints{2, 4, 5}));
    EXPECT_EQ(graphs->calls.back(), "RedrawSelection");
    EXPECT_TRUE(mnu_Selection_Click(5));  // Omit not selected
    EXPECT_EQ(Box().model()->rowCount(), 3);
    EXPECT_EQ(window->windowTitle(), " 3 active records");
    EXPECT_TRUE(ShownSelection().empty());
}

TEST_F(RecordListWindow, LettersJumpEnterAndDoubleClickOpenTheRecordDeleteAsksFirst) {
    Key(Qt::Key_C, "c");
    EXPECT_EQ(ShownSelection(), Ints{3});
    EXPECT_EQ(Box().currentIndex().row(), 2);
    Key(Qt::Key_E, "E");
    EXPECT_EQ(ShownSelection(), Ints{5});
    Key(Qt::Key_A, "a");  // cycling past the last line
    EXPECT_EQ(ShownSelection(), Ints{1});

    Key(Qt::Key_Return);
    Click(4);
    Mouse(QEvent::MouseButtonDblClick, 4);
    EXPECT_EQ(entry->calls, (std::vector<std::string>{"EditRecord 2", "EditRecord 1", "Restore"}));
    EXPECT_EQ(Database().CurrentRecord, 1);

    Key(Qt::Key_Delete);  // the question's default is No
    ASSERT_EQ(ui->texts(), std::vector<std::string>{"Delete selected records permanently from database ?"});
    EXPECT_EQ(Box().model()->rowCount(), 5);
}

TEST_F(RecordListWindow, ThePopupRunsTheCommandsOfTheSelection) {
    Click(2);
    // popup() returns at once, where exec() would hold the test until the menu closes.
    window->Popup()->popup(QPoint(0, 0));  // shows which items can run
    QApplication::processEvents();
    EXPECT_FALSE(PopupItem("Edit/View")->isEnabled());
    EXPECT_FALSE(PopupItem("Assign to Symbol")->isEnabled());
    EXPECT_TRUE(PopupItem("Omit Selected")->isEnabled());
    window->Popup()->hide();

    QMenu* representative = PopupItem("Representative")->menu();
    representative->actions()[0]->trigger();  // on
    EXPECT_EQ(StoredStatus(4), -1);
    EXPECT_TRUE(Box().model()->index(1, 0).data().toString().endsWith(QChar(0x2022)));

    PopupItem("Omit Selected")->trigger();
    EXPECT_EQ(ListedRecords(), (Ints{2, 3, 1, 5}));

    graphs->screens = 1;
    ui->answers = {vbNo};
    EXPECT_TRUE(mnu_Selection_Click(1));  // Show All asks first while graphs are open
    EXPECT_EQ(ui->texts().back(), "Do you want to close all graph screens before showing all records?");
    // No does not cancel the command: the omitted bravo is back and the list has five lines again.
    EXPECT_EQ(Box().model()->rowCount(), 5);
}

TEST_F(RecordListWindow, CancelInTheUndeleteDialogChangesNothingAndUndeleteRestoresTheChosen) {
    // Answers the question that the delete command asks.
    ui->answers = {vbYes};
    Click(1);
    Click(4, Qt::ControlModifier);
    EXPECT_TRUE(mnu_Records_Click(7));  // alpha and Delta deleted
    // The snapshot is taken after the deletion, so the comparison after Cancel covers the undelete
    // dialog alone.
    const std::string bytes = DatabaseBytes();
    // With alpha and Delta gone the lines are bravo, Charlie and Echo, so this selects Charlie,
    // record 3.
    Click(2);
    const std::vector<std::int16_t> states = {Records().RecordTable[4].ListState, Records().RecordTable[3].ListState};

    OnNextModal([](QWidget& dialog) {
        auto* undelete = qobject_cast<frmUndelete*>(&dialog);
        ASSERT_NE(undelete, nullptr);
        EXPECT_EQ(undelete->lst_undel()->model()->rowCount(), 2);
        // Selecting both entries first shows that Cancel drops a choice already made in the
        // dialog.
        undelete->lst_undel()->selectAll();
        undelete->CancelButton()->click();
    });
    EXPECT_TRUE(mnu_Records_Click(8));
    EXPECT_EQ(DatabaseBytes(), bytes);
    EXPECT_EQ(ShownSelection(), Ints{2});
    EXPECT_EQ(SelectedLines(), Ints{2});
    EXPECT_EQ(states, (std::vector<std::int16_t>{Records().RecordTable[4].ListState, Records().RecordTable[3].ListState}));

    OnNextModal([](QWidget& dialog) {
        auto* undelete = qobject_cast<frmUndelete*>(&dialog);
        ASSERT_NE(undelete, nullptr);
        // The dialog lists the deleted records as alpha, Delta, so row 1 is record 1.
        undelete->lst_undel()->setCurrentIndex(undelete->lst_undel()->model()->index(1, 0));  // Delta
        undelete->UndeleteButton()->click();
    });
    EXPECT_TRUE(mnu_Records_Click(8));
    EXPECT_EQ(ListedRecords(), (Ints{4, 3, 1, 5}));
    EXPECT_EQ(ShownSelection(), Ints{3});
    EXPECT_EQ(StoredStatus(1), 2);
}

}  // namespace
}  // namespace tembrel
