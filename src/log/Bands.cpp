/*
 * Holds a fixed table of bands and two modes, and maps between table indexes, keys and codes. Band
 * lookups return null or -1 for anything outside the table. The "next" functions step forward in a
 * cycle. Mode mapping falls back to CW for any input that is not the phone value.
 */
#include "log/Bands.h"

#include <array>

namespace zorv {

namespace {
const std::array<Band, BandCount> &bandTable()
{
    // Built once on first use and never changed, so pointers from bandAt stay valid for the rest
    // of the run.
    static const std::array<Band, BandCount> table{{
        {QStringLiteral("160M"), QStringLiteral(" 1800 "), QStringLiteral(" 1"), {}},
        {QStringLiteral("80M"), QStringLiteral(" 3500 "), QStringLiteral(" 3"), {}},
        {QStringLiteral("40M"), QStringLiteral(" 7000 "), QStringLiteral(" 7"), {}},
        {QStringLiteral("20M"), QStringLiteral("14000 "), QStringLiteral("14"), {}},
        {QStringLiteral("15M"), QStringLiteral("21000 "), QStringLiteral("21"), {}},
        {QStringLiteral("10M"), QStringLiteral("28000 "), QStringLiteral("28"),
         QStringLiteral("29")},
    }};
    return table;
}

const QString PhoneCode = QStringLiteral("PH");
const QString CwCode = QStringLiteral("CW");
} // namespace

const Band *bandAt(int index)
{
    if (index < 0 || index >= BandCount)
        return nullptr;
    return &bandTable()[static_cast<std::size_t>(index)];
}

int bandIndexForKey(QStringView key)
{
    for (int i = 0; i < BandCount; ++i) {
        if (bandTable()[static_cast<std::size_t>(i)].key == key)
            return i;
    }
    return -1;
}

int bandIndexCoveringKey(QStringView key)
{
    const int index = bandIndexForKey(key);
    // An empty key returns before the second search, so it never matches a row whose topKey is
    // left empty.
    if (index >= 0 || key.isEmpty())
        return index;
    for (int i = 0; i < BandCount; ++i) {
        if (bandTable()[static_cast<std::size_t>(i)].topKey == key)
            return i;
    }
    return -1;
}

QStringList bandItems()
{
    QStringList items;
    for (const Band &band : bandTable())
        items << band.item;
    return items;
}

int nextBandIndex(int index)
{
    // The last index and any out-of-range one wrap to 0.
    if (index < 0 || index >= BandCount - 1)
        return 0;
    return index + 1;
}

QStringList modeItems()
{
    return {QStringLiteral("SSB"), QStringLiteral("CW")};
}

QString modeCode(int modeIndex)
{
    // Any index other than PhoneMode, out-of-range ones included, gives the CW code.
    return modeIndex == PhoneMode ? PhoneCode : CwCode;
}

int modeIndexForCode(QStringView code)
{
    return code == PhoneCode ? PhoneMode : CwMode;
}

int nextModeIndex(int modeIndex)
{
    return modeIndex == PhoneMode ? CwMode : PhoneMode;
}

} // namespace zorv
