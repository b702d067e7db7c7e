// The main window's correction of a report where it stands in the list, its deletion, and the
// dupe mark under the Call 2 group. The QSO line builder stays the only maker of QSO lines and
// the column map the only reader: a line is taken back through entryFromQsoLine, which refuses
// any line it could not build again exactly.

#include "log/DateTimeFields.h"
#include "log/QsoColumns.h"
#include "log/QsoReadBack.h"
#include "ui/Dialogs.h"
#include "ui/EntryComboBox.h"
#include "ui/EntryEdit.h"
#include "ui/Texts.h"
#include "ui/Unit1.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace zorv {

bool TForm1::ListBox1KeyPress(const QKeyEvent &key)
{
    switch (key.key()) {
    case Qt::Key_Delete:
        deleteSelectedReport();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        takeBackReport(log_.selectedRow());
        return true;
    default:
        return false;
    }
}

// Esc reaches the window when the field that had it does nothing with it.
void TForm1::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && correction_) {
        dropCorrection();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::takeBackReport(int row)
{
    const QString line = log_.at(row);
    if (row < 0 || !isQsoLine(line)) {
        dialogs_.beep();
        return;
    }
    const std::optional<QsoEntry> entry = entryFromQsoLine(line);
    if (!entry) {
        showError(texts::CannotCorrect.in(polish()));
        return;
    }
    // Taking back another line while correcting keeps the values from before the first one.
    const EntryState before = correction_ ? correction_->before : entryStateNow();
    correction_ = Correction{QPersistentModelIndex(log_.model()->index(row)), before};
    showEntry(*entry);
    Button4->setText(texts::Button4Replace.in(polish()));
    Edit4->setFocus();
    updateDupeLabel();
}

void TForm1::replaceCorrectedReport(const QString &line)
{
    const int row = correction_->line.row();
    log_.replaceAt(row, line);
    state.LogUnsaved = true;
    journalReplaced(row);
    endCorrection();
    log_.select(row);
}

void TForm1::dropCorrection()
{
    if (correction_)
        endCorrection();
}

void TForm1::endCorrection()
{
    const EntryState before = correction_->before;
    correction_.reset();
    restoreEntryState(before);
    Edit4->clear();
    Edit9->clear();
    Edit6->clear();
    Button4->setText(texts::Button4.in(polish()));
    Edit4->setFocus();
    updateDupeLabel();
}

void TForm1::deleteSelectedReport()
{
    const int row = log_.selectedRow();
    const QString line = log_.at(row);
    if (row < 0 || !isQsoLine(line)) {
        dialogs_.beep();
        return;
    }
    if (dialogs_.message(this, Dialogs::Icon::Question, texts::AttentionCaption.in(polish()),
                         texts::DeleteQuestion.in(polish()).arg(line)) != Dialogs::Answer::Yes)
        return;
    if (correction_ && correction_->line.row() == row)
        endCorrection();
    log_.removeAt(row);
    state.LogUnsaved = true;
    journalRemoved(row);
    if (log_.count() > 0)
        log_.select(std::min(row, log_.count() - 1));
    ListBox1->setFocus();
    updateDupeLabel();
}

void TForm1::updateDupeLabel()
{
    const QString call = Edit4->text();
    const int exceptRow = correction_ ? correction_->line.row() : -1;
    const int row = call.isEmpty() ? -1
                                   : log_.firstDupeRow(call, ComboBox1->itemIndex(),
                                                       ComboBox2->itemIndex(), exceptRow);
    DupeLabel->setText(row < 0 ? QString() : texts::Dupe.in(polish()).arg(row + 1));
    DupeLabel->adjustSize();
}

TForm1::EntryState TForm1::entryStateNow() const
{
    return {ComboBox1->itemIndex(), ComboBox2->itemIndex(), Edit5->text(),      Edit5->maxLength(),
            Edit2->text(),          Edit3->text(),          UpDown1->position()};
}

void TForm1::restoreEntryState(const EntryState &entry)
{
    ComboBox1->setItemIndex(entry.bandIndex);
    ComboBox2->setItemIndex(entry.modeIndex);
    setReport({entry.report, entry.reportMaxLength});
    Edit2->setText(entry.date);
    Edit3->setText(entry.time);
    UpDown1->setPosition(entry.counter);
}

void TForm1::showEntry(const QsoEntry &entry)
{
    ComboBox1->setItemIndex(entry.bandIndex);
    ComboBox2->setItemIndex(entry.modeIndex);
    // The report follows the mode's length rule, without cutting a report the line holds.
    const ReportDefault rule = reportDefaultForMode(entry.modeIndex);
    setReport({entry.report, std::max(rule.maxLength, static_cast<int>(entry.report.size()))});
    Edit2->setText(entry.date);
    Edit3->setText(entry.time);
    UpDown1->setPosition(cut(entry.time, timefield::Minute).toInt());
    Edit4->setText(entry.call1);
    Edit9->setText(entry.call2);
    Edit6->setText(entry.number);
}

} // namespace zorv
