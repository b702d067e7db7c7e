#include "journal/JournalRecovery.h"

#include "cabrillo/CabrilloFile.h"
#include "journal/Journal.h"
#include "journal/JournalFolder.h"
#include "log/LineCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

namespace zorv {

namespace {
// Beyond any journal of ours, which holds a snapshot, at most as much again in other records
// (see JournalBounds) and one record more, each at most 388 MiB for a log at its limits. A bigger
// file is not read.
constexpr qint64 MaxJournalBytes = qint64(2) << 30;

// Attempts at a free name before giving up: each taken name is a file already set aside.
constexpr int NameAttempts = 1000;

// A locked journal, read a piece at a time; only what it held when it was locked is read.
// Small reads, a record's header or a small record, come from one read ahead: a journal of many
// small changes would otherwise take two system calls for each.
class LockedFileSource final : public JournalSource {
public:
    LockedFileSource(const LockedFile &file, qint64 size) : file_(file), size_(size) {}
    qint64 size() const override { return size_; }
    bool read(qint64 offset, char *to, qsizetype count) override
    {
        QString error;
        if (count > ReadAhead)
            return file_.readAt(offset, to, count, error);
        if (offset < aheadAt_ || offset + count > aheadAt_ + ahead_.size()) {
            ahead_.resize(std::min<qint64>(ReadAhead, size_ - offset));
            aheadAt_ = offset;
            if (ahead_.size() < count ||
                !file_.readAt(offset, ahead_.data(), ahead_.size(), error)) {
                ahead_.clear();
                return false;
            }
        }
        std::copy_n(ahead_.constData() + (offset - aheadAt_), count, to);
        return true;
    }

private:
    static constexpr qsizetype ReadAhead = 64 * 1024;
    const LockedFile &file_;
    qint64 size_;
    QByteArray ahead_;
    qint64 aheadAt_ = 0;
};

QString folderOf(const QString &fileName)
{
    return QFileInfo(fileName).absolutePath();
}

// The lines as a UTF-8 file, line ends as Save writes them.
QByteArray utf8FileBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += "\r\n";
    }
    return bytes;
}

// Renames fileName out of the scan's way, to the first free "....damaged" name: true with
// newName set, or false with error.
bool setAsideDamaged(const QString &fileName, LockedFile *held, QString &newName, QString &error)
{
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        newName = damagedFileName(fileName, attempt);
        bool exists = false;
        const bool renamed = held ? held->rename(newName, exists, error)
                                  : renameWithoutReplacing(fileName, newName, exists, error);
        if (renamed)
            return true;
        if (!exists)
            return false;
    }
    error = QStringLiteral("no free name");
    return false;
}

void noteDamaged(OrphanScan &scan, const QString &fileName, LockedFile *held)
{
    QString newName;
    QString error;
    if (setAsideDamaged(fileName, held, newName, error))
        scan.damagedFiles << newName;
    else
        scan.notSetAside.append({fileName, error});
}
} // namespace

OrphanJournal::OrphanJournal(LockedFile file, JournalContents contents)
    : file_(std::move(file)), contents_(std::move(contents)), lastChange_(file_.lastModified())
{
}

bool OrphanJournal::takeInto(Journal &journal)
{
    if (!isHeld()) {
        error_ = QStringLiteral("The journal %1 is no longer held.").arg(fileName());
        return false;
    }
    if (!journal.snapshot(contents_.lines, contents_.call)) {
        error_ = journal.errorString();
        return false;
    }
    // Should this fail, the lines are safe in journal; the next start offers the old file once
    // more.
    release();
    return true;
}

bool OrphanJournal::release()
{
    const QString folder = folderOf(fileName());
    QString error;
    if (isDamaged()) {
        QString keptAs;
        const bool renamed = setAsideDamaged(fileName(), &file_, keptAs, error);
        if (!renamed) {
            error_ = QDir::toNativeSeparators(fileName()) + QLatin1String(": ") + error;
            file_.close();
            return false;
        }
        keptAs_ = keptAs;
        file_.close();
    } else if (!file_.removeAndClose(error)) {
        error_ = QDir::toNativeSeparators(fileName()) + QLatin1String(": ") + error;
        return false;
    }
    syncFolder(folder, error);
    return true;
}

