/*
 * Builds the Cabrillo header rows from the header dialog's fields and finds the first required
 * field left empty. Street, city and country each get their own ADDRESS row.
 */
#include "cabrillo/HeaderBlock.h"

namespace zorv {

QString removeBlanks(const QString &text)
{
    QString result = text;
    result.remove(QLatin1Char(' '));
    return result;
}

QStringList buildHeaderBlock(const HeaderFields &fields)
{
    const QString address = QStringLiteral("ADDRESS: ");
    const QString soapbox = QStringLiteral("SOAPBOX: ");

    QStringList rows;
    rows << QStringLiteral("START-OF-LOG: 2.0") << QStringLiteral("CONTEST: ZORV CONTEST")
         << QStringLiteral("CALLSIGN: ") + removeBlanks(fields.usedCall)
         << QStringLiteral("CATEGORY: SWL")
         << QStringLiteral("CLAIMED-SCORE: ") + fields.claimedScore
         << QStringLiteral("NAME: ") + fields.name << QStringLiteral("E-MAIL: ") + fields.email
         << address + fields.street << address + fields.city << address + fields.country
         << QStringLiteral("OPERATORS: ") + fields.operators;
    // Each memo line becomes its own SOAPBOX row before the fixed closing row, so no memo lines
    // leaves only that row.
    for (const QString &line : fields.soapboxLines)
        rows << soapbox + line;
    rows << soapbox + QStringLiteral("Generated for ZORV Contest by TAVRIN's software");
    return rows;
}

MissingHeaderField firstMissingHeaderField(const HeaderFields &fields)
{
    // Tested in this order, so with every field empty the used call is the one reported.
    if (fields.usedCall.isEmpty())
        return MissingHeaderField::UsedCall;
    if (fields.name.isEmpty())
        return MissingHeaderField::Name;
    if (fields.street.isEmpty())
        return MissingHeaderField::Street;
    return MissingHeaderField::None;
}

} // namespace zorv
