#pragma once
// The per-user settings store: named sections of named keys, every value a text. Section and
// key names are compared without regard to case ("Inp" and "inp" are one key). The program
// installs the store under the user's configuration folder; before that, and in tests, an
// in-memory store answers.
//
// Texts crossing this interface are single-byte Windows-1252, as everywhere in the core, except
// the values that are paths: those are the file system's own bytes, and go through GetPath and
// SavePath, which keep them in the store as the characters they spell.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Installable.h"

namespace tembrel {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or nullopt when the key is absent.
    virtual std::optional<std::string> Get(std::string_view section, std::string_view key) const = 0;
    virtual void Save(std::string_view section, std::string_view key, std::string_view value) = 0;
    virtual std::optional<std::string> GetPath(std::string_view section, std::string_view key) const = 0;
    virtual void SavePath(std::string_view section, std::string_view key, std::string_view path) = 0;
    // Removes one key; an empty key removes the whole section. Absent keys are no error.
    virtual void Delete(std::string_view section, std::string_view key) = 0;
};

// Keeps everything in memory; the stand-in before the program installs its store, and the
// store of the core tests. It forgets nothing while the process runs.
class MemorySettingsStore final : public SettingsStore {
public:
    std::optional<std::string> Get(std::string_view section, std::string_view key) const override;
    void Save(std::string_view section, std::string_view key, std::string_view value) override;
    // Bytes are bytes here: a path is kept as it is given.
    std::optional<std::string> GetPath(std::string_view section, std::string_view key) const override {
        return Get(section, key);
    }
    void SavePath(std::string_view section, std::string_view key, std::string_view path) override {
        Save(section, key, path);
    }
    void Delete(std::string_view section, std::string_view key) override;

private:
    // Values keyed by the lower-cased "section\nkey".
    std::map<std::string, std::string> entries_;
};

using SettingsStoreSlot = Installable<SettingsStore, MemorySettingsStore>;
// The installed store, or the in-memory one.
inline SettingsStore& settings() { return SettingsStoreSlot::Get(); }

// The stored text, or the default when the key is absent.
std::string GetSetting(std::string_view section, std::string_view key, std::string_view defaultValue = {});
void SaveSetting(std::string_view section, std::string_view key, std::string_view value);
// The same for a value that is a path.
std::string GetPathSetting(std::string_view section, std::string_view key, std::string_view defaultPath = {});
void SavePathSetting(std::string_view section, std::string_view key, std::string_view path);
void DeleteSetting(std::string_view section, std::string_view key = {});

}  // namespace tembrel
