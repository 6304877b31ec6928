#pragma once
// The crossings between the core's texts and Qt's QString: the core's Windows-1252 texts through
// one code-page table; paths, which the core holds as the file system's own bytes, through the
// file system's encoding; and shown texts piece by piece, each the way it is.
#include <QString>
#include <string>
#include <string_view>

#include "platform/ShownText.h"

namespace tembrel {

QString ToQt(std::string_view cp1252);
// These two only keep a core text from also matching the shown-text form below.
inline QString ToQt(const std::string& cp1252) { return ToQt(std::string_view(cp1252)); }
inline QString ToQt(const char* cp1252) { return ToQt(std::string_view(cp1252)); }
std::string FromQt(const QString& text);

QString ToQt(const ShownText& text);

QString PathToQt(std::string_view path);
std::string PathFromQt(const QString& path);

}  // namespace tembrel
