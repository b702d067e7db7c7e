#include "calls/DataFolders.h"

#include <QDir>

namespace zorv {

XdgDataEnvironment currentXdgDataEnvironment()
{
    XdgDataEnvironment environment;
    environment.dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    environment.dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    environment.home = qEnvironmentVariable("HOME");
    if (environment.home.isEmpty())
        environment.home = QDir::homePath();
    return environment;
}

QStringList callDataFolders(const XdgDataEnvironment &environment)
{
    QStringList folders;
    const auto addFolder = [&folders](const QString &base, const QString &name) {
        const QString folder = QDir::cleanPath(base + QLatin1Char('/') + name);
        if (!folders.contains(folder))
            folders.append(folder);
    };

    QString dataHome = environment.dataHome;
    if (!QDir::isAbsolutePath(dataHome) && QDir::isAbsolutePath(environment.home))
        dataHome = environment.home + QLatin1String("/.local/share");
    if (QDir::isAbsolutePath(dataHome))
        addFolder(dataHome, userDataFolderName());

    QString dataDirs = environment.dataDirs;
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    for (const QString &dir : dataDirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            addFolder(dir, sharedDataFolderName());
    }
    return folders;
}

} // namespace zorv
