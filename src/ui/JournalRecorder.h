#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Keeps the recovery journal in step with the log list: every completed change of an unsaved log
// is on disk before the handler that made it returns. The first change after a start, a save or
// a load writes the whole list; later ones only their own record. A journal that cannot be
// written (a full disk) warns when it stops; the work goes on, only the protection is gone. Each
// later change tries again, and the first that is recorded says so.
namespace zorv {

class Journal;
class LogList;
class Messages;
class OrphanJournal;

class JournalRecorder {
public:
    // With no journal nothing is recorded. usedCall gives the used call as it stands now.
    JournalRecorder(Journal *journal, const LogList &log, std::function<QString()> usedCall,
                    const Messages &messages);

    Journal *journal() const { return journal_; }

    // Lines added at the end of the list, as one change.
    void appended(const QStringList &lines);
    // The line at row replaced in place.
    void replaced(int row);
    // The line at row deleted.
    void removed(int row);
    // A completed save wrote the list to fileName: nothing in it is unsaved any more.
    void saved(const QString &fileName);
    // The user dropped the log, or a load replaced it: nothing of it is to be kept.
    void dropped();
    // The log of an earlier run's journal taken back into the list: this run's journal takes
    // it over.
    void adopt(OrphanJournal &orphan);
    // No journal from now on (there is no folder to keep it in).
    void stop() { journal_ = nullptr; }

private:
    void record(const std::function<bool(Journal &)> &change);
    // Tells the user when recording stopped, and when it works again.
    void tellChange(bool wasFailing, bool recorded);
    void discarded(bool ok);

    Journal *journal_;
    const LogList &log_;
    std::function<QString()> usedCall_;
    const Messages &messages_;
};

} // namespace zorv
