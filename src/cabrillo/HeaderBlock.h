#pragma once

#include <QString>
#include <QStringList>

// The header block of a Cabrillo file, as the header dialog's OK appends it to the log list,
// and the test of the fields that OK requires.
namespace zorv {

struct HeaderFields {
    QString usedCall, claimedScore, name, email, street, city, country, operators;
    QStringList soapboxLines; // the memo's lines as displayed
};

// text with every space removed, wherever it stands ("N0 CALL" gives "N0CALL").
QString removeBlanks(const QString &text);

// The rows of the header, in file order: the fixed opening rows, one row per field, one
// "SOAPBOX: " row per memo line and the closing row. Texts go in as typed (no trimming, no
// change of case), except the used call, which loses its blanks.
QStringList buildHeaderBlock(const HeaderFields &fields);

// The first required field that is empty, in the order OK tests them. A text of blanks only
// counts as filled; the city is painted as required but never tested.
enum class MissingHeaderField { None, UsedCall, Name, Street };
MissingHeaderField firstMissingHeaderField(const HeaderFields &fields);

} // namespace zorv
