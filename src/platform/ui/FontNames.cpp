#include "platform/ui/FontNames.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <mutex>

namespace tembrel {

void InstallFontSubstitutes() {
    static std::once_flag once;
    std::call_once(once, [] {
        QFont::insertSubstitution("Arial", "Liberation Sans");
        QFont::insertSubstitution("Helvetica", "Liberation Sans");
        QFont::insertSubstitution("Times New Roman", "Liberation Serif");
        QFont::insertSubstitution("Times", "Liberation Serif");
        QFont::insertSubstitution("Courier New", "Liberation Mono");
        QFont::insertSubstitution("Courier", "Liberation Mono");
    });
}

bool FontAvailable(const QString& family) {
    InstallFontSubstitutes();
    if (family.trimmed().isEmpty()) return false;
    if (QFontDatabase::hasFamily(family)) return true;
    for (const QString& substitute : QFont::substitutes(family))
        if (QFontDatabase::hasFamily(substitute)) return true;
    return false;
}

}  // namespace tembrel
