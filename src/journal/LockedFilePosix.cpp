#include "journal/LockedFile.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zorv {

namespace {
// The system's own text, as strerror gives it in the locale the program runs in. Not Qt's
// qt_error_string: that one puts a few common codes (no space left, no such file, permission
// denied) through Qt's translations, so the same failure read in English before the first
// message box installed Qt's Polish texts, and in Polish after.
QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

// Retries what a signal interrupted.
template <typename Call> auto retryInterrupted(Call call)
{
    for (;;) {
        const auto result = call();
        if (result >= 0 || errno != EINTR)
            return result;
    }
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Whether fileName still names the file open at fd: a name removed or renamed after the open
// belongs to no file or to another one.
bool nameStillNames(int fd, const QByteArray &fileName)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(fileName.constData(), &named) == 0 &&
           sameFile(opened, named);
}

QByteArray parentOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return QByteArray(".");
    return slash == 0 ? QByteArray("/") : path.left(slash);
}

bool syncFolderAt(const QByteArray &folder, QString &error)
{
    const int fd = retryInterrupted(
        [&] { return ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd < 0) {
        error = systemError(errno);
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    if (!synced)
        error = systemError(errno);
    ::close(fd);
    return synced;
}

bool isUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(bytes);
    return !utf8.hasError();
}

// Writes all of bytes to fd, by one write call unless the system takes fewer bytes.
bool writeAll(int fd, QByteArrayView bytes, QString &error)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written =
            retryInterrupted([&] { return ::write(fd, data, std::size_t(left)); });
        if (written < 0) {
            error = systemError(errno);
            return false;
        }
        if (written == 0) {
            error = systemError(ENOSPC);
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

// Gives from the name to, never replacing a file named to: a hard link fails when the name is
// taken, which a rename would replace. Where the file system has no hard links, a rename
// after a check is the closest.
bool renameBytesWithoutReplacing(const QByteArray &from, const QByteArray &to, bool &exists,
                                 QString &error)
{
    exists = false;
    if (::link(from.constData(), to.constData()) == 0) {
        if (::unlink(from.constData()) != 0) {
            error = systemError(errno);
            ::unlink(to.constData());
            return false;
        }
        return true;
    }
    const int linkError = errno;
    struct stat taken {};
    if (linkError == EEXIST || ::lstat(to.constData(), &taken) == 0) {
        exists = true;
        return false;
    }
    if (linkError != EPERM && linkError != ENOTSUP && linkError != EOPNOTSUPP) {
        error = systemError(linkError);
        return false;
    }
    if (::rename(from.constData(), to.constData()) != 0) {
        error = systemError(errno);
        return false;
    }
    return true;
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
    const QByteArray name = QFile::encodeName(fileName);
    const int fd = retryInterrupted(
        [&] { return ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); });
    if (fd < 0) {
        if (errno == EEXIST)
            return Result::NameTaken;
        error = systemError(errno);
        return Result::Failed;
    }
    // Between the open and the lock a scan may have locked the empty file, found nothing in
    // it and removed it; it removes only while holding the lock, so once the lock is ours the
    // name tells whether that happened.
    return lockAndAdopt(fd, fileName, file, error);
}

LockedFile::Result LockedFile::lockExisting(const QString &fileName, LockedFile &file,
                                            QString &error)
{
    const QByteArray name = QFile::encodeName(fileName);
    // O_NONBLOCK: a FIFO put in place of a journal must not hang the start.
    const int fd = retryInterrupted(
        [&] { return ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK); });
    if (fd < 0) {
        if (errno == ENOENT)
            return Result::NameMoved;
        if (errno == ELOOP)
            return Result::NotAFile;
        if (errno == EACCES || errno == EPERM)
            return Result::Unreadable;
        error = systemError(errno);
        return Result::Failed;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return Result::NotAFile;
    }
    // The lock may have come free because its holder removed the file, or another scan took
    // or set it aside, just before: then the name names another file or none.
    return lockAndAdopt(fd, fileName, file, error);
}

