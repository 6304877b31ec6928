#include "Screenshot.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdlib>
#include <filesystem>

namespace tembrel::testing {

void SaveScreenshot(QWidget& window, const TempFolder& folder, std::string_view name) {
    const std::string path = folder.file(name);
    ASSERT_TRUE(window.grab().toImage().save(QString::fromStdString(path))) << path;
    if (const char* keep = std::getenv("TEMBREL_SCREENSHOTS"))
        std::filesystem::copy_file(path, std::filesystem::path(keep) / name,
                                   std::filesystem::copy_options::overwrite_existing);
}

}  // namespace tembrel::testing
