#pragma once
// The per-user settings store of the program (the window placement): text values by section
// and key under the application "Corvandel", read with a default.
#include <QString>

#include <map>
#include <memory>
#include <utility>

namespace platform {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // The stored text, or `defaultValue` when the key is missing.
    virtual QString GetSetting(const QString& section, const QString& key, const QString& defaultValue) const = 0;
    virtual void SaveSetting(const QString& section, const QString& key, const QString& value) = 0;
};

// QSettings in the user's scope, organisation and application "Corvandel"; or, for tests, an
// INI file of the given path.
class QtSettingsStore : public SettingsStore {
public:
    QtSettingsStore();
    explicit QtSettingsStore(const QString& iniFilePath);
    QString GetSetting(const QString& section, const QString& key, const QString& defaultValue) const override;
    void SaveSetting(const QString& section, const QString& key, const QString& value) override;

private:
    QString iniFilePath_;
};

// Values in memory; for tests.
class MemorySettingsStore : public SettingsStore {
public:
    QString GetSetting(const QString& section, const QString& key, const QString& defaultValue) const override;
    void SaveSetting(const QString& section, const QString& key, const QString& value) override;
    const std::map<std::pair<QString, QString>, QString>& Values() const { return values_; }

private:
    std::map<std::pair<QString, QString>, QString> values_;
};

// The installed store; a QtSettingsStore until another is installed.
SettingsStore& Settings();
// Installs a store (not owned; nullptr restores the default) and returns the one before.
SettingsStore* SetSettingsStore(SettingsStore* store);

} // namespace platform
