#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// Qt's own file dialog, when it closes, writes its folder, history and view into the settings
// that every Qt program of the user shares: the registry key HKEY_CURRENT_USER\Software\QtProject
// on Windows, ~/.config/QtProject.conf elsewhere. This program writes no settings of its own or
// of anyone else's: while a QtSettingsKept lives, those shared settings are noted, and when it
// ends they are put back as they were, or taken away when there were none.
namespace zorv {

class QtSettingsKept {
public:
    // organization: whose settings; Qt's dialogs keep theirs under "QtProject".
    explicit QtSettingsKept(QString organization = QStringLiteral("QtProject"));
    ~QtSettingsKept();

    QtSettingsKept(const QtSettingsKept &) = delete;
    QtSettingsKept &operator=(const QtSettingsKept &) = delete;

    // Whether the user's settings of organization are there at all (a registry key, a file).
    static bool exist(const QString &organization);

private:
    QString organization_;
    bool existed_ = false;
    QList<QPair<QString, QVariant>> values_;
};

} // namespace zorv
