#pragma once
// Font names as the program's files and diagrams give them ("ARIAL", "Times New Roman") on a
// system that has the metric-compatible Liberation fonts in their place.
#include <QString>

namespace tembrel {

// Teaches Qt the usual substitutes once: Arial and Helvetica become Liberation Sans, Times New
// Roman and Times Liberation Serif, Courier New and Courier Liberation Mono.
void InstallFontSubstitutes();

// True when text in this font can be shown in it or its substitute (any case of the name).
bool FontAvailable(const QString& family);

}  // namespace tembrel
