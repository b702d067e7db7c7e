#include "adif/AdifRecord.h"

#include "log/Bands.h"
#include "log/QsoColumns.h"

#include <QVarLengthArray>
#include <algorithm>
#include <charconv>
#include <iterator>

namespace zorv {

namespace {
const QLatin1Char Blank(' ');

// A record is made for every QSO line of the log, so it is put together on the stack, where
// each piece costs an inline append, and becomes a QString once, at its end. No value made from
// a QSO line's columns is longer than Value holds; the comment may be, and then the arrays grow.
using Value = QVarLengthArray<QChar, 32>;
using Record = QVarLengthArray<QChar, 256>;

QStringView viewOf(const Value &value)
{
    return QStringView(value.constData(), value.size());
}

void append(Record &record, QLatin1String text)
{
    const qsizetype at = record.size();
    record.resize(at + text.size());
    std::transform(text.begin(), text.end(), record.data() + at,
                   [](char c) { return QChar(QLatin1Char(c)); });
}

void appendField(Record &record, QLatin1String name, QStringView value)
{
    char length[24];
    const std::to_chars_result end =
        std::to_chars(std::begin(length), std::end(length), static_cast<long long>(value.size()));
    record.append(QLatin1Char('<'));
    append(record, name);
    record.append(QLatin1Char(':'));
    append(record, QLatin1String(length, end.ptr));
    record.append(QLatin1Char('>'));
    record.append(value.constData(), value.size());
    record.append(Blank);
}

Value withoutBlanks(QStringView text)
{
    Value value;
    for (const QChar c : text) {
        if (c != Blank)
            value.append(c);
    }
    return value;
}

Value withoutFirstBlank(QStringView text)
{
    Value value;
    const qsizetype first = text.indexOf(Blank);
    if (first < 0) {
        value.append(text.constData(), text.size());
        return value;
    }
    value.append(text.constData(), first);
    value.append(text.constData() + first + 1, text.size() - first - 1);
    return value;
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The band item for the line's band key, or an empty text when the key names no band.
QString bandOf(QStringView line)
{
    const QStringView key = cut(line, qso::BandKey);
    const Band *band = bandAt(bandIndexCoveringKey(key));
    return band ? band->item : QString();
}

// The line's kHz figure as MHz with three decimals ("1.800", "14.000"), or an empty text when
// the frequency field holds none: the six blanks of a line added with no band, or whatever a
// foreign line has there.
Value megahertzOf(const QString &line)
{
    const QChar lead = columnAt(line, qso::FrequencyHead.first);
    for (int column = qso::FrequencyHead.first; column <= qso::FrequencyTail.last; ++column) {
        const QChar c = columnAt(line, column);
        if (!isAsciiDigit(c) && !(column == qso::FrequencyHead.first && c == Blank))
            return {};
    }
    QStringView head = cut(QStringView(line), qso::FrequencyHead);
    if (lead == Blank)
        head = head.mid(1);
    const QStringView tail = cut(QStringView(line), qso::FrequencyTail);
    Value megahertz;
    megahertz.append(head.constData(), head.size());
    megahertz.append(QLatin1Char('.'));
    megahertz.append(tail.constData(), tail.size());
    return megahertz;
}
} // namespace

QString adifRecord(const QString &qsoLine, const AdifOptions &options)
{
    const QStringView line(qsoLine);
    Record record;

    Value date;
    for (const ColumnRange range : {qso::Year, qso::Month, qso::Day}) {
        const QStringView part = cut(line, range);
        date.append(part.constData(), part.size());
    }
    appendField(record, QLatin1String("QSO_DATE"), viewOf(date));
    Value time;
    const QStringView hourMinute = cut(line, qso::HourMinute);
    time.append(hourMinute.constData(), hourMinute.size());
    time.append(QLatin1Char('0'));
    time.append(QLatin1Char('0'));
    appendField(record, QLatin1String("TIME_ON"), viewOf(time));

    const QString band = bandOf(line);
    if (!band.isEmpty())
        appendField(record, QLatin1String("BAND"), band);

    if (options.withFrequency) {
        const Value megahertz = megahertzOf(qsoLine);
        if (!megahertz.isEmpty())
            appendField(record, QLatin1String("FREQ"), viewOf(megahertz));
    }

    const bool phone = modeIndexForCode(cut(line, qso::Mode)) == PhoneMode;
    appendField(record, QLatin1String("MODE"),
                phone ? QStringLiteral("SSB") : QStringLiteral("CW"));
    appendField(record, QLatin1String("CALL"), viewOf(withoutBlanks(cut(line, qso::Call2))));
    appendField(record, QLatin1String("RST_RCVD"),
                viewOf(withoutFirstBlank(cut(line, qso::Report))));
    appendField(record, QLatin1String("SRX"), viewOf(withoutBlanks(cut(line, qso::Number))));
    appendField(record, QLatin1String("RST_SENT"),
                viewOf(withoutFirstBlank(cut(line, qso::SentReport))));
    appendField(record, QLatin1String("STX"), viewOf(withoutBlanks(cut(line, qso::SentNumber))));

    if (!options.comment.isEmpty())
        appendField(record, QLatin1String("COMMENT"), options.comment);
    if (!options.operatorCall.isEmpty())
        appendField(record, QLatin1String("OPERATOR"), options.operatorCall);

    append(record, QLatin1String("<EOR>"));
    return QString(record.constData(), record.size());
}

QStringList adifHeaderLines()
{
    return {QStringLiteral("ADIF 2.0"), QStringLiteral("Generated by ZORVContest"),
            QStringLiteral("<EOH>")};
}

QStringList adifFileLines(const QStringList &logLines, const AdifOptions &options)
{
    QStringList lines = adifHeaderLines();
    lines.reserve(lines.size() + logLines.size());
    for (const QString &line : logLines) {
        if (isQsoLine(line))
            lines << adifRecord(line, options);
    }
    return lines;
}

} // namespace zorv
