#pragma once

// Small country files and call lists written for the tests, in the shared files' formats, and
// QSO lines as the program writes them.

#include "calls/CountryTable.h"
#include "calls/CtyFile.h"
#include "log/QsoLine.h"

#include <QByteArray>
#include <QString>

namespace zorv::testing {

// Three entities, one per two lines: Poland on lines 1-2, Germany on 3-4, Hawaii on 5-6.
inline QByteArray threeEntities()
{
    return QByteArrayLiteral(
        "Poland:                   15:  28:  EU:   52.28:   -18.67:    -1.0:  SP:\n"
        "    3Z,HF,SN,SO,SP,SQ,SR,=SP1NY/MM(34);\n"
        "Fed. Rep. of Germany:     14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\n"
        "    DA,DB,DC,DD,DE,DF,DG,DH,DI,DJ,DK,DL,DM,DN,DO,DP,DQ,DR;\n"
        "Hawaii:                   31:  61:  OC:   21.12:   157.48:    10.0:  KH6:\n"
        "    AH6,AH7,KH6,KH7,NH6,NH7,WH6,WH7;\n");
}

// The entities the prefix rules are tried on: call areas with zones of their own (United
// States, Canada, Russia), exact calls, a WAE entity beside its DXCC entity, every kind of
// value an entry may carry.
inline QByteArray prefixRulesFile()
{
    return QByteArrayLiteral(
        "Poland:                   15:  28:  EU:   52.28:   -18.67:    -1.0:  SP:\n"
        "    3Z,HF,SN,SO,SP,SQ,SR,=SP1NY/MM(34),=SP0ABC;\n"
        "Fed. Rep. of Germany:     14:  28:  EU:   51.00:   -10.00:    -1.0:  DL:\n"
        "    DA,DB,DC,DD,DE,DF,DG,DH,DI,DJ,DK,DL,DM,DN,DO,DP,DQ,DR,=SP0ABC,\n"
        "    =DL0LH/LH[27];\n"
        "United States of America: 05:  08:  NA:   37.60:    91.87:     5.0:  K:\n"
        "    AA,K,N,W,K0(4)[7],N0(4)[7],W0(4)[7],K6(3)[6],N6(3)[6],W6(3)[6];\n"
        "Hawaii:                   31:  61:  OC:   21.12:   157.48:    10.0:  KH6:\n"
        "    AH6,KH6,KH7,NH6,WH6,=W6XYZ;\n"
        "Canada:                   05:  09:  NA:   44.35:    78.75:     5.0:  VE:\n"
        "    VA,VE,VA7(3)[2],VE7(3)[2];\n"
        "European Russia:          16:  29:  EU:   53.65:   -41.37:    -4.0:  UA:\n"
        "    R,U;\n"
        "Asiatic Russia:           17:  30:  AS:   55.88:   -84.08:    -7.0:  UA9:\n"
        "    R9,RA9,UA9,R0(19)[33],RA0(19)[33],UA0(19)[33];\n"
        "Scotland:                 14:  27:  EU:   56.82:     4.18:     0.0:  GM:\n"
        "    GM,MM;\n"
        "Italy:                    15:  28:  EU:   42.82:   -12.58:    -1.0:  I:\n"
        "    I,IK,IW,=IW9ABC;\n"
        "Sicily:                   15:  28:  EU:   37.50:   -14.00:    -1.0:  *IT9:\n"
        "    IT9,=IW9ABC;\n"
        "Antarctica:               13:  74:  SA:  -90.00:     0.00:     0.0:  CE9:\n"
        "    CE9,KC4,=KC4AAA(12)[67]<-77.85/-166.67>{AN}~-12.0~;\n");
}

inline CountryTable prefixRulesTable(WaeEntities wae = WaeEntities::Skip)
{
    return CountryTable(readCty(prefixRulesFile()), wae);
}

// A QSO line as the program writes it, with these calls; "" leaves a field empty.
inline QString qsoLine(const QString &call1, const QString &call2)
{
    QsoEntry entry;
    entry.bandIndex = 1;
    entry.modeIndex = 1;
    entry.date = QStringLiteral("2024-03-16");
    entry.time = QStringLiteral("12:00");
    entry.call1 = call1;
    entry.call2 = call2;
    entry.report = QStringLiteral("599");
    entry.number = QStringLiteral("1");
    return buildQsoLine(entry);
}

} // namespace zorv::testing
