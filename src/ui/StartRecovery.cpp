#include "ui/StartRecovery.h"

#include "journal/Journal.h"
#include "journal/JournalRecovery.h"
#include "ui/JournalRecorder.h"
#include "ui/Messages.h"
#include "ui/Texts.h"

namespace zorv {

namespace {

// Asks about one journal of an earlier run; true when its log was taken back.
bool offerJournal(OrphanJournal &orphan, JournalRecorder &recorder, const Messages &messages,
                  const TakeBackLog &takeBack)
{
    const bool polish = messages.polish();
    const QString lastChange =
        orphan.lastChange().toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    switch (messages.question(texts::RecoveryQuestion.in(polish).arg(
        orphan.call(), QString::number(orphan.lineCount()), lastChange))) {
    case Dialogs::Answer::Yes:
        takeBack(orphan.lines(), orphan.call());
        recorder.adopt(orphan);
        return true;
    case Dialogs::Answer::No: {
        const SetAsideResult kept = orphan.setAside();
        if (kept.ok)
            messages.information(texts::SetAside.in(polish).arg(kept.fileName));
        else
            messages.error(texts::CannotWrite.in(polish).arg(kept.fileName, kept.error));
        return false;
    }
    default:
        orphan.leave();
        return false;
    }
}

} // namespace

void offerJournalsOfEarlierRuns(JournalRecorder &recorder, const Messages &messages,
                                const TakeBackLog &takeBack)
{
    if (!recorder.journal())
        return;
    OrphanScan scan = findOrphans(recorder.journal()->folder());
    for (const QString &damaged : scan.damagedFiles)
        messages.information(texts::DamagedJournal.in(messages.polish()).arg(damaged));
    for (OrphanJournal &orphan : scan.orphans) {
        if (offerJournal(orphan, recorder, messages, takeBack))
            return;
    }
}

} // namespace zorv
