#include "journal/Journal.h"

#include "journal/JournalFolder.h"
#include "journal/JournalFormat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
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

Journal::Journal(QString folder, Sync sync, JournalBounds bounds)
    : folder_(std::move(folder)), sync_(sync), bounds_(bounds)
{
}

Journal::~Journal() = default;

bool Journal::snapshot(const QStringList &lines, const QString &call)
{
    const qsizetype characters = call.size() + characterCount(lines);
    if (!bounds_.log.holds(lines.size(), characters))
        return refuse(QStringLiteral("The log is too large for the recovery journal."));
    const bool newFile = !file_.isOpen() || newFileDue_;
    QByteArray bytes;
    if (newFile)
        bytes.append(journalMagic());
    const qsizetype recordAt = bytes.size();
    if (!encodeSnapshot(bytes, call, lines))
        return refuse(QStringLiteral("The log is too large for the recovery journal."));
    // The file due to be replaced holds the list until the new one is on disk.
    if (newFile && file_.isOpen())
        retired_ = std::move(file_);
    if (!(newFile ? startNewFile(bytes) : writeRecord(bytes)))
        return recorded(false);
    needsSnapshot_ = false;
    newFileDue_ = false;
    snapshotBytes_ = bytes.size() - recordAt;
    lineLengths_.clear();
    lineLengths_.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString &line : lines)
        lineLengths_.push_back(static_cast<int>(line.size()));
    characters_ = characters;
    call_ = call;
    return recorded(true);
}

bool Journal::append(const QStringList &lines)
{
    if (needsSnapshot_)
        return refuse(QStringLiteral("The recovery journal needs the whole log first."));
    if (lines.isEmpty())
        return recorded(true);
    const qsizetype characters = characters_ + characterCount(lines);
    QByteArray record;
    if (!bounds_.log.holds(rowCount() + lines.size(), characters) || !encodeAppend(record, lines))
        return refuse(QStringLiteral("The log is too large for the recovery journal."));
    if (!writeRecord(record))
        return recorded(false);
    for (const QString &line : lines)
        lineLengths_.push_back(static_cast<int>(line.size()));
    characters_ = characters;
    return recorded(true);
}

bool Journal::append(const QString &line)
{
    return append(QStringList{line});
}

bool Journal::replace(int row, const QString &line)
{
    if (needsSnapshot_)
        return refuse(QStringLiteral("The recovery journal needs the whole log first."));
    if (row < 0 || row >= rowCount())
        return refuse(QStringLiteral("Row %1 is not in the recovery journal.").arg(row));
    const qsizetype characters =
        characters_ - lineLengths_[static_cast<std::size_t>(row)] + line.size();
    QByteArray record;
    if (!bounds_.log.holds(rowCount(), characters) || !encodeReplace(record, row, line))
        return refuse(QStringLiteral("The log is too large for the recovery journal."));
    if (!writeRecord(record))
        return recorded(false);
    lineLengths_[static_cast<std::size_t>(row)] = static_cast<int>(line.size());
    characters_ = characters;
    return recorded(true);
}

bool Journal::remove(int row)
{
    if (needsSnapshot_)
        return refuse(QStringLiteral("The recovery journal needs the whole log first."));
    QByteArray record;
    if (row < 0 || row >= rowCount() || !encodeRemove(record, row))
        return refuse(QStringLiteral("Row %1 is not in the recovery journal.").arg(row));
    if (!writeRecord(record))
        return recorded(false);
    characters_ -= lineLengths_[static_cast<std::size_t>(row)];
    lineLengths_.erase(lineLengths_.begin() + row);
    return recorded(true);
}

bool Journal::setCall(const QString &call)
{
    if (needsSnapshot_ || call == call_)
        return true;
    const qsizetype characters = characters_ - call_.size() + call.size();
    QByteArray record;
    if (!bounds_.log.holds(rowCount(), characters) || !encodeCall(record, call))
        return refuse(QStringLiteral("The call is too large for the recovery journal."));
    if (!writeRecord(record))
        return recorded(false);
    characters_ = characters;
    call_ = call;
    return recorded(true);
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
    newFileDue_ = false;
    lineLengths_.clear();
    characters_ = 0;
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
    if (file_.write(record, error) && (sync_ == Sync::Off || file_.syncData(error))) {
        fileBytes_ += record.size();
        // Beside a snapshot, as much again in other records is enough to start anew.
        if (fileBytes_ - snapshotBytes_ > std::max(bounds_.newFileAfterBytes, snapshotBytes_)) {
            newFileDue_ = true;
            needsSnapshot_ = true;
        }
        return true;
    }
    // Whatever part of the record reached the file is torn and never read; nothing more is
    // written after it, as a record behind it could never be read either.
    retired_ = std::move(file_);
    needsSnapshot_ = true;
    return fail(folder_, error);
}

bool Journal::startNewFile(const QByteArray &bytes)
{
    if (folder_.isEmpty()) {
        needsSnapshot_ = true;
        error_ = QStringLiteral("There is no home folder to keep the recovery journal in.");
        return false;
    }
    const bool sync = sync_ == Sync::On;
    QString error;
    if (!makeFolder(folder_, sync, error)) {
        needsSnapshot_ = true;
        return fail(folder_, error);
    }
    // A folder made by an older version may be open to all; the journal is not.
    QString notTightened;
    keepFolderPrivate(folder_, notTightened);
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
            fileBytes_ = bytes.size();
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

bool Journal::recorded(bool ok)
{
    failing_ = !ok;
    return ok;
}

bool Journal::refuse(const QString &why)
{
    error_ = why;
    needsSnapshot_ = true;
    return recorded(false);
}

} // namespace zorv
