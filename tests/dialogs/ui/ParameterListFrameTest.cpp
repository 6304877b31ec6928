// The list frame of the options windows offscreen: names dropped from the floating parameter
// list are appended, anything else dropped is refused, the Delete key removes the selected entry,
// a refused "+" beeps and gives its reason; the colour swatch keeps its colour when the colour
// dialog is cancelled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedUserInterface.h"
#include "chemistry/ui/ParameterDragDrop.h"
#include "dialogs/ui/FillStyleFrame.h"
#include "dialogs/ui/ParameterListFrame.h"

namespace tembrel {
namespace {

const ParameterListFrame::Names Names{"TB_Param", 0, "PieSelList", "cmd_Add", "cmd_Rem", "cmd_up", "cmd_down"};

bool Drop(QListWidget* list, QMimeData* data) {
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &drop);
    return drop.isAccepted();
}

std::vector<std::string> Shown(const QListWidget* list) {
    std::vector<std::string> names;
    for (int i = 0; i < list->count(); ++i) names.push_back(list->item(i)->text().toStdString());
    return names;
}

TEST(ParameterListFrameWindow, DropsAppendAndTheDeleteKeyRemoves) {
    ParameterListEditor editor(ParameterListEditor::AddCheck::None, 3);
    ParameterListFrame frame("Parameters", Names, editor, {}, nullptr);
    int changes = 0;
    std::vector<std::string> reasons;
    frame.Changed = [&] { ++changes; };
    frame.Refused = [&](const std::string& reason) { reasons.push_back(reason); };
    frame.show();

    std::unique_ptr<QMimeData> names(ParameterMimeData({"Na", "Ca"}));
    EXPECT_TRUE(Drop(frame.List(), names.get()));
    EXPECT_EQ(Shown(frame.List()), (std::vector<std::string>{"Na", "Ca"}));
    QMimeData text;
    text.setText("Cl");
    EXPECT_FALSE(Drop(frame.List(), &text));  // a text from elsewhere is no parameter
    EXPECT_EQ(editor.Count(), 2);
    // The third name fills the list; the fourth is refused with the reason.
    std::unique_ptr<QMimeData> more(ParameterMimeData({"Cl", "SO4"}));
    Drop(frame.List(), more.get());
    EXPECT_EQ(Shown(frame.List()), (std::vector<std::string>{"Na", "Ca", "Cl"}));
    EXPECT_EQ(reasons, std::vector<std::string>{"The list holds at most 3 entries."});

    frame.List()->setCurrentRow(1);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(frame.List(), &del);
    EXPECT_EQ(Shown(frame.List()), (std::vector<std::string>{"Na", "Cl"}));
    EXPECT_EQ(frame.List()->currentRow(), 1);
    EXPECT_EQ(changes, 3);
}

TEST(ParameterListFrameWindow, PlusAddsTheTypedNameAndClearsTheBox) {
    testing::ScopedScriptedUI ui;
    ParameterListEditor editor(ParameterListEditor::AddCheck::None, 1);
    ParameterListFrame frame("Parameters", Names, editor, {}, nullptr);
    frame.NameBox()->setText("Na");
    frame.AddButton()->click();
    EXPECT_EQ(Shown(frame.List()), std::vector<std::string>{"Na"});
    EXPECT_TRUE(frame.NameBox()->text().isEmpty());
    frame.NameBox()->setText("Ca");
    frame.AddButton()->click();  // beyond the cap: a beep, the box keeps its text
    EXPECT_EQ(ui->beeps, 1);
    EXPECT_EQ(frame.NameBox()->text(), "Ca");
}

TEST(FillStyleFrameWindow, ACancelledColourDialogChangesNothing) {
    testing::ScopedScriptedUI ui;
    FillStyleFrame frame("Fill Style", {"shpColor", "cmdColor", "shpPattern", "cmdPattern"}, nullptr);
    frame.Show(3, 255);
    std::vector<std::int32_t> chosen;
    frame.ColorChosen = [&](std::int32_t c) { chosen.push_back(c); };
    ui->colors = {std::nullopt, 65280u};
    frame.ColorButton()->click();
    EXPECT_EQ(frame.Color(), 255);
    frame.ColorButton()->click();
    EXPECT_EQ(frame.Color(), 65280);
    EXPECT_EQ(frame.Pattern(), 3);
    EXPECT_EQ(chosen, std::vector<std::int32_t>{65280});
}

}  // namespace
}  // namespace tembrel
