/*
 * A side panel for the call being typed. showCall stores the text of Call 1 or Call 2 and shows
 * its country from the loaded call data. For the followed field it also refreshes the partial
 * matches from the log and the SCP database. setCallData, applyLanguage, logChanged and a resize
 * all redraw from the stored typed_, followed_, data_ and polish_, so they may come in any order.
 * Until data arrives, searches run against an empty database and the data note says the data is
 * being read.
 */
#include "ui/CallDataPanel.h"

#include "calls/PartialSearch.h"
#include "ui/Texts.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace zorv {

namespace {

int indexOf(CallDataPanel::Field field)
{
    // Any field other than Call1 uses slot 1, so typed_ needs exactly two entries.
    return field == CallDataPanel::Field::Call1 ? 0 : 1;
}

QLabel *wrappingLabel(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    // Opaque, so that a new text repaints the label alone: behind a see-through label the
    // group box repaints too, and its frame is the costliest thing the style draws.
    label->setAutoFillBackground(true);
    return label;
}

// The database searched while none is read: it holds no call.
const ScpIndex &noDatabase()
{
    // A function-local static, made on first use and shared by every panel.
    static const ScpIndex empty;
    return empty;
}

} // namespace

CallDataPanel::CallDataPanel(const LogCallIndex &logCalls, QWidget *parent)
    : QGroupBox(parent), logCalls_(logCalls)
{
    setObjectName(QStringLiteral("CallDataPanel"));
    call1Country = wrappingLabel(this, "Call1Country");
    call2Country = wrappingLabel(this, "Call2Country");
    partialCaption = wrappingLabel(this, "PartialCaption");
    partialList = new QListWidget(this);
    partialList->setObjectName(QStringLiteral("PartialList"));
    partialList->setAutoFillBackground(true);
    // Reached with Tab after every designed control, never by a click in the middle of typing.
    partialList->setFocusPolicy(Qt::TabFocus);
    partialList->setSelectionMode(QAbstractItemView::SingleSelection);
    partialList->setUniformItemSizes(true);
    // No scroll bars: the list only ever gets as many matches as rowsThatFit, so there is nothing
    // to scroll to.
    partialList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    partialList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scpNote = wrappingLabel(this, "ScpNote");
    QPalette warning = scpNote->palette();
    warning.setColor(QPalette::WindowText, QColor(176, 96, 0));
    scpNote->setPalette(warning);
    dataNote = wrappingLabel(this, "DataNote");
    checkLogButton = new QPushButton(this);
    checkLogButton->setObjectName(QStringLiteral("CheckLogButton"));
    // Not auto-default, so Enter in a field of the window does not press this button.
    checkLogButton->setAutoDefault(false);
    connect(checkLogButton, &QPushButton::clicked, this, &CallDataPanel::logCheckRequested);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(call1Country);
    layout->addWidget(call2Country);
    layout->addSpacing(4);
    layout->addWidget(partialCaption);
    // Stretch 1 gives the list all spare height, which rowsThatFit then turns into the number of
    // matches searched for.
    layout->addWidget(partialList, 1);
    layout->addWidget(scpNote);
    layout->addWidget(dataNote);
    layout->addWidget(checkLogButton);
}

void CallDataPanel::applyLanguage(bool polish)
{
    // Stored first, because every show function below reads polish_.
    polish_ = polish;
    setTitle(texts::CallDataCaption.in(polish));
    partialCaption->setText(texts::PartialCaption.in(polish));
    partialList->setAccessibleName(texts::PartialListName.in(polish));
    checkLogButton->setText(texts::CheckLogButton.in(polish));
    showCountry(Field::Call1);
    showCountry(Field::Call2);
    showPartials();
    showDataNote();
}

void CallDataPanel::setCallData(std::shared_ptr<const CallData> data)
{
    // The panel shares ownership of the data, which stays alive while it is held here, even if the
    // loader drops its own reference.
    data_ = std::move(data);
    showCountry(Field::Call1);
    showCountry(Field::Call2);
    showPartials();
    showDataNote();
}

void CallDataPanel::showCall(Field field, const QString &typed)
{
    typed_[indexOf(field)] = typed;
    showCountry(field);
    // Typing in the field not followed changes only that field's country line.
    if (field == followed_)
        showPartials();
}

void CallDataPanel::follow(Field field)
{
    // Following the same field again runs no new search.
    if (field == followed_)
        return;
    followed_ = field;
    showPartials();
}

void CallDataPanel::logChanged()
{
    showPartials();
}

void CallDataPanel::resizeEvent(QResizeEvent *event)
{
    QGroupBox::resizeEvent(event);
    // The height decides how many matches fit, so every resize searches again.
    showPartials();
}

