#include "platform/ui/QtSettingsStore.h"

#include <QDateTime>
#include <QFile>
#include <QSettings>

#include "platform/UserInterface.h"
#include "platform/ui/QtText.h"

namespace tembrel {
namespace {

QString matching(const QStringList& names, const QString& wanted) {
    for (const QString& name : names)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) return name;
    return wanted;
}

}  // namespace

QtSettingsStore::QtSettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, ProductName, ProductName)) {
    keepDamagedFile();
}

QtSettingsStore::QtSettingsStore(const QString& iniPath)
    : settings_(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {
    keepDamagedFile();
}

QtSettingsStore::~QtSettingsStore() { Flush(); }

void QtSettingsStore::Flush() { settings_->sync(); }

QString QtSettingsStore::FileName() const { return settings_->fileName(); }

void QtSettingsStore::keepDamagedFile() {
    settings_->childGroups();  // reads the file now, so that its status is known
    if (settings_->status() != QSettings::FormatError) return;
    // The unreadable file is kept for the user under a name of its own; the store starts empty.
    QString path = settings_->fileName();
    QString kept = path + ".damaged-" + QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
    bool moved = QFile::rename(path, kept);
    settings_ = std::make_unique<QSettings>(path, QSettings::IniFormat);
    Message("The settings file " + ShownPath(PathFromQt(path)) + " could not be read. " +
                (moved ? "It was kept as " + ShownPath(PathFromQt(kept)) + " and the settings start anew."
                       : ShownText("The settings start anew.")),
            mb::Exclamation);
}

QString QtSettingsStore::storedGroup(std::string_view section) const {
    return matching(settings_->childGroups(), ToQt(section));
}

QString QtSettingsStore::storedKey(const QString& group, std::string_view key) const {
    settings_->beginGroup(group);
    QString found = matching(settings_->childKeys(), ToQt(key));
    settings_->endGroup();
    return found;
}

std::optional<QString> QtSettingsStore::value(std::string_view section, std::string_view key) const {
    // A hand-edited file may spell one section in two ways; every spelling is looked in.
    QString wantedGroup = ToQt(section);
    for (const QString& group : settings_->childGroups()) {
        if (group.compare(wantedGroup, Qt::CaseInsensitive) != 0) continue;
        QString name = group + '/' + storedKey(group, key);
        if (!settings_->contains(name)) continue;
        QVariant value = settings_->value(name);
        // A hand-edited value with unquoted commas reads as a list; it is still one text.
        if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(',');
        return value.toString();
    }
    return std::nullopt;
}

void QtSettingsStore::setValue(std::string_view section, std::string_view key, const QString& value) {
    QString group = storedGroup(section);
    settings_->setValue(group + '/' + storedKey(group, key), value);
}

std::optional<std::string> QtSettingsStore::Get(std::string_view section, std::string_view key) const {
    std::optional<QString> text = value(section, key);
    return text ? std::optional<std::string>(FromQt(*text)) : std::nullopt;
}

void QtSettingsStore::Save(std::string_view section, std::string_view key, std::string_view value) {
    setValue(section, key, ToQt(value));
}

std::optional<std::string> QtSettingsStore::GetPath(std::string_view section, std::string_view key) const {
    std::optional<QString> text = value(section, key);
    return text ? std::optional<std::string>(PathFromQt(*text)) : std::nullopt;
}

void QtSettingsStore::SavePath(std::string_view section, std::string_view key, std::string_view path) {
    setValue(section, key, PathToQt(path));
}

void QtSettingsStore::Delete(std::string_view section, std::string_view key) {
    QString group = storedGroup(section);
    settings_->remove(key.empty() ? group : group + '/' + storedKey(group, key));
}

}  // namespace tembrel
