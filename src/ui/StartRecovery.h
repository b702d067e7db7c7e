#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// What the start does with the journals that earlier runs left behind (a crash, a kill, a power
// cut): it names the files found damaged, then asks about each journal, newest first. Yes takes
// its log back into the window; one log at a time, so after a Yes the older journals stay for the
// next start. No sets the journal's log aside as a Cabrillo file; Esc leaves it to be asked about
// again at the next start.
namespace zorv {

class JournalRecorder;
class Messages;

// Puts a log taken back from a journal into the window as its unsaved log.
using TakeBackLog = std::function<void(const QStringList &lines, const QString &usedCall)>;

void offerJournalsOfEarlierRuns(JournalRecorder &recorder, const Messages &messages,
                                const TakeBackLog &takeBack);

} // namespace zorv
