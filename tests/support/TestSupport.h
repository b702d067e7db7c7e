#pragma once

// Helpers the test folders share: the bytes of files, a file size limit that makes a write fail
// partway as on a full disk, the text a message box must show, and the report the main
// window's start values give.

#include "log/QsoLine.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#endif

namespace zorv::testing {

// The bytes of a file, or "<unreadable>" when it cannot be read.
inline QByteArray fileBytes(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

inline bool writeBytes(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Lowers the largest file this process may write, so that a write fails partway through as on
// a full disk; the old limit comes back when the guard goes. Works for root too, unlike file
// permissions. Windows has no such limit: there the guard does nothing, ok() is false, and a
// test that needs it skips through ZORV_SKIP_WITHOUT_FILE_SIZE_LIMIT.
#ifdef Q_OS_WIN
class FileSizeLimit {
public:
    static constexpr bool Available = false;
    explicit FileSizeLimit(qint64) {}
    bool ok() const { return false; }
};
#else
class FileSizeLimit {
public:
    static constexpr bool Available = true;
    explicit FileSizeLimit(qint64 bytes)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        ok_ = getrlimit(RLIMIT_FSIZE, &old_) == 0;
        rlimit lowered = old_;
        lowered.rlim_cur = static_cast<rlim_t>(bytes);
        ok_ = ok_ && setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        if (ok_)
            setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    bool ok_ = false;
};
#endif

// Skips the test, or the row, that makes a write fail partway with a FileSizeLimit.
#define ZORV_SKIP_WITHOUT_FILE_SIZE_LIMIT()                                                        \
    do {                                                                                           \
        if (!zorv::testing::FileSizeLimit::Available)                                              \
            QSKIP("This system cannot limit the size of the files a process writes, so no "        \
                  "write can be made to fail partway as on a full disk");                          \
    } while (false)

// The text a message box must show: pattern with the file name for %1. A %2 in the pattern
// stands for the reason the system gave (an error string no test can know); it is taken from
// shown, where it stands between the fixed parts, so that comparing shown with the result
// checks every fixed character and the place of the file name. When shown has no room for a
// reason, "<no reason>" takes its place and the comparison fails.
inline QString expectedBoxText(const QString &pattern, const QString &fileName,
                               const QString &shown)
{
    const qsizetype reasonAt = pattern.indexOf(QLatin1String("%2"));
    if (reasonAt < 0)
        return QString(pattern).replace(QLatin1String("%1"), fileName);
    const QString before = pattern.left(reasonAt).replace(QLatin1String("%1"), fileName);
    const QString after = pattern.mid(reasonAt + 2).replace(QLatin1String("%1"), fileName);
    const qsizetype reasonLength = shown.size() - before.size() - after.size();
    const QString reason =
        reasonLength > 0 ? shown.mid(before.size(), reasonLength) : QStringLiteral("<no reason>");
    return before + reason + after;
}

// The main window's start values with Call 1 Q1ABC, Call 2 Q2XYZ and the number 123: 20M, SSB,
// 2003-04-05 15:00, report 59. Written out here, not taken from the program.
inline QsoEntry startValuesEntry()
{
    QsoEntry e;
    e.bandIndex = 3;
    e.modeIndex = 0;
    e.date = QStringLiteral("2003-04-05");
    e.time = QStringLiteral("15:00");
    e.call1 = QStringLiteral("Q1ABC");
    e.call2 = QStringLiteral("Q2XYZ");
    e.report = QStringLiteral("59");
    e.number = QStringLiteral("123");
    return e;
}

} // namespace zorv::testing
