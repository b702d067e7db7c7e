#include "journal/LockedFile.h"

#include <QDir>
#include <QFileInfo>
#include <QList>
#include <algorithm>
#include <utility>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

// After windows.h, which it builds on: the known folders and the shell's own memory.
#include <shlobj.h>

namespace zorv {

namespace {
// Every file is opened so that others may read, write, rename and remove it: the lock alone
// keeps another copy of the program away, as an flock does. A journal stays readable while its
// program runs, and its holder can rename or remove it by name while the handle is open.
constexpr DWORD ShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The one byte the lock covers, far beyond the end of any journal. A Windows lock forbids
// others to read or write the bytes it covers, and a journal must stay readable while locked;
// a lock beyond the end of a file is allowed, and still held by one handle alone.
constexpr DWORD LockOffsetLow = 0xFFFFFFFEu;
constexpr DWORD LockOffsetHigh = 0x7FFFFFFFu;

// Seconds between 1601-01-01, where a FILETIME counts from, and 1970-01-01.
constexpr qint64 FileTimeEpochOffset = 11644473600LL;

// The system's own text for an error code, in the language of the system.
QString systemError(DWORD code)
{
    wchar_t *text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<wchar_t *>(&text), 0, nullptr);
    QString message;
    if (length > 0 && text)
        message = QString::fromWCharArray(text, int(length)).trimmed();
    if (text)
        LocalFree(text);
    if (message.isEmpty())
        message = QStringLiteral("system error %1").arg(code);
    return message;
}

QString lastError()
{
    return systemError(GetLastError());
}

HANDLE handleOf(qintptr handle)
{
    return reinterpret_cast<HANDLE>(handle);
}

// The path as Windows takes it, absolute and with the prefix that lifts the limit of 260
// characters on a path ("\\?\C:\..." or "\\?\UNC\server\share\...").
std::wstring nativePath(const QString &path)
{
    const QLatin1String prefix("\\\\?\\");
    QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (native.startsWith(prefix))
        return native.toStdWString();
    if (native.startsWith(QLatin1String("\\\\")))
        return (prefix + QLatin1String("UNC") + native.mid(1)).toStdWString();
    if (native.size() >= 3 && native.at(1) == QLatin1Char(':'))
        return (prefix + native).toStdWString();
    return native.toStdWString();
}

bool isTaken(DWORD code)
{
    return code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS;
}

bool sameFile(const BY_HANDLE_FILE_INFORMATION &a, const BY_HANDLE_FILE_INFORMATION &b)
{
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
           a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
}

// Whether fileName still names the file open at handle: a name removed or renamed after the
// open belongs to no file or to another one.
bool nameStillNames(HANDLE handle, const QString &fileName)
{
    BY_HANDLE_FILE_INFORMATION opened{};
    if (!GetFileInformationByHandle(handle, &opened))
        return false;
    // No access asked: only the file's identity is read, whoever holds it.
    const HANDLE named =
        CreateFileW(nativePath(fileName).c_str(), 0, ShareAll, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (named == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION found{};
    const bool same = GetFileInformationByHandle(named, &found) && sameFile(opened, found);
    CloseHandle(named);
    return same;
}

bool writeAll(HANDLE handle, QByteArrayView bytes, QString &error)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const DWORD piece = DWORD(std::min<qsizetype>(left, qsizetype(1) << 30));
        DWORD written = 0;
        if (!WriteFile(handle, data, piece, &written, nullptr)) {
            error = lastError();
            return false;
        }
        if (written == 0) {
            error = systemError(ERROR_DISK_FULL);
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// Gives from the name to, never replacing a file named to; the rename is on disk when the
// call returns, as Windows has no sync of a folder to make it so afterwards.
bool moveWithoutReplacing(const QString &from, const QString &to, bool &exists, QString &error)
{
    exists = false;
    if (MoveFileExW(nativePath(from).c_str(), nativePath(to).c_str(), MOVEFILE_WRITE_THROUGH))
        return true;
    const DWORD code = GetLastError();
    exists = isTaken(code);
    if (!exists)
        error = systemError(code);
    return false;
}

bool isFolder(const std::wstring &path, bool &exists)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    exists = attributes != INVALID_FILE_ATTRIBUTES;
    return exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}
} // namespace

LockedFile::~LockedFile()
{
    close();
}

LockedFile::LockedFile(LockedFile &&other) noexcept
    : handle_(std::exchange(other.handle_, NoHandle)), fileName_(std::move(other.fileName_))
{
}

LockedFile &LockedFile::operator=(LockedFile &&other) noexcept
{
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, NoHandle);
        fileName_ = std::move(other.fileName_);
    }
    return *this;
}

