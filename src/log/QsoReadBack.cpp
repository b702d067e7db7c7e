#include "log/QsoReadBack.h"

#include "log/Bands.h"
#include "log/QsoColumns.h"
#include "log/QsoLineLayout.h"

#include <array>

namespace zorv {

namespace {
// The text of some columns with every blank removed. Mostly the blanks only stand around it, and
// it is a run of the line's own columns; only blanks between its characters make a copy, held
// here without an allocation (no field of the line is wider than Call 1).
class BlankFree {
public:
    BlankFree(QStringView line, ColumnRange range)
    {
        const QStringView columns = cut(line, range);
        qsizetype first = -1;
        qsizetype last = -1;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            if (columns[i] == QLatin1Char(' '))
                continue;
            if (first < 0)
                first = i;
            else if (i != last + 1)
                isRun_ = false;
            last = i;
        }
        if (isRun_) {
            text_ = first < 0 ? columns.first(0) : columns.sliced(first, last - first + 1);
            return;
        }
        qsizetype size = 0;
        for (const QChar c : columns) {
            if (c != QLatin1Char(' '))
                chars_[static_cast<std::size_t>(size++)] = c.unicode();
        }
        text_ = QStringView(chars_.data(), size);
    }
    BlankFree(const BlankFree &) = delete;
    BlankFree &operator=(const BlankFree &) = delete;

    QStringView text() const { return text_; }
    // Whether text() is a run of the line's own columns, and lives as long as the line does.
    bool isRun() const { return isRun_; }

private:
    QStringView text_;
    bool isRun_ = true;
    std::array<char16_t, qso::Call1.width()> chars_;
};

// The eight values of a line of the right length, as entryFromQsoLine reads them.
struct ReadFields {
    explicit ReadFields(QStringView line)
        : date(line, qso::Date), hour(line, qso::Hour), minute(line, qso::Minute),
          call1(line, qso::Call1), call2(line, qso::Call2), report(line, qso::Report),
          number(line, qso::Number)
    {
        // A key not in the table, blanks included, gives -1: the no-band line of six blanks reads
        // back as such, and any other field fails the comparison.
        bandIndex = bandIndexForKey(cut(line, qso::BandKey));
        modeIndex = cut(line, qso::Mode) == modeCode(PhoneMode) ? PhoneMode : CwMode;
        const QStringView h = hour.text();
        const QStringView m = minute.text();
        // Each is two characters at most: the field's own columns.
        for (const QChar c : h)
            time[static_cast<std::size_t>(timeSize++)] = c.unicode();
        time[static_cast<std::size_t>(timeSize++)] = u':';
        for (const QChar c : m)
            time[static_cast<std::size_t>(timeSize++)] = c.unicode();
    }

    QStringView timeView() const { return {time.data(), timeSize}; }

    qsolayout::Fields fields() const
    {
        return {bandIndex,    modeIndex,    date.text(),   timeView(),
                call1.text(), call2.text(), report.text(), number.text()};
    }

    // Whether the builder makes exactly line of these values.
    bool buildAgain(QStringView line) const
    {
        qsolayout::Comparison comparison(line);
        qsolayout::write(comparison, fields());
        return comparison.same();
    }

    int bandIndex = -1;
    int modeIndex = PhoneMode;
    BlankFree date, hour, minute, call1, call2, report, number;
    std::array<char16_t, timefield::Length> time; // "hh:mm", or shorter
    qsizetype timeSize = 0;
};
} // namespace

std::optional<QsoLineValues> qsoLineValues(QStringView line)
{
    if (line.size() != qso::Length)
        return std::nullopt;
    const ReadFields read(line);
    if (!read.buildAgain(line))
        return std::nullopt;
    QsoLineValues values;
    values.bandIndex = read.bandIndex;
    values.modeIndex = read.modeIndex;
    // The builder writes each value in one piece, so a line it makes again holds no blank between
    // the characters of a value and every value is a run of the line itself. This never fails for
    // such a line; it only keeps a view from pointing at a copy that ends here.
    for (const BlankFree *value : {&read.date, &read.hour, &read.minute, &read.call1, &read.call2,
                                   &read.report, &read.number}) {
        if (!value->isRun())
            return std::nullopt;
    }
    values.date = read.date.text();
    values.hour = read.hour.text();
    values.minute = read.minute.text();
    values.call1 = read.call1.text();
    values.call2 = read.call2.text();
    values.report = read.report.text();
    values.number = read.number.text();
    return values;
}

std::optional<QsoEntry> entryFromQsoLine(const QString &line)
{
    // Every line the builder makes has this length; anything else needs no further look.
    if (line.size() != qso::Length)
        return std::nullopt;
    const ReadFields read(line);
    // The builder is the one statement of the layout: whatever it would not give back exactly
    // is a line these values do not stand for.
    if (!read.buildAgain(line))
        return std::nullopt;
    QsoEntry entry;
    entry.bandIndex = read.bandIndex;
    entry.modeIndex = read.modeIndex;
    entry.date = read.date.text().toString();
    entry.time = read.timeView().toString();
    entry.call1 = read.call1.text().toString();
    entry.call2 = read.call2.text().toString();
    entry.report = read.report.text().toString();
    entry.number = read.number.text().toString();
    return entry;
}

} // namespace zorv
