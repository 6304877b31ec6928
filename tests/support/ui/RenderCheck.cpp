#include "RenderCheck.h"

#include <QColor>
#include <QString>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "GoldenFile.h"
#include "graph/ui/PictureExport.h"

namespace tembrel::testing {
namespace {

QString qtPath(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

int channelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b)),
                     std::abs(qAlpha(a) - qAlpha(b))});
}

// A pale copy of the control with the pixels beyond tolerance in red.
QImage differenceImage(const QImage& rendered, const QImage& control, int tolerance, int& differing, int& largest) {
    QImage diff(control.size(), QImage::Format_ARGB32);
    differing = largest = 0;
    for (int y = 0; y < control.height(); ++y)
        for (int x = 0; x < control.width(); ++x) {
            const QRgb c = control.pixel(x, y);
            const int d = channelDifference(rendered.pixel(x, y), c);
            largest = std::max(largest, d);
            if (d > tolerance) {
                ++differing;
                diff.setPixel(x, y, qRgb(255, 0, 0));
            } else {
                const int grey = 255 - (255 - qGray(c)) / 4;
                diff.setPixel(x, y, qRgb(grey, grey, grey));
            }
        }
    return diff;
}

::testing::AssertionResult keepAndFail(const QImage& rendered, const QImage* diff, std::string_view name,
                                       TempFolder& folder, const std::string& why) {
    const std::string renderedPath = folder.file(std::string(name) + ".rendered.png");
    rendered.save(QString::fromStdString(renderedPath));
    folder.keep();
    auto failure = ::testing::AssertionFailure() << why << "; rendered image: " << renderedPath;
    if (diff != nullptr) {
        const std::string diffPath = folder.file(std::string(name) + ".difference.png");
        diff->save(QString::fromStdString(diffPath));
        failure << ", difference image: " << diffPath;
    }
    return failure << ", control: " << ControlImage(name).string();
}

}  // namespace

std::filesystem::path ControlImage(std::string_view name) { return Fixture("render") / (std::string(name) + ".png"); }

::testing::AssertionResult LooksLike(const QImage& image, std::string_view name, TempFolder& folder, int tolerance,
                                     double allowedFraction) {
    const QImage rendered = image.convertToFormat(QImage::Format_ARGB32);
    if (UpdatingGoldenFiles()) {
        std::filesystem::create_directories(ControlImage(name).parent_path());
        if (!rendered.save(qtPath(ControlImage(name))))
            return ::testing::AssertionFailure() << "cannot write " << ControlImage(name).string();
        return ::testing::AssertionSuccess();
    }
    const QImage control = QImage(qtPath(ControlImage(name))).convertToFormat(QImage::Format_ARGB32);
    if (control.isNull())
        return keepAndFail(rendered, nullptr, name, folder,
                           "there is no control image (TEMBREL_UPDATE_GOLDEN=1 makes it)");
    if (control.size() != rendered.size())
        return keepAndFail(rendered, nullptr, name, folder,
                           "the rendered image is " + std::to_string(rendered.width()) + " by " +
                               std::to_string(rendered.height()) + " pixels, the control " +
                               std::to_string(control.width()) + " by " + std::to_string(control.height()));
    int differing = 0, largest = 0;
    const QImage diff = differenceImage(rendered, control, tolerance, differing, largest);
    const double allowed = allowedFraction * static_cast<double>(control.width()) * control.height();
    if (differing == 0 || differing <= allowed) return ::testing::AssertionSuccess();
    return keepAndFail(rendered, &diff, name, folder,
                       std::to_string(differing) + " pixels differ by more than " + std::to_string(tolerance) +
                           " in a channel (at most " + std::to_string(largest) + "; " +
                           std::to_string(static_cast<long long>(allowed)) + " may)");
}

::testing::AssertionResult RendersLike(const DisplayList& list, QSizeF extentTwips, std::string_view name,
                                       TempFolder& folder, double dpi, int tolerance) {
    return LooksLike(RenderPicture(list, extentTwips, dpi), name, folder, tolerance);
}

}  // namespace tembrel::testing
