#include "journal/Journal.h"

#include "journal/JournalFolder.h"
#include "journal/JournalFormat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <utility>

namespace zorv {

namespace {
// Names taken by journals of this process that are still there, or by a scan's hold on a new
// file: a few tries find a free one.
constexpr int NameAttempts = 100;

// Links followed before giving up, as many as QSaveFile follows.
constexpr int MaxLinkDepth = 128;

// The folder of the file a save to fileName replaced: QSaveFile writes through a symbolic link
// to the file it leads to, so the new name is in that file's folder, not the link's.
QString replacedFileFolder(const QString &fileName)
{
    QFileInfo file(fileName);
    for (int depth = 0; depth < MaxLinkDepth && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.absolutePath();
}
} // namespace

Journal::Journal(QString folder, Sync sync) : folder_(std::move(folder)), sync_(sync) {}

Journal::~Journal() = default;

bool Journal::snapshot(const QStringList &lines, const QString &call)
{
    const bool newFile = !file_.isOpen();
    QByteArray bytes;
    if (newFile)
        bytes.append(journalMagic());
    if (!encodeSnapshot(bytes, call, lines))
        return refuse(QStringLiteral("The log is too large for the recovery journal."));
    if (!(newFile ? startNewFile(bytes) : writeRecord(bytes)))
        return false;
    needsSnapshot_ = false;
    lineCount_ = lines.size();
    call_ = call;
    return true;
}

bool Journal::append(const QStringList &lines)
{
    if (needsSnapshot_)
        return refuse(QStringLiteral("The recovery journal needs the whole log first."));
    if (lines.isEmpty())
        return true;
    QByteArray record;
    if (!encodeAppend(record, lines))
        return refuse(QStringLiteral("The lines are too large for the recovery journal."));
    if (!writeRecord(record))
        return false;
    lineCount_ += lines.size();
    return true;
}

bool Journal::append(const QString &line)
{
    return append(QStringList{line});
}

bool Journal::replace(int row, const QString &line)
{
    if (needsSnapshot_)
        return refuse(QStringLiteral("The recovery journal needs the whole log first."));
    QByteArray record;
    if (row < 0 || row >= lineCount_ || !encodeReplace(record, row, line))
        return refuse(QStringLiteral("Row %1 is not in the recovery journal.").arg(row));
    return writeRecord(record);
}

bool Journal::remove(int row)
{
    if (needsSnapshot_)
        return refuse(QStringLiteral("The recovery journal needs the whole log first."));
    QByteArray record;
    if (row < 0 || row >= lineCount_ || !encodeRemove(record, row))
        return refuse(QStringLiteral("Row %1 is not in the recovery journal.").arg(row));
    if (!writeRecord(record))
        return false;
    --lineCount_;
    return true;
}

bool Journal::setCall(const QString &call)
{
    if (needsSnapshot_ || call == call_)
        return true;
    QByteArray record;
    if (!encodeCall(record, call))
        return refuse(QStringLiteral("The call is too large for the recovery journal."));
    if (!writeRecord(record))
        return false;
    call_ = call;
    return true;
}

bool Journal::discard(const QString &savedFile)
{
    const bool sync = sync_ == Sync::On;
    QString error;
    if (sync && !savedFile.isEmpty()) {
        const QString savedFolder = replacedFileFolder(savedFile);
        // Until the saved file's name is on disk, the journal is what a power cut leaves.
        if (!syncFolder(savedFolder, error))
            return fail(savedFolder, error);
    }
    const bool existed = file_.isOpen() || retired_.isOpen();
    bool removed = true;
    for (LockedFile *file : {&file_, &retired_}) {
        if (file->isOpen() && !file->removeAndClose(error))
            removed = false;
    }
    // A removal lost to a power cut would only offer saved lines again at the next start,
    // but that question is one too many.
    if (existed && sync && removed && !syncFolder(folder_, error))
        removed = false;
    needsSnapshot_ = true;
    lineCount_ = 0;
    call_.clear();
    return removed || fail(folder_, error);
}

bool Journal::isOpen() const
{
    return file_.isOpen() || retired_.isOpen();
}

QString Journal::fileName() const
{
    return file_.isOpen() ? file_.fileName() : retired_.fileName();
}

bool Journal::writeRecord(const QByteArray &record)
{
    QString error;
    if (file_.write(record, error) && (sync_ == Sync::Off || file_.syncData(error)))
        return true;
    // Whatever part of the record reached the file is torn and never read; nothing more is
    // written after it, as a record behind it could never be read either.
    retired_ = std::move(file_);
    needsSnapshot_ = true;
    return fail(folder_, error);
}

bool Journal::startNewFile(const QByteArray &bytes)
{
    const bool sync = sync_ == Sync::On;
    QString error;
    if (!makeFolder(folder_, sync, error)) {
        needsSnapshot_ = true;
        return fail(folder_, error);
    }
    const QDateTime started = QDateTime::currentDateTime();
    const QDir folder(folder_);
    for (int attempt = 0; attempt < NameAttempts; ++attempt) {
        LockedFile file;
        const QString name =
            folder.filePath(journalFileName(started, QCoreApplication::applicationPid(), attempt));
        const LockedFile::Result created = LockedFile::createNew(name, file, error);
        if (created == LockedFile::Result::Failed)
            break;
        if (created != LockedFile::Result::Locked)
            continue;
        // The new name must survive a power cut as well as the bytes behind it.
        if (file.write(bytes, error) &&
            (!sync || (file.syncData(error) && syncFolder(folder_, error)))) {
            file_ = std::move(file);
            dropRetired();
            return true;
        }
        QString ignored;
        file.removeAndClose(ignored);
        break;
    }
    needsSnapshot_ = true;
    return fail(folder_, error.isEmpty() ? QStringLiteral("no free name for a journal") : error);
}

void Journal::dropRetired()
{
    if (!retired_.isOpen())
        return;
    QString error;
    retired_.removeAndClose(error);
    if (sync_ == Sync::On)
        syncFolder(folder_, error);
}

bool Journal::fail(const QString &path, const QString &reason)
{
    error_ = QDir::toNativeSeparators(path) + QLatin1String(": ") + reason;
    return false;
}

bool Journal::refuse(const QString &why)
{
    error_ = why;
    needsSnapshot_ = true;
    return false;
}

} // namespace zorv
