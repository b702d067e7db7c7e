#pragma once

#include "journal/LockedFile.h"
#include "log/LogLimits.h"

#include <QString>
#include <QStringList>
#include <vector>

// The recovery journal of the running program: while the log list holds lines no save has
// written, every completed change of it is on disk before the call that records it returns,
// so that a crash, a kill or a power cut loses no typed report (see JournalFormat.h).
//
// The first change after a start, a save or a load is recorded with snapshot(), the list as it
// stands after the change; it creates the journal file. Later changes are recorded by the
// small delta calls, each one record and one sync whatever the size of the list. A whole-list
// reset is recorded with snapshot() again. After a completed save or load, and when the user
// leaves without saving, discard() removes the journal. A journal never discarded (the program
// crashed, or was killed) is what the next start offers back: see JournalRecovery.h.
//
// A change is recorded after the log list has made it:
//
//     log.append(line);
//     const bool wasFailing = journal.isFailing();
//     const bool recorded =
//         journal.needsSnapshot() ? journal.snapshot(log.lines(), call) : journal.append(line);
//     if (!recorded && !wasFailing)  ... warn the user with journal.errorString()
//     if (recorded && wasFailing)    ... tell the user the journal works again
//
// A failed write never spoils what the journal already holds: the file is left as it was after
// the last completed change (a torn record at its end is never read). Every change after it is
// then recorded with a snapshot into a new file, which replaces the old one once it is on disk:
// once the disk has room again, the next change is on it.
namespace zorv {

// How much a journal takes at most.
struct JournalBounds {
    // The log it records: a change that would take the log past these is refused, as no start
    // could read it back (see JournalFormat.h).
    LogLimits log = logLimits;
    // The records beside the last snapshot may grow to this, or to that snapshot's size when it
    // is larger, before the next change starts a new file with a snapshot: however long a run
    // goes without a save, its journal stays quick to read.
    qint64 newFileAfterBytes = qint64(64) << 20;
};

class Journal {
public:
    // Off is for the benchmark alone, to show the cost of the sync beside the rest: without the
    // sync a power cut can lose what the journal holds.
    enum class Sync { On, Off };

    // Keeps its journal in folder (made when the first journal is), e.g. defaultJournalFolder().
    // An empty folder (the user has no home) keeps none: every change fails, and says so.
    // Bounds other than the default are for tests.
    explicit Journal(QString folder, Sync sync = Sync::On, JournalBounds bounds = JournalBounds());
    // Closes the file and keeps it: a journal nobody discarded holds unsaved lines.
    ~Journal();
    Journal(const Journal &) = delete;
    Journal &operator=(const Journal &) = delete;

    // Whether the next change must be recorded by snapshot(): no journal yet (nothing unsaved),
    // a write failed, a delta call was refused, or the journal has grown enough to start a new
    // file. The delta calls then write nothing and return false.
    bool needsSnapshot() const { return needsSnapshot_; }

    // Whether the last change could not be recorded (errorString() says why), until a change is
    // recorded again. Compared before and after a change, it tells when recording stopped and
    // when it works again. Only a recorded change ends it: a save or a load in between does not.
    bool isFailing() const { return failing_; }

    // The whole list and the call, written in one piece: into a new journal file when there is
    // none or it is time for a new one (the file and its folder entry synced; the old file goes
    // after it), else at the end of the journal. A log beyond the bounds is refused.
    bool snapshot(const QStringList &lines, const QString &call);

    // Lines added at the end of the list. Several lines given at once are one change: a crash
    // restores all of them or none (the header's OK adds the header block this way). No lines
    // write nothing. Like every change, refused (nothing written, false, needsSnapshot()) when it
    // would take the log past the bounds.
    bool append(const QStringList &lines);
    bool append(const QString &line);
    // The line at row replaced in place, and the line at row deleted. A row outside the list
    // the journal holds is refused (nothing written, false, needsSnapshot()).
    bool replace(int row, const QString &line);
    bool remove(int row);
    // The call field's text. Written only when it differs from the call the journal holds, and
    // only while !needsSnapshot(): with nothing unsaved there is nothing to keep, and the next
    // snapshot carries the call anyway. True when nothing needed writing.
    bool setCall(const QString &call);

    // Removes the journal (after a completed save or load, or when the user chose not to
    // save). The next change starts a new one with a snapshot. After a save, savedFile names
    // the file written: the folder of the file the save replaced (through a symbolic link, the
    // file the link leads to) is synced first, so that a power cut cannot take the saved file's
    // new name and leave no journal either. When that sync fails the journal stays as it is
    // and goes on recording; false then, and when the journal could not be removed
    // (errorString()).
    bool discard(const QString &savedFile = QString());

    // Whether a journal file of this run exists.
    bool isOpen() const;
    // The journal file, or empty when there is none.
    QString fileName() const;
    // Why the last call that returned false failed, for the user: the folder or file concerned
    // and the system's reason.
    QString errorString() const { return error_; }

    const QString &folder() const { return folder_; }

private:
    bool writeRecord(const QByteArray &record);
    bool startNewFile(const QByteArray &bytes);
    void dropRetired();
    // Ends a change: failing or not from now on, and ok returned.
    bool recorded(bool ok);
    bool refuse(const QString &why);
    bool fail(const QString &path, const QString &reason);
    qsizetype rowCount() const { return qsizetype(lineLengths_.size()); }

    QString folder_;
    Sync sync_;
    JournalBounds bounds_;
    LockedFile file_; // the journal changes are written to
    // The journal as it was when a write to it failed, or when a new file was due: it holds the
    // list as it stood after the last completed change until a new snapshot file replaces it.
    LockedFile retired_;
    bool needsSnapshot_ = true;
    bool newFileDue_ = false;
    bool failing_ = false;
    // The list the journal holds, by the length of each line, and the call: what the bounds are
    // checked against.
    std::vector<int> lineLengths_;
    qsizetype characters_ = 0; // of the call and the lines
    QString call_;
    qint64 fileBytes_ = 0;     // in file_
    qint64 snapshotBytes_ = 0; // the last snapshot record's
    QString error_;
};

} // namespace zorv
