#pragma once
// The one crossing between the core's Windows-1252 texts and Qt's QString.
#include <QString>
#include <string>
#include <string_view>

namespace tembrel {

QString ToQt(std::string_view cp1252);
std::string FromQt(const QString& text);

}  // namespace tembrel
