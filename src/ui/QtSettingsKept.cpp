/*
 * Notes a settings store's keys and values when an object is made, and when it ends either writes
 * them back or deletes a store that was not there before. Each platform has its own pair of
 * storeExists and removeStore: a registry key under HKEY_CURRENT_USER on Windows, and elsewhere
 * the file that QSettings names for the user scope. The constructor reads only a store that
 * already exists. The destructor clears it, rewrites the noted pairs and syncs.
 */
#include "ui/QtSettingsKept.h"

#include <QFile>
#include <QSettings>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zorv {

namespace {

#ifdef Q_OS_WIN
// QSettings keeps a user's settings of an organization under this key.
std::wstring registryKeyOf(const QString &organization)
{
    return (QStringLiteral("Software\\") + organization).toStdWString();
}

bool storeExists(const QString &organization)
{
    HKEY key = nullptr;
    // A key that cannot be opened for reading counts as absent, so the destructor will delete it.
    if (RegOpenKeyExW(HKEY_CURRENT_USER, registryKeyOf(organization).c_str(), 0, KEY_READ, &key) !=
        ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

void removeStore(const QString &organization)
{
    const std::wstring key = registryKeyOf(organization);
    RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str()); // what is under the key
    RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str());  // and the key itself
}
#else
QString storeFile(const QString &organization)
{
    // Only the path of the user-scope store is taken from this QSettings; nothing is read or set
    // through it.
    return QSettings(QSettings::UserScope, organization).fileName();
}

bool storeExists(const QString &organization)
{
    return QFile::exists(storeFile(organization));
}

void removeStore(const QString &organization)
{
    QFile::remove(storeFile(organization));
}
#endif

} // namespace

QtSettingsKept::QtSettingsKept(QString organization)
    : organization_(std::move(organization)), existed_(storeExists(organization_))
{
    // Looked at only when there: on Windows even reading makes the key.
    if (!existed_)
        return;
    // Every key is noted with its value, nested groups included, since allKeys lists them with
    // their group paths.
    const QSettings settings(QSettings::UserScope, organization_);
    for (const QString &key : settings.allKeys())
        values_.append({key, settings.value(key)});
}

QtSettingsKept::~QtSettingsKept()
{
    if (!existed_) {
        removeStore(organization_);
        return;
    }
    QSettings settings(QSettings::UserScope, organization_);
    // Cleared first, so that keys the file dialog added while the object lived do not survive next
    // to the restored ones.
    settings.clear();
    for (const auto &[key, value] : std::as_const(values_))
        settings.setValue(key, value);
    settings.sync();
}

bool QtSettingsKept::exist(const QString &organization)
{
    return storeExists(organization);
}

} // namespace zorv
