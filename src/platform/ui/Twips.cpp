#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace tembrel {
namespace {

constexpr double TwipsPerInch = 1440;
// Stored positions come from a file; a wild value must not overflow the window system's ints.
constexpr double PixelLimit = 1 << 24;

double dpiX(const QWidget* widget) {
    if (widget) return widget->logicalDpiX();
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96;
}

double dpiY(const QWidget* widget) {
    if (widget) return widget->logicalDpiY();
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96;
}

int toPixels(double twips, double dpi) {
    double pixels = twips * dpi / TwipsPerInch;
    if (!std::isfinite(pixels)) return 0;
    return static_cast<int>(std::lround(std::clamp(pixels, -PixelLimit, PixelLimit)));
}

}  // namespace

int TwipsToPixelsX(double twips, const QWidget* widget) { return toPixels(twips, dpiX(widget)); }
int TwipsToPixelsY(double twips, const QWidget* widget) { return toPixels(twips, dpiY(widget)); }
double PixelsToTwipsX(int pixels, const QWidget* widget) { return pixels * TwipsPerInch / dpiX(widget); }
double PixelsToTwipsY(int pixels, const QWidget* widget) { return pixels * TwipsPerInch / dpiY(widget); }

}  // namespace tembrel
