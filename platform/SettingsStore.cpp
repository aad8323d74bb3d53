/*
 * Keeps text settings by section and key, either through a QSettings opened anew for each call or
 * in a map in memory, and hands callers whichever store is installed.
 */
#include "platform/SettingsStore.h"

#include <QSettings>

#include "platform/AppIdentity.h"
#include "platform/InstalledService.h"

namespace platform {

namespace {
// An empty path selects the per-user settings, so a store built with one acts like a
// default-constructed store.
std::unique_ptr<QSettings> Open(const QString& iniFilePath) {
    if (!iniFilePath.isEmpty()) return std::make_unique<QSettings>(iniFilePath, QSettings::IniFormat);
    return std::make_unique<QSettings>(QSettings::UserScope, ApplicationTitle(), ApplicationTitle());
}
// QSettings reads the slash as a group separator: section "Window" and key "Left" give
// "Window/Left", in an INI file Left under [Window].
QString Path(const QString& section, const QString& key) { return section + u'/' + key; }
} // namespace

QtSettingsStore::QtSettingsStore() = default;
QtSettingsStore::QtSettingsStore(const QString& iniFilePath) : iniFilePath_(iniFilePath) {}

QString QtSettingsStore::GetSetting(const QString& section, const QString& key, const QString& defaultValue) const {
    const QVariant v = Open(iniFilePath_)->value(Path(section, key));
    // A key saved with empty text is still valid, so it comes back empty, not as the default.
    return v.isValid() ? v.toString() : defaultValue;
}

void QtSettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value) {
    auto s = Open(iniFilePath_);
    s->setValue(Path(section, key), value);
    s->sync();
}

QString MemorySettingsStore::GetSetting(const QString& section, const QString& key, const QString& defaultValue) const {
    // Section and key stay apart here: "a/b" with "c" and "a" with "b/c" are two entries, where
    // Path joins both to "a/b/c".
    const auto it = values_.find({section, key});
    return it == values_.end() ? defaultValue : it->second;
}

void MemorySettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value) {
    values_[{section, key}] = value;
}

namespace {
InstalledService<SettingsStore, QtSettingsStore> installed;
} // namespace

SettingsStore& Settings() { return installed.Current(); }

SettingsStore* SetSettingsStore(SettingsStore* store) { return installed.Install(store); }

} // namespace platform
