/*
 * Reads and writes string settings in one INI file, opening it anew on each call so no state is
 * held between calls; keys live under the System group.
 */
#include "platform/settings_store.h"

#include <QSettings>
#include <QStandardPaths>

namespace quennel {
namespace {
const QString section = QStringLiteral("System");

// With no file given, settings go to Quennel/Quennel.ini under the platform's per-user
// configuration folder.
QString defaultSettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Quennel/Quennel.ini");
}
} // namespace

SettingsStore::SettingsStore(QString iniFile)
    : m_iniFile(iniFile.isEmpty() ? defaultSettingsFile() : std::move(iniFile))
{
}

QString SettingsStore::getSetting(const QString &key, const QString &defaultValue) const
{
    QSettings settings(m_iniFile, QSettings::IniFormat);
    // A key that is absent returns defaultValue; keys are stored as System/key.
    return settings.value(section + u'/' + key, defaultValue).toString();
}

void SettingsStore::saveSetting(const QString &key, const QString &value)
{
    QSettings settings(m_iniFile, QSettings::IniFormat);
    settings.setValue(section + u'/' + key, value);
}

} // namespace quennel
