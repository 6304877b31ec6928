// Every window and dialog as it opens on a screen of 1600 by 1000 pixels, at the default scale and
// with everything drawn twice as large: its frame lies inside the space it has (the screen, or
// the main window's area for a child of it), and no label is cut, neither a text of the window
// nor a label in the label column of a grid.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QRadioButton>
#include <QScreen>
#include <QSet>
#include <functional>
#include <optional>

#include "ProgramParts.h"
#include "ProgramTestSupport.h"
#include "platform/ui/FlexGrid.h"
#include "records/ui/frmRecList.h"
#include "shell/MenuDispatch.h"

namespace tembrel {
namespace {

// A cell's text stands 3 pixels in from each side of its cell.
constexpr int CellTextPadding = 6;

// What is cut or out of place in the form, one line each.
QStringList CutOrOutside(QWidget& form, QMdiArea& area) {
    QStringList problems;
    const QString name = form.objectName().isEmpty() ? form.windowTitle() : form.objectName();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form.parentWidget())) {
        if (!area.viewport()->rect().contains(sub->geometry()))
            problems << name + ": frame outside the main window's area";
    } else {
        const QRect screen = form.screen()->availableGeometry();
        if (!screen.contains(form.frameGeometry()))
            problems << name + QString(": frame %1,%2 %3x%4 outside the screen %5x%6, at least %7x%8")
                                   .arg(form.frameGeometry().x())
                                   .arg(form.frameGeometry().y())
                                   .arg(form.frameGeometry().width())
                                   .arg(form.frameGeometry().height())
                                   .arg(screen.width())
                                   .arg(screen.height())
                                   .arg(form.minimumSizeHint().width())
                                   .arg(form.minimumSizeHint().height());
    }
    for (QLabel* label : form.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&form) || label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
        // The record list's column title stands over lines as wide as itself, which scroll.
        if (label->objectName() == "RecListTitle") continue;
        const bool cut = label->wordWrap()
                             ? label->height() < label->heightForWidth(label->width())
                             : label->contentsRect().width() < label->sizeHint().width() - 2 * label->margin();
        if (cut) problems << name + ": label cut: " + label->text();
    }
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QCheckBox*>(button) && !qobject_cast<QRadioButton*>(button)) continue;
        if (button->isVisibleTo(&form) && button->width() < button->sizeHint().width())
            problems << name + ": box cut: " + button->text();
    }
    for (FlexGrid* grid : form.findChildren<FlexGrid*>()) {
        if (!grid->isVisibleTo(&form)) continue;
        const QFontMetrics metrics(grid->font());
        for (int c = 0; c < grid->FixedCols(); ++c)
            for (int r = grid->FixedRows(); r < grid->Rows(); ++r) {
                const QString text = QString::fromLatin1(grid->TextMatrix(r, c)).trimmed();
                if (!text.isEmpty() && metrics.horizontalAdvance(text) + CellTextPadding > grid->FixedColWidthPixels(c))
                    problems << name + ": grid label cut: " + text;
            }
    }
    return problems;
}

class WindowsOnTheScreen : public testing::ProgramTest {
protected:
    void TearDown() override {
        CloseGraphScreens();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        parts.reset();
        ProgramTest::TearDown();
    }
    std::optional<testing::ProgramParts> parts;
};

// Run by the test below on a screen of its choice.
TEST_F(WindowsOnTheScreen, DISABLED_OpenedAtTheirDefaultSize) {
    Load(DemoIn("examples"));
    parts.emplace(*window->mdiArea());
    frmRecList::Create(*window->mdiArea());
    FireSplashTimer();
    window->showMaximized();
    ProcessEvents(50);
    QMdiArea& area = *window->mdiArea();
    ASSERT_EQ(window->screen()->size(), QSize(1600, 1000) / window->screen()->devicePixelRatio());

    struct Opened {
        const char* command;
        std::function<bool()> open;
    };
    const Opened commands[] = {
        {"Records > Edit", [] { return mnu_Records_Click(2); }},
        {"Records > View as spreadsheet", [] { return mnu_Records_Click(3); }},
        {"Records > Search", [] { return mnu_Records_Click(4); }},
        {"Reports > Compare", [] { return mnu_Report_Click(1); }},
        {"Reports > Statistics", [] { return mnu_Report_Click(5); }},
        {"Reports > Mix Samples", [] { return mnu_Report_Click(4); }},
        {"Reports > General", [] { return mnu_Report_Click(6); }},
        {"Graphics > New > Piper", [] { return mnu_Gallery_Click(7); }},
    };
    QStringList problems;
    if (!window->screen()->availableGeometry().contains(window->frameGeometry()))
        problems << "main window outside the screen";
    for (const Opened& command : commands) {
        ASSERT_TRUE(command.open()) << command.command;
        ProcessEvents(20);
    }
    ASSERT_TRUE(mnu_File_Click(10));  // Preferences
    ProcessEvents(20);
    for (QMdiSubWindow* sub : area.subWindowList())
        if (sub->isVisible() && sub->widget()) problems << CutOrOutside(*sub->widget(), area);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != window.get()) problems << CutOrOutside(*w, area);
    EXPECT_TRUE(problems.isEmpty()) << problems.join("\n").toStdString();
}

// The windows above in a program of their own on a screen of 1600 by 1000 pixels, once at the
// default scale and once with everything twice as large.
TEST(WindowsFitTheScreen, AtTheDefaultScaleAndAtScaleTwo) {
    testing::TempFolder tmp;
    tmp.write("screen.json", R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": 1600, "height": 1000,)"
                             R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    for (const char* scale : {"1", "2"}) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM",
                           "offscreen:configfile=" + QString::fromStdString(tmp.file("screen.json")));
        environment.insert("QT_SCALE_FACTOR", scale);
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QCoreApplication::applicationFilePath(),
                      {"--gtest_also_run_disabled_tests", "--gtest_filter=WindowsOnTheScreen.DISABLED_*"});
        ASSERT_TRUE(program.waitForFinished(240000)) << "scale " << scale;
        const QString output = QString::fromLocal8Bit(program.readAll());
        EXPECT_EQ(program.exitCode(), 0) << "scale " << scale << ":\n" << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }
}

}  // namespace
}  // namespace tembrel
