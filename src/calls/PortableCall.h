#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

// How a call written with slashes names the place it is worked from, as contest loggers read
// it: "DL/SP9XYZ" and "SP9XYZ/DL" are worked from Germany, "SP9XYZ/P" (portable), "/M", "/QRP",
// "/A" and the like from the station's own country, "W1AW/4" from call area 4 of the United
// States, and "SP9XYZ/MM" (maritime mobile) or "/AM" (aeronautical mobile) from no country.
namespace zorv {

struct PortableCall {
    QString home;                 // the station's own call: "SP9XYZ" of "DL/SP9XYZ/P"
    QString location;             // a prefix written with it: "DL"; empty when none
    QChar areaDigit;              // "4" of "W1AW/4"; null when none
    bool atSeaOrInTheAir = false; // "/MM" or "/AM": no country at all
};

// The parts of a call as the data holds it (see normalizedCall). Of two or more parts left
// once operating suffixes and a call area digit are taken off the end, the shortest is the
// location (the first of equally short ones) and the longest the home call; empty parts, as
// while "DL/" is being typed, are left out.
PortableCall splitPortableCall(QStringView call);

// The operating suffixes that leave the station in its own country.
bool isOperatingSuffix(QStringView part);

// home with its call area digit (the last digit in it) replaced by areaDigit: "W1AW" and '4'
// give "W4AW". A call without a digit comes back as it is.
QString movedToCallArea(QStringView home, QChar areaDigit);

} // namespace zorv
