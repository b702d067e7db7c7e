/*
 * At start, scans the recorder's journal folder for journals left by earlier runs. It first
 * reports the damaged files the scan set aside and those it could not set aside. It then offers
 * each remaining journal in the order the scan returns them, until one is taken back. Nothing is
 * scanned without a journal. Without a folder the recorder is stopped, with a single message.
 */
#include "ui/StartRecovery.h"

#include "journal/Journal.h"
#include "journal/JournalRecovery.h"
#include "ui/JournalRecorder.h"
#include "ui/Messages.h"
#include "ui/Texts.h"

namespace zorv {

namespace {

QString questionAbout(const OrphanJournal &orphan, bool polish)
{
    const Text &question =
        orphan.isDamaged() ? texts::DamagedRecoveryQuestion : texts::RecoveryQuestion;
    const QString lastChange =
        orphan.lastChange().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return question.in(polish).arg(orphan.call(), QString::number(orphan.lineCount()), lastChange);
}

// After a Yes or a No a damaged journal is kept, never removed: says where, or why not.
void tellWhereDamagedJournalWent(const OrphanJournal &orphan, const Messages &messages)
{
    if (!orphan.isDamaged())
        return;
    const bool polish = messages.polish();
    if (!orphan.keptAs().isEmpty())
        messages.information(texts::DamagedJournal.in(polish).arg(orphan.keptAs()));
    else
        messages.error(texts::DamagedJournalNotSetAside.in(polish).arg(orphan.fileName(),
                                                                       orphan.errorString()));
}

// Asks about one journal of an earlier run; true when its log was taken back.
bool offerJournal(OrphanJournal &orphan, JournalRecorder &recorder, const Messages &messages,
                  const TakeBackLog &takeBack)
{
    const bool polish = messages.polish();
    switch (messages.question(questionAbout(orphan, polish))) {
    case Dialogs::Answer::Yes:
        // The log goes into the window first and then the recorder adopts this journal. Returning
        // true ends the offers, so the older journals wait for the next start.
        takeBack(orphan.lines(), orphan.call());
        recorder.adopt(orphan);
        tellWhereDamagedJournalWent(orphan, messages);
        return true;
    case Dialogs::Answer::No: {
        // On No the journal's log is written out as a file. Only when that worked is the damaged
        // journal's place told; otherwise the file name and the reason are shown.
        const SetAsideResult kept = orphan.setAside();
        if (kept.ok) {
            messages.information(texts::SetAside.in(polish).arg(kept.fileName));
            tellWhereDamagedJournalWent(orphan, messages);
        } else {
            messages.error(texts::SetAsideFailed.in(polish).arg(kept.fileName, kept.error));
        }
        return false;
    }
    // Any other answer, such as Esc, leaves the journal where it is, to be asked about again.
    default:
        orphan.leave();
        return false;
    }
}

} // namespace

void offerJournalsOfEarlierRuns(JournalRecorder &recorder, const Messages &messages,
                                const TakeBackLog &takeBack)
{
    // No journal this run: no scan and no question.
    if (!recorder.journal())
        return;
    const QString folder = recorder.journal()->folder();
    if (folder.isEmpty()) {
        // No home: no journal this run, and one word about it rather than one at each change.
        messages.error(texts::NoJournalFolder);
        recorder.stop();
        return;
    }
    OrphanScan scan = findOrphans(folder);
    const bool polish = messages.polish();
    for (const QString &damaged : scan.damagedFiles)
        messages.information(texts::DamagedJournal.in(polish).arg(damaged));
    for (const OrphanScan::NotSetAside &stuck : scan.notSetAside)
        messages.error(
            texts::DamagedJournalNotSetAside.in(polish).arg(stuck.fileName, stuck.error));
    for (OrphanJournal &orphan : scan.orphans) {
        if (offerJournal(orphan, recorder, messages, takeBack))
            return;
    }
}

} // namespace zorv
