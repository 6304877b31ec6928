#pragma once
// Twips (1440 to the inch) are the unit of every size and position the program stores; the
// screen works in pixels through the logical DPI (15 twips a pixel at 96 dpi).
class QWidget;

namespace tembrel {

// Whole pixels for a length in twips, within the range a widget can take.
int TwipsToPixelsX(double twips, const QWidget* widget);
int TwipsToPixelsY(double twips, const QWidget* widget);
double PixelsToTwipsX(int pixels, const QWidget* widget);
double PixelsToTwipsY(int pixels, const QWidget* widget);

}  // namespace tembrel