SetAsideResult OrphanJournal::setAside(const QDateTime &when)
{
    SetAsideResult result;
    if (!isHeld()) {
        result.error = QStringLiteral("The journal %1 is no longer held.").arg(fileName());
        return result;
    }
    const QDir folder(folderOf(fileName()));
    const QString logName = setAsideLogName(contents_.call);
    // A folder of its own is taken first, so that another copy setting a journal aside in the
    // same second takes the next one.
    QString place;
    for (int attempt = 0; attempt < NameAttempts && place.isEmpty(); ++attempt) {
        const QString candidate = folder.filePath(setAsideFolderName(when, attempt));
        result.fileName = QDir(candidate).filePath(logName);
        switch (reserveFolder(candidate, result.error)) {
        case Reserve::Reserved:
            place = candidate;
            break;
        case Reserve::NameTaken:
            break;
        case Reserve::Failed:
            return result;
        }
    }
    if (place.isEmpty()) {
        result.error = QStringLiteral("no free name");
        return result;
    }

    const QStringList fileLines = linesForSave(contents_.lines);
    QByteArray bytes;
    LineEncoder windows1250;
    result.windows1250 =
        std::all_of(fileLines.cbegin(), fileLines.cend(),
                    [&](const QString &line) { return windows1250.append(bytes, line); });
    if (!result.windows1250)
        bytes = utf8FileBytes(fileLines);
    // The file's data is synced as it is written; its name and its folder's must be too
    // before the journal goes.
    if (!writeNewFile(result.fileName, bytes, result.error) || !syncFolder(place, result.error) ||
        !syncFolder(folder.path(), result.error)) {
        QFile::remove(result.fileName);
        QDir().rmdir(place);
        return result;
    }

    release();
    result.ok = true;
    return result;
}

OrphanScan findOrphans(const QString &folder)
{
    OrphanScan scan;
    if (folder.isEmpty()) // no home, no journal: never the working folder
        return scan;
    const QDir dir(folder);
    QString notTightened;
    keepFolderPrivate(folder, notTightened); // one made by an older version may be open to all
    giveUtf8Names(folder, journalSuffix());
    const QStringList names = dir.entryList({QLatin1Char('*') + journalSuffix()},
                                            QDir::Files | QDir::CaseSensitive, QDir::Name);
    for (const QString &name : names) {
        if (!isJournalFileName(name))
            continue;
        const QString fileName = dir.filePath(name);
        LockedFile file;
        QString error;
        switch (LockedFile::lockExisting(fileName, file, error)) {
        case LockedFile::Result::Locked:
            break;
        case LockedFile::Result::Unreadable:
            noteDamaged(scan, fileName, nullptr);
            continue;
        default: // a running copy's journal, gone meanwhile, or no file to read: not ours
            continue;
        }

        qint64 size = 0;
        if (!file.size(size, error) || size > MaxJournalBytes) {
            noteDamaged(scan, fileName, &file);
            continue;
        }
        LockedFileSource source(file, size);
        JournalContents contents = readJournal(source);
        switch (contents.status) {
        case JournalContents::Status::Ok:
            scan.orphans.push_back(OrphanJournal(std::move(file), std::move(contents)));
            break;
        case JournalContents::Status::Empty:
            file.removeAndClose(error);
            break;
        case JournalContents::Status::Foreign:
        case JournalContents::Status::Damaged:
            noteDamaged(scan, fileName, &file);
            break;
        }
    }
    std::sort(scan.orphans.begin(), scan.orphans.end(),
              [](const OrphanJournal &a, const OrphanJournal &b) {
                  if (a.lastChange() != b.lastChange())
                      return a.lastChange() > b.lastChange();
                  return a.fileName() > b.fileName();
              });
    return scan;
}

} // namespace zorv
