#pragma once
// The program's settings store: an INI file under the user's configuration folder
// ($XDG_CONFIG_HOME/Tembrel/Tembrel.ini), read and written through QSettings. Sections and keys
// are matched without regard to case; a new key takes the spelling of its first writer.
#include <QString>
#include <memory>

#include "platform/SettingsStore.h"

class QSettings;

namespace tembrel {

class QtSettingsStore final : public SettingsStore {
public:
    // The user's own store.
    QtSettingsStore();
    // A store in the given INI file (tests, and a store beside a portable install).
    explicit QtSettingsStore(const QString& iniPath);
    ~QtSettingsStore() override;

    std::optional<std::string> Get(std::string_view section, std::string_view key) const override;
    void Save(std::string_view section, std::string_view key, std::string_view value) override;
    std::optional<std::string> GetPath(std::string_view section, std::string_view key) const override;
    void SavePath(std::string_view section, std::string_view key, std::string_view path) override;
    void Delete(std::string_view section, std::string_view key) override;

    // Writes pending changes to the file now.
    void Flush();
    QString FileName() const;

private:
    void keepDamagedFile();
    std::optional<QString> value(std::string_view section, std::string_view key) const;
    void setValue(std::string_view section, std::string_view key, const QString& value);
    // The stored spelling of a section or key that matches without case, or the name itself.
    QString storedGroup(std::string_view section) const;
    QString storedKey(const QString& group, std::string_view key) const;

    std::unique_ptr<QSettings> settings_;
};

}  // namespace tembrel
