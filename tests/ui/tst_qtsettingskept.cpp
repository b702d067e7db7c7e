/*
 * Tests QtSettingsKept, which records an organization's user-scope settings when it is constructed
 * and puts them back when it is destroyed. Settings that did not exist are removed again, and
 * settings that existed return to their earlier values. Each test uses a new random organization
 * name. On non-Windows systems the settings files go to a temporary folder, and cleanup deletes
 * the registry key or file. The last test drives a file dialog through QtDialogs and checks that
 * Qt's shared settings are unchanged afterwards.
 */
#include "ui/QtDialogs.h"
#include "ui/QtSettingsKept.h"

#include <QApplication>
#include <QFileDialog>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace zorv;

namespace {

using Values = QList<QPair<QString, QString>>;

// Every value of organization's settings, as text, in key order; what a user would find.
Values valuesOf(const QString &organization)
{
    // A QSettings given only an organization reads that organization's shared store, with no
    // application part.
    const QSettings settings(QSettings::UserScope, organization);
    Values values;
    for (const QString &key : settings.allKeys())
        values.append({key, settings.value(key).toString()});
    return values;
}

} // namespace

class TestQtSettingsKept : public QObject {
    Q_OBJECT

    QTemporaryDir configFolder_;
    QString organization_;

private Q_SLOTS:
    void initTestCase()
    {
        // Elsewhere than on Windows the settings are files: this run's, not the user's.
        QVERIFY(configFolder_.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configFolder_.path());
    }

    void init()
    {
        // A random name per test keeps the tests apart and away from any real settings.
        organization_ =
            QStringLiteral("ZorvSettingsTest%1").arg(QRandomGenerator::global()->generate());
        // A new name must start with no settings, or the first test's premise would fail.
        QVERIFY(!QtSettingsKept::exist(organization_));
    }

    void cleanup()
    {
#ifdef Q_OS_WIN
        const std::wstring key = (QStringLiteral("Software\\") + organization_).toStdWString();
        RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, key.c_str());
#else
        // On other systems the settings live in one file per organization, and removing it clears
        // them.
        QFile::remove(QSettings(QSettings::UserScope, organization_).fileName());
#endif
    }

    void noSettingsBeforeLeavesNone()
    {
        {
            const QtSettingsKept kept(organization_);
            QSettings settings(QSettings::UserScope, organization_);
            settings.setValue(QStringLiteral("FileDialog/history"), QStringList{"file:///logs"});
            // sync writes the file, so the settings exist on disk before the object being tested
            // is destroyed.
            settings.sync();
            QVERIFY(QtSettingsKept::exist(organization_));
        }
        QVERIFY(!QtSettingsKept::exist(organization_));
    }

    void othersSettingsComeBackAsTheyWere()
    {
        {
            // The block closes this QSettings, which writes the values out before they are read
            // back.
            QSettings settings(QSettings::UserScope, organization_);
            settings.setValue(QStringLiteral("FileDialog/lastVisited"),
                              QStringLiteral("file:///a"));
            settings.setValue(QStringLiteral("Other/size"), 3);
            settings.setValue(QStringLiteral("top"), QStringLiteral("t"));
        }
        const Values before = valuesOf(organization_);
        QCOMPARE(before.size(), 3);
        {
            const QtSettingsKept kept(organization_);
            QSettings settings(QSettings::UserScope, organization_);
            settings.setValue(QStringLiteral("FileDialog/lastVisited"),
                              QStringLiteral("file:///b"));
            settings.setValue(QStringLiteral("FileDialog/history"), QStringList{"file:///b"});
            // Changed, added and removed keys must all come back as they were.
            settings.remove(QStringLiteral("Other/size"));
            settings.sync();
        }
        QCOMPARE(valuesOf(organization_), before);
    }

    // Qt's own dialog writes its state into the shared "QtProject" settings when it closes; the
    // program's file dialogs leave them as they found them.
    void aFileDialogLeavesTheSharedSettingsAsTheyWere()
    {
        const QString qt = QStringLiteral("QtProject");
        const bool existed = QtSettingsKept::exist(qt);
        const Values before = existed ? valuesOf(qt) : Values();
        QtDialogs dialogs;
        bool shown = false;
        // The zero-delay timer fires once the modal dialog's own event loop runs. It rejects the
        // dialog, so saveFileName returns no name.
        QTimer::singleShot(0, this, [&shown] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                shown = true;
                dialog->reject();
            }
        });
        QVERIFY(!dialogs.saveFileName(
            nullptr, {QStringLiteral("sp9-12345.cbr"), QStringLiteral("Cabrillo|*.cbr"), 1}));
        QVERIFY(shown);
        // Whether the shared settings existed, and their values if they did, must be the same
        // after the dialog as before it.
        QCOMPARE(QtSettingsKept::exist(qt), existed);
        if (existed)
            QCOMPARE(valuesOf(qt), before);
    }
};

QTEST_MAIN(TestQtSettingsKept)
#include "tst_qtsettingskept.moc"
