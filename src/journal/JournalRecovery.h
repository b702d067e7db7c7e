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
    // The Cabrillo file written, in a folder of its own beside the journal; or, when !ok, the
    // file it was to be.
    QString fileName;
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

    // Whether bytes after the changes read are no torn end of a crash but damage (on disk, or
    // a change beyond what a log holds): whole changes may be among them, unread. Such a journal
    // is never removed: takeInto and setAside keep it as "....damaged" (keptAs()) instead, and
    // the user is to be told before answering.
    bool isDamaged() const { return contents_.tail == JournalContents::Tail::Damaged; }
    // The name a damaged journal was kept under by takeInto or setAside; empty before, for a
    // journal that was not damaged, and when it could not be renamed (errorString()).
    const QString &keptAs() const { return keptAs_; }

    // Yes: the lines and the call become the running program's unsaved log. They are recorded
    // in journal (a snapshot) before the old journal is removed (or kept, when damaged), so that
    // at every instant one of the two files holds them. False, the old journal still held, when
    // the snapshot failed (errorString()). True once the lines are in journal, also when the old
    // journal could then be neither removed nor kept (errorString() says so; the next start
    // offers it again). The caller puts lines() and call() into the log list and the call field.
    bool takeInto(Journal &journal);

    // No: the lines, closed by "END-OF-LOG:", become a Cabrillo file that Load can read, named
    // after the call in a new folder named after when (see setAsideFolderName), beside the
    // journal; then the journal is removed (or kept, when damaged). The file and its folder are
    // the user's alone (modes 0600 and 0700), and the program never deletes them.
    SetAsideResult setAside(const QDateTime &when = QDateTime::currentDateTime());

    // Esc: the journal stays as it is, and the next start asks again.
    void leave() { file_.close(); }

    QString errorString() const { return error_; }

private:
    friend OrphanScan findOrphans(const QString &folder);
    OrphanJournal(LockedFile file, JournalContents contents);
    // Ends the hold once the lines are safe elsewhere: removes the journal, or keeps it as
    // "....damaged" when it is damaged. False, the journal left where it is, when that failed.
    bool release();

    LockedFile file_;
    JournalContents contents_;
    QDateTime lastChange_;
    QString keptAs_;
    QString error_;
};

struct OrphanScan {
    // The journals no running program holds, newest change first.
    std::vector<OrphanJournal> orphans;
    // Files that were no journal of ours, foreign or damaged beyond reading, each renamed so
    // that no scan reads it again ("....zjournal.damaged"), by the name they have now; for the
    // program to name them to the user.
    QStringList damagedFiles;
    // Such files that could not be renamed, by their name, with the system's reason. They stay
    // where they are, and the next start meets them again.
    struct NotSetAside {
        QString fileName;
        QString error;
    };
    QList<NotSetAside> notSetAside;
};

// Scans folder (e.g. defaultJournalFolder()) for "*.zjournal" files. A journal whose first
// change never completed holds nothing and is removed without a word.
OrphanScan findOrphans(const QString &folder);

} // namespace zorv
