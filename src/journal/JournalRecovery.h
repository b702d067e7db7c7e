#pragma once

#include "journal/JournalFormat.h"
#include "journal/LockedFile.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <vector>

// What the start of the program does with the journals of earlier runs that crashed or were
// killed: it finds them, asks the user about each, and takes one back, sets it aside as a
// Cabrillo file, or leaves it for the next start. A journal whose program still runs (another
// copy, started earlier) is never found: its program holds its lock.
namespace zorv {

class Journal;
struct OrphanScan;

struct SetAsideResult {
    bool ok = false;
    QString fileName; // the Cabrillo file written, beside the journal
    // False when a line Windows-1250 cannot hold made the file UTF-8: no line is ever dropped,
    // though Load then reads that file as Windows-1250.
    bool windows1250 = true;
    QString error; // why nothing was set aside, for the user
};

// The journal of an earlier run, held locked so that no other copy of the program offers or
// takes it meanwhile. It stays locked until one of takeInto, setAside and leave ends the hold,
// or the object goes; a journal still held at the end is left where it is.
class OrphanJournal {
public:
    OrphanJournal(OrphanJournal &&) noexcept = default;
    OrphanJournal &operator=(OrphanJournal &&) noexcept = default;
    OrphanJournal(const OrphanJournal &) = delete;
    OrphanJournal &operator=(const OrphanJournal &) = delete;
    ~OrphanJournal() = default;

    const QString &fileName() const { return file_.fileName(); }
    // When the journal's program last recorded a change.
    const QDateTime &lastChange() const { return lastChange_; }
    // The log list and the call as after the last change the journal holds whole.
    const QStringList &lines() const { return contents_.lines; }
    const QString &call() const { return contents_.call; }
    qsizetype lineCount() const { return contents_.lines.size(); }

    bool isHeld() const { return file_.isOpen(); }

    // Yes: the lines and the call become the running program's unsaved log. They are recorded
    // in journal (a snapshot) before the old journal is removed, so that at every instant one
    // of the two files holds them. False, the old journal still held, when the snapshot failed
    // (errorString()). The caller puts lines() and call() into the log list and the call field.
    bool takeInto(Journal &journal);

    // No: the lines, closed by "END-OF-LOG:", become a Cabrillo file that Load can read, named
    // after when (see setAsideFileName), beside the journal and never in place of another
    // file; then the journal is removed. The program never deletes that file.
    SetAsideResult setAside(const QDateTime &when = QDateTime::currentDateTime());

    // Esc: the journal stays as it is, and the next start asks again.
    void leave() { file_.close(); }

    QString errorString() const { return error_; }

private:
    friend OrphanScan findOrphans(const QString &folder);
    OrphanJournal(LockedFile file, JournalContents contents);

    LockedFile file_;
    JournalContents contents_;
    QDateTime lastChange_;
    QString error_;
};

struct OrphanScan {
    // The journals no running program holds, newest change first.
    std::vector<OrphanJournal> orphans;
    // Files that were no journal of ours, foreign or damaged beyond reading, each renamed so
    // that no scan reads it again ("....zjournal.damaged"), by the name they have now; for the
    // program to name them to the user.
    QStringList damagedFiles;
};

// Scans folder (e.g. defaultJournalFolder()) for "*.zjournal" files. A journal whose first
// change never completed holds nothing and is removed without a word.
OrphanScan findOrphans(const QString &folder);

} // namespace zorv
