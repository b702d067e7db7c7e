#include "calls/PortableCall.h"

#include <QList>
#include <array>

namespace zorv {

namespace {
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool isSingleDigit(QStringView part)
{
    return part.size() == 1 && isDigit(part.front());
}

bool isAtSeaOrInTheAir(QStringView part)
{
    return part == QLatin1String("MM") || part == QLatin1String("AM");
}
} // namespace

bool isOperatingSuffix(QStringView part)
{
    // Portable, mobile, alternative address, low power, lighthouse, Jamboree, flora and fauna,
    // youngsters on the air. None of them is a prefix of its own that a station would sign
    // after its call; "/B" (beacon) and "/R" (rover) are left out, being China and Russia.
    static const std::array<QLatin1String, 9> suffixes{
        QLatin1String("P"),   QLatin1String("M"),    QLatin1String("A"),
        QLatin1String("QRP"), QLatin1String("QRPP"), QLatin1String("LH"),
        QLatin1String("J"),   QLatin1String("FF"),   QLatin1String("YOTA")};
    for (const QLatin1String &suffix : suffixes) {
        if (part == suffix)
            return true;
    }
    return false;
}

PortableCall splitPortableCall(QStringView call)
{
    QList<QStringView> parts;
    for (const QStringView part : call.split(QLatin1Char('/'))) {
        if (!part.isEmpty())
            parts.append(part);
    }
    PortableCall split;
    while (parts.size() > 1) {
        if (isOperatingSuffix(parts.constLast())) {
            parts.removeLast();
        } else if (split.areaDigit.isNull() && isSingleDigit(parts.constLast())) {
            split.areaDigit = parts.takeLast().front();
        } else {
            break;
        }
    }
    if (parts.size() > 1 && isAtSeaOrInTheAir(parts.constLast())) {
        split.atSeaOrInTheAir = true;
        parts.removeLast();
    }
    if (parts.isEmpty())
        return split;

    qsizetype shortest = 0;
    qsizetype longest = 0;
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts.at(i).size() < parts.at(shortest).size())
            shortest = i;
        if (parts.at(i).size() > parts.at(longest).size())
            longest = i;
    }
    if (parts.size() > 1) {
        if (longest == shortest) // all equally long: the first is the location
            longest = 1;
        split.location = parts.at(shortest).toString();
    }
    split.home = parts.at(longest).toString();
    return split;
}

QString movedToCallArea(QStringView home, QChar areaDigit)
{
    QString moved = home.toString();
    for (qsizetype i = moved.size() - 1; i >= 0; --i) {
        if (isDigit(moved.at(i))) {
            moved[i] = areaDigit;
            break;
        }
    }
    return moved;
}

} // namespace zorv