LockedFile::Result LockedFile::createNew(const QString &fileName, LockedFile &file, QString &error)
{
    const HANDLE handle = CreateFileW(nativePath(fileName).c_str(), GENERIC_WRITE, ShareAll,
                                      nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (isTaken(code))
            return Result::NameTaken;
        error = systemError(code);
        return Result::Failed;
    }
    // Between the create and the lock a scan may have locked the empty file, found nothing in
    // it and removed it; it removes only while holding the lock, so once the lock is ours the
    // name tells whether that happened.
    return lockAndAdopt(reinterpret_cast<qintptr>(handle), fileName, file, error);
}

LockedFile::Result LockedFile::lockExisting(const QString &fileName, LockedFile &file,
                                            QString &error)
{
    // FILE_FLAG_OPEN_REPARSE_POINT: a link put in place of a journal is opened as itself, and
    // refused below, never followed.
    const HANDLE handle = CreateFileW(nativePath(fileName).c_str(), GENERIC_READ, ShareAll, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND)
            return Result::NameMoved;
        if (code == ERROR_SHARING_VIOLATION) // opened by someone who lets nobody else in
            return Result::HeldElsewhere;
        if (code == ERROR_ACCESS_DENIED)
            return Result::Unreadable;
        error = systemError(code);
        return Result::Failed;
    }
    BY_HANDLE_FILE_INFORMATION opened{};
    if (GetFileType(handle) != FILE_TYPE_DISK || !GetFileInformationByHandle(handle, &opened) ||
        (opened.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))) {
        CloseHandle(handle);
        return Result::NotAFile;
    }
    // The lock may have come free because its holder removed the file, or another scan took
    // or set it aside, just before: then the name names another file or none.
    return lockAndAdopt(reinterpret_cast<qintptr>(handle), fileName, file, error);
}

