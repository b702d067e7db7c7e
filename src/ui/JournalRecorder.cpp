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
    if (journal_->needsSnapshot()) {
        written(journal_->snapshot(log_.lines(), usedCall_()));
        return;
    }
    written(journal_->setCall(usedCall_()) && change(*journal_));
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
        journal_->discard(fileName);
}

void JournalRecorder::dropped()
{
    if (journal_)
        journal_->discard();
}

void JournalRecorder::adopt(OrphanJournal &orphan)
{
    if (journal_)
        written(orphan.takeInto(*journal_));
}

void JournalRecorder::written(bool ok)
{
    if (ok || warned_)
        return;
    warned_ = true;
    messages_.error(texts::JournalFailed.in(messages_.polish()).arg(journal_->errorString()));
}

} // namespace zorv
