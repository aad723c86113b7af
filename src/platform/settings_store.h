#pragma once

#include <QString>

namespace quennel {

// The per-user settings: application "Quennel", section "System".
class SettingsStore {
public:
    // An empty file name uses the platform's per-user location.
    explicit SettingsStore(QString iniFile = {});

    QString getSetting(const QString &key, const QString &defaultValue = {}) const;
    void saveSetting(const QString &key, const QString &value);

    QString fileName() const { return m_iniFile; }

private:
    QString m_iniFile;
};

} // namespace quennel