LockedFile::Result LockedFile::lockAndAdopt(Handle handle, const QString &fileName,
                                            LockedFile &file, QString &error)
{
    const int fd = int(handle);
    if (retryInterrupted([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) != 0) {
        const int lockError = errno;
        ::close(fd);
        if (lockError == EWOULDBLOCK)
            return Result::HeldElsewhere;
        error = systemError(lockError);
        return Result::Failed;
    }
    if (!nameStillNames(fd, QFile::encodeName(fileName))) {
        ::close(fd);
        return Result::NameMoved;
    }
    file.close();
    file.handle_ = fd;
    file.fileName_ = fileName;
    return Result::Locked;
}

bool LockedFile::write(QByteArrayView bytes, QString &error)
{
    return writeAll(int(handle_), bytes, error);
}

bool LockedFile::syncData(QString &error)
{
    if (::fdatasync(int(handle_)) != 0) {
        error = systemError(errno);
        return false;
    }
    return true;
}

bool LockedFile::size(qint64 &size, QString &error) const
{
    struct stat status {};
    if (::fstat(int(handle_), &status) != 0) {
        error = systemError(errno);
        return false;
    }
    size = status.st_size;
    return true;
}

bool LockedFile::readAt(qint64 offset, char *to, qsizetype count, QString &error) const
{
    qsizetype done = 0;
    while (done < count) {
        const ssize_t read = retryInterrupted([&] {
            return ::pread(int(handle_), to + done, std::size_t(count - done), offset + done);
        });
        if (read < 0) {
            error = systemError(errno);
            return false;
        }
        if (read == 0) {
            error = systemError(EIO); // shorter than it was when it was locked
            return false;
        }
        done += read;
    }
    return true;
}

QDateTime LockedFile::lastModified() const
{
    struct stat status {};
    if (::fstat(int(handle_), &status) != 0)
        return {};
    return QDateTime::fromMSecsSinceEpoch(qint64(status.st_mtim.tv_sec) * 1000 +
                                          status.st_mtim.tv_nsec / 1000000);
}

bool LockedFile::removeAndClose(QString &error)
{
    const bool removed = ::unlink(QFile::encodeName(fileName_).constData()) == 0;
    if (!removed)
        error = systemError(errno);
    close();
    return removed;
}

bool LockedFile::rename(const QString &newFileName, bool &exists, QString &error)
{
    if (!renameWithoutReplacing(fileName_, newFileName, exists, error))
        return false;
    fileName_ = newFileName;
    return true;
}

void LockedFile::close()
{
    if (isOpen())
        ::close(int(handle_));
    handle_ = NoHandle;
}

bool syncFolder(const QString &folder, QString &error)
{
    return syncFolderAt(QFile::encodeName(folder), error);
}

bool makeFolder(const QString &folder, bool sync, QString &error)
{
    // The folders to make, outermost first.
    QList<QByteArray> missing;
    QByteArray path = QFile::encodeName(QDir::cleanPath(folder));
    for (;;) {
        struct stat status {};
        if (::stat(path.constData(), &status) == 0) {
            if (!S_ISDIR(status.st_mode)) {
                error = systemError(ENOTDIR);
                return false;
            }
            break;
        }
        if (errno != ENOENT) {
            error = systemError(errno);
            return false;
        }
        missing.prepend(path);
        const QByteArray parent = parentOf(path);
        if (parent == path)
            break;
        path = parent;
    }
    for (const QByteArray &level : std::as_const(missing)) {
        if (::mkdir(level.constData(), 0700) != 0 && errno != EEXIST) {
            error = systemError(errno);
            return false;
        }
        if (sync && !syncFolderAt(parentOf(level), error))
            return false;
    }
    return true;
}

bool renameWithoutReplacing(const QString &from, const QString &to, bool &exists, QString &error)
{
    return renameBytesWithoutReplacing(QFile::encodeName(from), QFile::encodeName(to), exists,
                                       error);
}

QString homeFromPasswordDatabase()
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? std::size_t(suggested) : std::size_t(16384));
    struct passwd entry {};
    struct passwd *found = nullptr;
    int result = 0;
    while ((result = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found)) ==
               ERANGE &&
           buffer.size() < (std::size_t(1) << 20))
        buffer.resize(buffer.size() * 2);
    if (result != 0 || found == nullptr || found->pw_dir == nullptr)
        return QString();
    return QFile::decodeName(found->pw_dir);
}

void giveUtf8Names(const QString &folder, QLatin1String suffix)
{
    const QByteArray folderName = QFile::encodeName(folder);
    QList<QByteArray> names;
    if (DIR *dir = ::opendir(folderName.constData())) {
        while (const struct dirent *entry = ::readdir(dir)) {
            const QByteArrayView name(entry->d_name);
            if (name.endsWith(QByteArrayView(suffix.data(), suffix.size())) && !isUtf8(name))
                names << name.toByteArray();
        }
        ::closedir(dir);
    }
    for (const QByteArray &name : std::as_const(names)) {
        const QByteArray path = folderName + '/' + name;
        const int fd = retryInterrupted([&] {
            return ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        });
        if (fd < 0)
            continue;
        // Renamed only while held, as every journal is.
        if (retryInterrupted([&] { return ::flock(fd, LOCK_EX | LOCK_NB); }) == 0 &&
            nameStillNames(fd, path)) {
            const QString readable = QString::fromUtf8(name).chopped(suffix.size());
            for (int attempt = 1; attempt <= 100; ++attempt) {
                const QString number =
                    attempt == 1 ? QString() : QLatin1Char('-') + QString::number(attempt);
                const QByteArray newPath = folderName + '/' + (readable + number + suffix).toUtf8();
                bool exists = false;
                QString error;
                if (renameBytesWithoutReplacing(path, newPath, exists, error) || !exists)
                    break;
            }
        }
        ::close(fd);
    }
}

bool keepFolderPrivate(const QString &folder, QString &error)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat status {};
    if (::stat(path.constData(), &status) != 0) {
        error = systemError(errno);
        return false;
    }
    if (status.st_uid != ::geteuid() || (status.st_mode & 077) == 0)
        return true;
    if (::chmod(path.constData(), status.st_mode & 0700) != 0) {
        error = systemError(errno);
        return false;
    }
    return true;
}

Reserve reserveFolder(const QString &folder, QString &error)
{
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) == 0)
        return Reserve::Reserved;
    if (errno == EEXIST)
        return Reserve::NameTaken;
    error = systemError(errno);
    return Reserve::Failed;
}

bool writeNewFile(const QString &fileName, QByteArrayView bytes, QString &error)
{
    const QByteArray name = QFile::encodeName(fileName);
    const QByteArray part = name + ".part";
    const int fd = retryInterrupted(
        [&] { return ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); });
    if (fd < 0) {
        error = systemError(errno);
        return false;
    }
    bool written = writeAll(fd, bytes, error);
    if (written && ::fdatasync(fd) != 0) {
        error = systemError(errno);
        written = false;
    }
    // A file system may report a failed write only when the file is closed.
    if (::close(fd) != 0 && written) {
        error = systemError(errno);
        written = false;
    }
    bool exists = false;
    if (written && renameBytesWithoutReplacing(part, name, exists, error))
        return true;
    if (exists)
        error = systemError(EEXIST);
    ::unlink(part.constData());
    return false;
}

} // namespace zorv
