// The ADIF record of any line that begins with "QSO:". The first byte picks the options, the
// rest is the text after the marker; an ADIF reader trusts each tag's length, so reading the
// record by those lengths alone must give every field its whole value and end at "<EOR>".
#include "FuzzCheck.h"
#include "adif/AdifRecord.h"
#include "log/QsoColumns.h"

#include <QList>
#include <QPair>
#include <cstddef>
#include <cstdint>

using namespace zorv;

namespace {
using Field = QPair<QString, QString>; // name, value

bool isTagName(const QString &name)
{
    if (name.isEmpty())
        return false;
    for (QChar c : name) {
        if (!(c >= QLatin1Char('A') && c <= QLatin1Char('Z')) && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

// "<NAME:LENGTH>" then LENGTH characters and a blank, tag after tag, up to the final "<EOR>".
QList<Field> readFields(const QString &record)
{
    QList<Field> fields;
    qsizetype at = 0;
    while (record.mid(at) != QLatin1String("<EOR>")) {
        FUZZ_CHECK(at < record.size() && record.at(at) == QLatin1Char('<'));
        const qsizetype colon = record.indexOf(QLatin1Char(':'), at);
        FUZZ_CHECK(colon > at);
        const QString name = record.mid(at + 1, colon - at - 1);
        FUZZ_CHECK(isTagName(name));
        const qsizetype close = record.indexOf(QLatin1Char('>'), colon);
        FUZZ_CHECK(close > colon + 1);
        const QString lengthText = record.mid(colon + 1, close - colon - 1);
        bool ok = false;
        const int length = lengthText.toInt(&ok);
        FUZZ_CHECK(ok && length >= 0 && QString::number(length) == lengthText);
        const qsizetype valueEnd = close + 1 + length;
        FUZZ_CHECK(valueEnd < record.size() && record.at(valueEnd) == QLatin1Char(' '));
        fields.append({name, record.mid(close + 1, length)});
        at = valueEnd + 1;
    }
    return fields;
}

QString valueOf(const QList<Field> &fields, const char *name)
{
    for (const Field &field : fields) {
        if (field.first == QLatin1String(name))
            return field.second;
    }
    return {};
}

bool has(const QList<Field> &fields, const char *name)
{
    for (const Field &field : fields) {
        if (field.first == QLatin1String(name))
            return true;
    }
    return false;
}

QString withoutBlanks(QString text)
{
    return text.remove(QLatin1Char(' '));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const uint8_t flags = size > 0 ? data[0] : 0;
    const QString text = size > 1 ? QString::fromUtf8(reinterpret_cast<const char *>(data) + 1,
                                                      static_cast<qsizetype>(size - 1))
                                  : QString();

    AdifOptions options;
    options.withFrequency = (flags & 1) != 0;
    // The comment and operator texts come from the user, so they may hold "<", ">" or "<EOR>".
    if (flags & 2)
        options.comment = text;
    if (flags & 4)
        options.operatorCall = text.left(flags >> 3);

    const QString line = marker() + text;
    FUZZ_CHECK(isQsoLine(line));
    const QString record = adifRecord(line, options);
    FUZZ_CHECK(record.endsWith(QLatin1String("<EOR>")));

    const QList<Field> fields = readFields(record);
    QStringList names;
    for (const Field &field : fields)
        names << field.first;
    QStringList expected{QStringLiteral("QSO_DATE"), QStringLiteral("TIME_ON")};
    if (has(fields, "BAND"))
        expected << QStringLiteral("BAND");
    if (options.withFrequency && has(fields, "FREQ"))
        expected << QStringLiteral("FREQ");
    expected << QStringLiteral("MODE") << QStringLiteral("CALL") << QStringLiteral("RST_RCVD")
             << QStringLiteral("SRX") << QStringLiteral("RST_SENT") << QStringLiteral("STX");
    if (!options.comment.isEmpty())
        expected << QStringLiteral("COMMENT");
    if (!options.operatorCall.isEmpty())
        expected << QStringLiteral("OPERATOR");
    FUZZ_CHECK(names == expected);

    // Values taken whole from the line or the options, so a wrong length would cut or overrun.
    FUZZ_CHECK(valueOf(fields, "TIME_ON") == cut(line, qso::HourMinute) + QLatin1String("00"));
    FUZZ_CHECK(valueOf(fields, "MODE") == QLatin1String("SSB") ||
               valueOf(fields, "MODE") == QLatin1String("CW"));
    FUZZ_CHECK(valueOf(fields, "CALL") == withoutBlanks(cut(line, qso::Call2)));
    FUZZ_CHECK(valueOf(fields, "SRX") == withoutBlanks(cut(line, qso::Number)));
    FUZZ_CHECK(valueOf(fields, "COMMENT") == options.comment);
    FUZZ_CHECK(valueOf(fields, "OPERATOR") == options.operatorCall);
    return 0;
}