LockedFile::Result LockedFile::lockAndAdopt(Handle handle, const QString &fileName,
                                            LockedFile &file, QString &error)
{
    const HANDLE native = handleOf(handle);
    OVERLAPPED at{};
    at.Offset = LockOffsetLow;
    at.OffsetHigh = LockOffsetHigh;
    if (!LockFileEx(native, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) {
        const DWORD code = GetLastError();
        CloseHandle(native);
        if (code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING)
            return Result::HeldElsewhere;
        error = systemError(code);
        return Result::Failed;
    }
    if (!nameStillNames(native, fileName)) {
        CloseHandle(native);
        return Result::NameMoved;
    }
    file.close();
    file.handle_ = handle;
    file.fileName_ = fileName;
    return Result::Locked;
}

bool LockedFile::write(QByteArrayView bytes, QString &error)
{
    return writeAll(handleOf(handle_), bytes, error);
}

bool LockedFile::syncData(QString &error)
{
    if (!FlushFileBuffers(handleOf(handle_))) {
        error = lastError();
        return false;
    }
    return true;
}

bool LockedFile::size(qint64 &size, QString &error) const
{
    LARGE_INTEGER bytes{};
    if (!GetFileSizeEx(handleOf(handle_), &bytes)) {
        error = lastError();
        return false;
    }
    size = bytes.QuadPart;
    return true;
}

bool LockedFile::readAt(qint64 offset, char *to, qsizetype count, QString &error) const
{
    qsizetype done = 0;
    while (done < count) {
        const quint64 at = quint64(offset + done);
        OVERLAPPED position{};
        position.Offset = DWORD(at & 0xFFFFFFFFu);
        position.OffsetHigh = DWORD(at >> 32);
        const DWORD piece = DWORD(std::min<qsizetype>(count - done, qsizetype(1) << 30));
        DWORD read = 0;
        if (!ReadFile(handleOf(handle_), to + done, piece, &read, &position)) {
            const DWORD code = GetLastError();
            error = systemError(code == ERROR_HANDLE_EOF ? ERROR_READ_FAULT : code);
            return false;
        }
        if (read == 0) {
            error = systemError(ERROR_READ_FAULT); // shorter than it was when it was locked
            return false;
        }
        done += read;
    }
    return true;
}

QDateTime LockedFile::lastModified() const
{
    FILETIME written{};
    if (!GetFileTime(handleOf(handle_), nullptr, nullptr, &written))
        return {};
    const qint64 ticks = (qint64(written.dwHighDateTime) << 32) | written.dwLowDateTime;
    // Ticks of 100 ns since 1601.
    return QDateTime::fromMSecsSinceEpoch(ticks / 10000 - FileTimeEpochOffset * 1000);
}

bool LockedFile::removeAndClose(QString &error)
{
    // Removed by name while the handle still holds the lock; the name goes once every handle
    // of the file is closed, this one first.
    const bool removed = DeleteFileW(nativePath(fileName_).c_str()) != 0;
    if (!removed)
        error = lastError();
    close();
    return removed;
}

bool LockedFile::rename(const QString &newFileName, bool &exists, QString &error)
{
    if (!moveWithoutReplacing(fileName_, newFileName, exists, error))
        return false;
    fileName_ = newFileName;
    return true;
}

void LockedFile::close()
{
    if (isOpen())
        CloseHandle(handleOf(handle_));
    handle_ = NoHandle;
}

// Windows has no call that makes a folder's names survive a power cut: its file systems keep
// their own log of the changes to names, and every rename here is made with
// MOVEFILE_WRITE_THROUGH. A journal is discarded without waiting for anything more.
bool syncFolder(const QString &, QString &)
{
    return true;
}

bool makeFolder(const QString &folder, bool, QString &error)
{
    // The folders to make, outermost first.
    QList<QString> missing;
    QString path = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    for (;;) {
        bool exists = false;
        if (isFolder(nativePath(path), exists))
            break;
        if (exists) {
            error = systemError(ERROR_DIRECTORY);
            return false;
        }
        missing.prepend(path);
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    for (const QString &level : std::as_const(missing)) {
        if (!CreateDirectoryW(nativePath(level).c_str(), nullptr) &&
            GetLastError() != ERROR_ALREADY_EXISTS) {
            error = lastError();
            return false;
        }
    }
    return true;
}

bool renameWithoutReplacing(const QString &from, const QString &to, bool &exists, QString &error)
{
    return moveWithoutReplacing(from, to, exists, error);
}

QString localAppDataFromShell()
{
    wchar_t *path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &path)) && path)
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}

void giveUtf8Names(const QString &, QLatin1String) {}

bool keepFolderPrivate(const QString &, QString &)
{
    return true;
}

Reserve reserveFolder(const QString &folder, QString &error)
{
    if (CreateDirectoryW(nativePath(folder).c_str(), nullptr))
        return Reserve::Reserved;
    const DWORD code = GetLastError();
    if (isTaken(code))
        return Reserve::NameTaken;
    error = systemError(code);
    return Reserve::Failed;
}

bool writeNewFile(const QString &fileName, QByteArrayView bytes, QString &error)
{
    const QString part = fileName + QLatin1String(".part");
    const HANDLE handle = CreateFileW(nativePath(part).c_str(), GENERIC_WRITE, 0, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        error = lastError();
        return false;
    }
    bool written = writeAll(handle, bytes, error);
    if (written && !FlushFileBuffers(handle)) {
        error = lastError();
        written = false;
    }
    CloseHandle(handle);
    bool exists = false;
    if (written && moveWithoutReplacing(part, fileName, exists, error))
        return true;
    if (exists)
        error = systemError(ERROR_FILE_EXISTS);
    DeleteFileW(nativePath(part).c_str());
    return false;
}

} // namespace zorv