void CallDataPanel::showCountry(Field field)
{
    QLabel *line = field == Field::Call1 ? call1Country : call2Country;
    const Text &caption = field == Field::Call1 ? texts::Call1Caption : texts::Call2Caption;
    const QString &typed = typed_[indexOf(field)];
    QString country;
    // The country stays empty for blank text, missing data or an empty country list; the line then
    // reads only the caption and ": ".
    if (!typed.trimmed().isEmpty() && data_ && !data_->countries.isEmpty()) {
        const CallCountry found = data_->countries.countryOf(typed);
        country = found.found() ? QString::fromUtf8(texts::CountryLine)
                                      .arg(found.name, found.continent)
                                      .arg(found.cqZone)
                                : texts::NoCountry.in(polish_);
    }
    const QString shown = caption.in(polish_) + QStringLiteral(": ") + country;
    line->setText(shown);
    // The accessible name gets the same text, so a screen reader reads the new country.
    line->setAccessibleName(shown);
}

void CallDataPanel::showPartials()
{
    const ScpIndex &database = data_ ? data_->database : noDatabase();
    const QString &typed = typed_[indexOf(followed_)];
    // rowsThatFit caps the number of matches, which keeps the search as short as the list.
    const PartialMatches found = findPartialMatches(typed, logCalls_, database, rowsThatFit());
    QStringList items;
    for (const PartialMatch &match : found.matches) {
        QStringList about;
        if (match.source == CallSource::Log)
            about << texts::InTheLog.in(polish_);
        if (match.exact)
            about << texts::ExactMatch.in(polish_);
        // items holds two texts per match: the shown one, with "  ✓" for an exact match, and the
        // spoken one, "call, notes". A match with no note speaks the bare call.
        items << match.call + (match.exact ? QStringLiteral("  ✓") : QString())
              << (about.isEmpty()
                      ? match.call
                      : match.call + QStringLiteral(", ") + about.join(QStringLiteral(", ")));
    }
    // The list is rebuilt only when its texts differ, so a keystroke that leaves the same matches
    // keeps the selection and the reader's place.
    if (items != shownItems_) {
        shownItems_ = items;
        partialList->clear();
        for (int at = 0; at < found.matches.size(); ++at) {
            const PartialMatch &match = found.matches.at(at);
            auto *item = new QListWidgetItem(items.at(2 * at), partialList);
            const QString &spoken = items.at(2 * at + 1);
            if (match.source == CallSource::Log)
                item->setForeground(QColor(0, 0, 128));
            if (match.exact) {
                QFont bold = partialList->font();
                bold.setBold(true);
                item->setFont(bold);
            }
            // What the mouse shows is what a reader says after the call.
            item->setToolTip(spoken.mid(match.call.size() + 2));
            item->setData(Qt::AccessibleTextRole, spoken);
        }
    }
    // Only a call long enough to be complete, and only against a database that is there.
    const bool checkable =
        data_ && data_->database.size() > 0 && typed.trimmed().size() >= ShortestPartial;
    // known() is false when the call is found neither in the log nor in the database.
    const bool unknown = checkable && !callPresence(typed, logCalls_, data_->database).known();
    scpNote->setText(unknown ? texts::NotInScp.in(polish_).arg(typed.trimmed()) : QString());
    scpNote->setVisible(unknown);
}

void CallDataPanel::showDataNote()
{
    QStringList notes;
    if (!data_) {
        notes << texts::ReadingCallData.in(polish_);
    } else {
        // Both data files are checked in the same way, the country file first, so their notes
        // appear in that order.
        for (const DataFileReport *file : {&data_->countryFile, &data_->databaseFile}) {
            if (file->state == DataFileReport::State::Missing)
                notes << texts::CallFileMissing.in(polish_).arg(
                    file->fileName, QDir::toNativeSeparators(data_->userFolder));
            else if (file->state == DataFileReport::State::Damaged)
                notes << texts::CallFileDamaged.in(polish_)
                             .arg(file->fileName)
                             .arg(file->firstFaultLine);
        }
    }
    // One note per line; with none, the label is hidden and takes no room in the layout.
    dataNote->setText(notes.join(QLatin1Char('\n')));
    dataNote->setVisible(!notes.isEmpty());
}

int CallDataPanel::rowsThatFit() const
{
    // A row is taken as the font height plus 2 pixels, and qMax keeps the divisor at least 1. A
    // 100-pixel viewport with 16-pixel rows fits 6 matches, and even a zero-height viewport still
    // asks for one.
    const int rowHeight = qMax(1, partialList->fontMetrics().height() + 2);
    return qMax(1, partialList->viewport()->height() / rowHeight);
}

} // namespace zorv
