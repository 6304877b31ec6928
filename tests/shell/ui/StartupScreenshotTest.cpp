// What a user sees first: the splash window, then the main window after the start-up opened the
// demo database, with the record-list buttons. (The record list window is not part of the shell:
// its area stays empty.)
#include <QApplication>
#include <QImage>
#include <QToolBar>
#include <cstdlib>
#include <filesystem>

#include "ProgramTestSupport.h"
#include "shell/ShellState.h"
#include "shell/Toolbar.h"

namespace tembrel {
namespace {

class StartupPicture : public testing::ProgramTest {
protected:
    // Saves the picture into the test's folder; TEMBREL_SCREENSHOTS names a folder that keeps a
    // copy to look at.
    void Keep(const QImage& shot, const std::string& name) {
        const QString path = QString::fromStdString(tmp.file(name));
        ASSERT_TRUE(shot.save(path));
        EXPECT_EQ(QImage(path).size(), shot.size());
        if (const char* keep = std::getenv("TEMBREL_SCREENSHOTS"))
            std::filesystem::copy_file(path.toStdString(), std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
};

TEST_F(StartupPicture, TheSplashThenTheMainWindowWithTheDemoDatabaseOpen) {
    const std::string demo = DemoIn("examples");
    Load(demo);
    ASSERT_NE(window->Splash(), nullptr);
    Keep(window->Splash()->grab().toImage(), "splash.png");
    FireSplashTimer();
    window->showNormal();
    window->resize(1000, 640);
    QApplication::processEvents();
    ASSERT_EQ(CurrentToolbar(), static_cast<int>(ToolbarSet::RecordList));
    ASSERT_TRUE(Shell().DatabaseOpen);
    for (const char* key : {"new", "open", "save"}) EXPECT_TRUE(ButtonEnabled(key)) << key;
    Keep(window->grab().toImage(), "startup.png");
}

}  // namespace
}  // namespace tembrel
