// The main window and its recovery journal: every completed change of an unsaved log goes to
// the journal before its handler returns, and the start offers back what the journals of
// earlier runs (a crash, a kill, a power cut) hold.

#include "cabrillo/CabrilloFile.h"
#include "journal/Journal.h"
#include "journal/JournalRecovery.h"
#include "ui/Dialogs.h"
#include "ui/EntryEdit.h"
#include "ui/Texts.h"
#include "ui/Unit1.h"

namespace zorv {

// The first change after a start, a save or a load writes the whole list; later ones only
// their own record.
void TForm1::journalChange(const std::function<bool(Journal &)> &record)
{
    if (!journal_)
        return;
    if (journal_->needsSnapshot()) {
        journalWritten(journal_->snapshot(log_.lines(), Edit1->text()));
        return;
    }
    journalWritten(journal_->setCall(Edit1->text()) && record(*journal_));
}

void TForm1::journalAppended(const QStringList &lines)
{
    journalChange([&lines](Journal &journal) { return journal.append(lines); });
}

void TForm1::journalReplaced(int row)
{
    journalChange([this, row](Journal &journal) { return journal.replace(row, log_.at(row)); });
}

void TForm1::journalRemoved(int row)
{
    journalChange([row](Journal &journal) { return journal.remove(row); });
}

// Nothing in the log is unsaved any more.
void TForm1::journalSaved(const QString &fileName)
{
    if (journal_)
        journal_->discard(fileName);
}

// The user dropped the log, or a load replaced it: nothing of it is to be kept.
void TForm1::journalDropped()
{
    if (journal_)
        journal_->discard();
}

void TForm1::journalWritten(bool ok)
{
    if (ok || journalWarned_)
        return;
    // Once a run: the work goes on, only the protection is gone.
    journalWarned_ = true;
    showError(texts::JournalFailed.in(polish()).arg(journal_->errorString()));
}

void TForm1::offerRecovery()
{
    if (!journal_)
        return;
    OrphanScan scan = findOrphans(journal_->folder());
    for (const QString &damaged : scan.damagedFiles)
        showInformation(texts::DamagedJournal.in(polish()).arg(damaged));
    for (OrphanJournal &orphan : scan.orphans) {
        // One log at a time in the window: after a Yes the older journals stay for the next
        // start.
        if (offerJournal(orphan))
            return;
    }
}

bool TForm1::offerJournal(OrphanJournal &orphan)
{
    switch (dialogs_.message(this, Dialogs::Icon::Question, texts::AttentionCaption.in(polish()),
                             texts::RecoveryQuestion.in(polish()).arg(orphan.lineCount()))) {
    case Dialogs::Answer::Yes:
        restoreFromJournal(orphan.lines(), orphan.call());
        journalWritten(orphan.takeInto(*journal_));
        return true;
    case Dialogs::Answer::No: {
        const SetAsideResult kept = orphan.setAside();
        if (kept.ok)
            showInformation(texts::SetAside.in(polish()).arg(kept.fileName));
        else
            showError(texts::CannotWrite.in(polish()).arg(kept.fileName, kept.error));
        return false;
    }
    default:
        orphan.leave(); // asked again at the next start
        return false;
    }
}

void TForm1::restoreFromJournal(const QStringList &lines, const QString &call)
{
    log_.replaceAll(lines);
    state.HeaderSet = true;
    state.LogUnsaved = true;
    Edit1->setText(call);
    Edit1->setReadOnly(true);
    if (log_.count() > 0) {
        log_.select(log_.count() - 1);
        if (const std::optional<RestoreValues> values =
                restoreFromLastLine(log_.lines().constLast()))
            applyRestore(*values);
    }
    Edit4->setFocus();
}

} // namespace zorv
