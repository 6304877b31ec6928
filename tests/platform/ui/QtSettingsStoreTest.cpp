/*
 * Checks the settings store that keeps its values in an INI file, mostly by writing through one
 * store and reading through a second opened on the same file. Texts come back as Windows-1252
 * bytes, while paths have their own calls that keep characters outside that code page. Other tests
 * cover a file edited by hand, a file that cannot be read and the default location.
 */
#include "platform/ui/QtSettingsStore.h"

#include <gtest/gtest.h>
#include <QDir>

#include "ForeignNames.h"
#include "ScriptedUserInterface.h"
#include "TempFolder.h"

namespace tembrel {
namespace {

using testing::TempFolder;

// Stores built from the same folder share this one file, which is how a test imitates a restart.
QString iniIn(const TempFolder& folder) { return QString::fromStdString(folder.file("Tembrel.ini")); }

TEST(QtSettingsStore, ValuesSurviveARestartByteForByte) {
    TempFolder folder;
    const std::string path = "/data/M\xFCller, Wells/WELLS.QX3";  // a Windows-1252 letter and a comma
    {
        QtSettingsStore store(iniIn(folder));
        store.Save("Recent File List", "File1", path);
        store.Save("Recent Path", "LastPath", "");
        store.Save("Settings", "listLeft", "100");
    }
    // The first store is gone by now, so what this one returns has been through the file.
    QtSettingsStore store(iniIn(folder));
    EXPECT_EQ(store.Get("Recent File List", "File1"), path);
    EXPECT_EQ(store.Get("Recent Path", "LastPath"), "");
    EXPECT_EQ(store.Get("Recent Path", "Missing"), std::nullopt);
    EXPECT_EQ(store.Get("Settings", "listLeft"), "100");
}

// A path is kept as the characters it spells: any folder name comes back byte for byte, and a
// path stored as a Windows-1252 text by an earlier version comes back as the same file's path.
TEST(QtSettingsStore, PathsKeepCharactersTheCodePageLacks) {
    TempFolder folder;
    const std::string path = std::string("/home/") + testing::CyrillicName + "/" + testing::ChineseName + ".QX3";
    {
        QtSettingsStore store(iniIn(folder));
        store.SavePath("Recent File List", "File1", path);
        store.Save("Recent File List", "File2", "/data/M\xFCller.QX3");
    }
    QtSettingsStore store(iniIn(folder));
    EXPECT_EQ(store.GetPath("Recent File List", "File1"), path);
    // Saved as the single byte FC, the letter is read as a path in UTF-8, where it takes the two
    // bytes C3 BC.
    EXPECT_EQ(store.GetPath("Recent File List", "File2"), "/data/M\xC3\xBCller.QX3");
    // As a Windows-1252 text, the letters the code page lacks are lost.
    EXPECT_EQ(store.Get("Recent File List", "File1"),
              "/home/" + std::string(6, '?') + "/" + std::string(2, '?') + ".QX3");
    EXPECT_EQ(store.GetPath("Recent File List", "Missing"), std::nullopt);
}

TEST(QtSettingsStore, SectionsAndKeysMatchWithoutCaseInAHandEditedFile) {
    TempFolder folder;
    folder.write("Tembrel.ini",
                 "[settings]\nTABLELEFT=5\n[Settings]\ntableTop=7\n[Recent%20File%20List]\nfile1=/d/a,b.QX3\n");
    // The file has two sections that differ only in case, and a lookup of "Settings" must find
    // keys in both. The %20 in the third heading is how a blank in a section name is written.
    QtSettingsStore store(iniIn(folder));
    EXPECT_EQ(store.Get("Settings", "tableLeft"), "5");
    EXPECT_EQ(store.Get("SETTINGS", "TableTop"), "7");
    EXPECT_EQ(store.Get("recent file list", "File1"), "/d/a,b.QX3");  // unquoted commas are one text
    store.Save("Settings", "TableLeft", "6");                         // overwrites the key as it is spelled in the file
    store.Delete("SETTINGS", "tabletop");
    // The first store is still alive when the second one opens the file, so its changes have to be
    // written out here.
    store.Flush();
    QtSettingsStore again(iniIn(folder));
    EXPECT_EQ(again.Get("settings", "tableleft"), "6");
    EXPECT_EQ(again.Get("Settings", "tableTop"), std::nullopt);
    again.Delete("Recent File List", "");
    EXPECT_EQ(again.Get("Recent File List", "File1"), std::nullopt);
}

TEST(QtSettingsStore, ADamagedFileIsKeptAsideTheUserIsToldOnceAndTheStoreStartsAnew) {
    TempFolder folder;
    const std::string garbage = "\x01\x02\xff\xfe garbage [[[ ]]\n=\n";
    folder.write("Tembrel.ini", garbage);
    // Must be in place before the store is opened, because the damage is reported through it.
    testing::ScopedScriptedUI ui;
    {
        QtSettingsStore store(iniIn(folder));
        EXPECT_EQ(store.Get("Settings", "listLeft"), std::nullopt);
        store.Save("Settings", "listLeft", "100");
    }
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_NE(ui->messages[0].text.find("could not be read"), std::string::npos);
    ASSERT_GE(ui->messages[0].shown.Pieces().size(), 2u);
    // Piece 0 is the wording before the path; piece 1 is the path itself, marked as one.
    EXPECT_EQ(ui->messages[0].shown.Pieces()[1], (ShownText::Piece{folder.file("Tembrel.ini"), true}));
    QStringList kept = QDir(QString::fromStdString(folder.path().string())).entryList({"Tembrel.ini.damaged-*"});
    ASSERT_EQ(kept.size(), 1);
    // The file set aside must hold the damaged bytes unchanged, so nothing in it is lost to the
    // new start.
    EXPECT_EQ(folder.read(kept[0].toStdString()), garbage);
    // The replacement file reads normally: the saved value is there and the message count stays at
    // one.
    QtSettingsStore store(iniIn(folder));
    EXPECT_EQ(store.Get("Settings", "listLeft"), "100");
    EXPECT_EQ(ui->messages.size(), 1u);
}

TEST(QtSettingsStore, TheUsersStoreLivesInTheConfigurationFolderUnderTheProductName) {
    // Built without a file name, the store picks its own place; the test asks just for the name
    // and saves nothing there.
    QtSettingsStore store;
    EXPECT_TRUE(store.FileName().endsWith("/Tembrel/Tembrel.ini")) << store.FileName().toStdString();
}

}  // namespace
}  // namespace tembrel
