#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

// A file held open under an exclusive lock: the mark of a journal whose program still runs.
// The lock belongs to the open file (an flock on the open file description; on Windows a
// LockFileEx on the handle), so the system drops it when the process ends in any way (a crash,
// a kill), and a second open of the same file cannot take it, even in the same process. Whoever
// removes or renames a journal does so while holding its lock; whoever locks one then checks
// that its name still names the file it locked.
//
// This file declares every call of the platform the journal makes (the lock, sync, rename, the
// folder's mode, the user's home); LockedFilePosix.cpp and LockedFileWindows.cpp implement them,
// and the rest of the journal never asks which platform it runs on.
namespace zorv {

class LockedFile {
public:
    enum class Result {
        Locked,
        NameTaken,     // createNew: a file of that name exists
        HeldElsewhere, // a running program holds the lock
        NameMoved,     // the name no longer names the file locked: removed or renamed meanwhile
        NotAFile,      // lockExisting: a folder, a device, a symbolic link...
        Unreadable,    // lockExisting: the user may not open it, so no copy of ours wrote it
        Failed,        // see the error
    };

    LockedFile() = default;
    ~LockedFile();
    LockedFile(LockedFile &&other) noexcept;
    LockedFile &operator=(LockedFile &&other) noexcept;
    LockedFile(const LockedFile &) = delete;
    LockedFile &operator=(const LockedFile &) = delete;

    // Creates fileName for writing, only if no file has that name, and locks it. A scan of
    // another copy may meet the new, still empty file before it is locked and remove it: that
    // gives HeldElsewhere or NameMoved, and the caller tries another name.
    static Result createNew(const QString &fileName, LockedFile &file, QString &error);

    // Opens fileName for reading and locks it without waiting.
    static Result lockExisting(const QString &fileName, LockedFile &file, QString &error);

    bool isOpen() const { return handle_ != NoHandle; }
    const QString &fileName() const { return fileName_; }

    // Writes all of bytes at the end of what was written so far, by one write call unless the
    // system takes fewer bytes.
    bool write(QByteArrayView bytes, QString &error);
    // fdatasync (FlushFileBuffers): the data written so far survives a power cut.
    bool syncData(QString &error);

    // The file's size.
    bool size(qint64 &size, QString &error) const;
    // Exactly count bytes at offset, or false (a read error, or the file ends before them).
    bool readAt(qint64 offset, char *to, qsizetype count, QString &error) const;
    QDateTime lastModified() const;

    // Removes the name while the lock still keeps every scan away, then closes the file.
    bool removeAndClose(QString &error);
    // Gives the file newFileName, never replacing a file of that name (then false with
    // exists set); the file stays open and locked under its new name.
    bool rename(const QString &newFileName, bool &exists, QString &error);

    // Closes the file: the lock goes with it, the file stays.
    void close();

private:
    // A file descriptor, or a Windows HANDLE as a number; INVALID_HANDLE_VALUE is -1 too.
    using Handle = qintptr;
    static constexpr Handle NoHandle = -1;

    // Locks handle without waiting and, when its name still names it, makes it file's; closes
    // handle otherwise.
    static Result lockAndAdopt(Handle handle, const QString &fileName, LockedFile &file,
                               QString &error);
    Handle handle_ = NoHandle;
    QString fileName_;
};

// fsync of a folder: the names created, renamed and removed in it survive a power cut. Windows
// has no such call: there it does nothing, and the renames are made to write through instead.
bool syncFolder(const QString &folder, QString &error);

// Creates folder and the folders above it that are missing (mode 0700), each made to survive
// a power cut when sync is true (where the platform syncs folders).
bool makeFolder(const QString &folder, bool sync, QString &error);

// Gives the file from the name to, never replacing a file named to (then false with exists
// set).
bool renameWithoutReplacing(const QString &from, const QString &to, bool &exists, QString &error);

#ifdef Q_OS_WIN
// The user's local application data folder as the shell knows it (the known folder
// LocalAppData), or empty.
QString localAppDataFromShell();
#else
// The home folder the password database gives the user running the program, or empty.
QString homeFromPasswordDatabase();
#endif

// Gives each file in folder whose name ends in suffix but is no valid UTF-8 one that is: Qt reads
// a file name as UTF-8, and such a name comes back changed, naming no file, so the file would
// never be read. The new name reads each byte that is not UTF-8 as U+FFFD, with "-2", "-3"...
// before the suffix when taken; it never replaces a file. A file a running program holds
// locked is left alone. Windows names files in UTF-16, which Qt reads back as it is: there it
// does nothing.
void giveUtf8Names(const QString &folder, QLatin1String suffix);

// Takes group and other access away from folder (mode 0700) when this user owns it: the
// journals and the logs set aside in it are nobody else's to read. A folder of another owner is
// left as it is. On Windows a folder under the user's profile inherits the profile's access
// list, the user's alone, and there are no mode bits to take away: it does nothing there.
bool keepFolderPrivate(const QString &folder, QString &error);

// Creates folder (mode 0700), only if nothing has that name: a place of one's own.
enum class Reserve { Reserved, NameTaken, Failed };
Reserve reserveFolder(const QString &folder, QString &error);

// Writes bytes as a new file fileName, mode 0600, complete or not at all and never in place of
// another file: into "fileName.part" first, its data synced, then given the name. The folder
// is not synced.
bool writeNewFile(const QString &fileName, QByteArrayView bytes, QString &error);

} // namespace zorv
