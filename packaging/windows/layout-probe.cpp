// Run from an installed or unpacked copy of the program for Windows: it answers whether Qt,
// started from that folder, finds what the program looks for beside itself. It reads the
// translations folder exactly as the program's dialogs do and loads Qt's Polish texts from it.
// Prints what it found; exits 1 when something is missing.
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    QTranslator qtPolish;
    const bool loaded = qtPolish.load(QStringLiteral("qtbase_pl"), translations);
    const bool beside =
        QDir(translations) == QDir(programFolder.filePath(QStringLiteral("translations")));
    // A text from Qt's own message boxes: present in every qtbase translation.
    const QString yes = qtPolish.translate("QPlatformTheme", "&Yes");
    std::printf("translations: %s\nqtbase_pl loaded: %s\nQPlatformTheme &Yes: %s\n",
                qPrintable(QDir::toNativeSeparators(translations)), loaded ? "yes" : "no",
                qPrintable(yes));
    return loaded && beside && !yes.isEmpty() ? 0 : 1;
}
