/*
 * Routes each change of the log list into the journal. appended, replaced and removed each wrap
 * their own write in a lambda for record to run, unless the journal first needs a snapshot, in
 * which case the whole current list and used call are written instead. saved and dropped discard
 * the journal, and adopt hands an orphan's contents to it.
 */
#include "ui/JournalRecorder.h"

#include "journal/Journal.h"
#include "journal/JournalRecovery.h"
#include "log/LogList.h"
#include "ui/Messages.h"
#include "ui/Texts.h"

namespace zorv {

JournalRecorder::JournalRecorder(Journal *journal, const LogList &log,
                                 std::function<QString()> usedCall, const Messages &messages)
    : journal_(journal), log_(log), usedCall_(std::move(usedCall)), messages_(messages)
{
}

void JournalRecorder::record(const std::function<bool(Journal &)> &change)
{
    if (!journal_)
        return;
    const bool wasFailing = journal_->isFailing();
    // A snapshot reads log_ as it stands, which already holds the change, so change is not run
    // then; otherwise && skips the change when setCall fails.
    const bool recorded = journal_->needsSnapshot()
                              ? journal_->snapshot(log_.lines(), usedCall_())
                              : journal_->setCall(usedCall_()) && change(*journal_);
    tellChange(wasFailing, recorded);
}

void JournalRecorder::appended(const QStringList &lines)
{
    record([&lines](Journal &journal) { return journal.append(lines); });
}

void JournalRecorder::replaced(int row)
{
    record([this, row](Journal &journal) { return journal.replace(row, log_.at(row)); });
}

void JournalRecorder::removed(int row)
{
    record([row](Journal &journal) { return journal.remove(row); });
}

void JournalRecorder::saved(const QString &fileName)
{
    if (journal_)
        discarded(journal_->discard(fileName));
}

void JournalRecorder::dropped()
{
    if (journal_)
        discarded(journal_->discard());
}

void JournalRecorder::adopt(OrphanJournal &orphan)
{
    if (!journal_)
        return;
    const bool wasFailing = journal_->isFailing();
    tellChange(wasFailing, orphan.takeInto(*journal_));
}

void JournalRecorder::tellChange(bool wasFailing, bool recorded)
{
    // Only the step from working to failing gives an error, and only the step back gives a notice;
    // repeated failures stay silent.
    if (!recorded && !wasFailing)
        messages_.error(texts::JournalFailed.in(messages_.polish()).arg(journal_->errorString()));
    if (recorded && wasFailing)
        messages_.information(texts::JournalWorksAgain.in(messages_.polish()));
}

void JournalRecorder::discarded(bool ok)
{
    if (!ok)
        messages_.error(
            texts::JournalNotRemoved.in(messages_.polish()).arg(journal_->errorString()));
}

} // namespace zorv
