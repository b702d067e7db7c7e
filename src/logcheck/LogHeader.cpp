#include "logcheck/LogHeader.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace zorv {

namespace {
// The tags of the Cabrillo header, of versions 2 and 3 alike: the program writes some of them, a
// log loaded from a file may hold any. Sorted, for the binary search.
constexpr std::array<std::u16string_view, 35> KnownTags{
    u"ADDRESS",
    u"ADDRESS-CITY",
    u"ADDRESS-COUNTRY",
    u"ADDRESS-POSTALCODE",
    u"ADDRESS-STATE-PROVINCE",
    u"ARRL-SECTION",
    u"CALLSIGN",
    u"CATEGORY",
    u"CATEGORY-ASSISTED",
    u"CATEGORY-BAND",
    u"CATEGORY-MODE",
    u"CATEGORY-OPERATOR",
    u"CATEGORY-OVERLAY",
    u"CATEGORY-POWER",
    u"CATEGORY-STATION",
    u"CATEGORY-TIME",
    u"CATEGORY-TRANSMITTER",
    u"CERTIFICATE",
    u"CLAIMED-SCORE",
    u"CLUB",
    u"CONTEST",
    u"CREATED-BY",
    u"DEBUG",
    u"E-MAIL",
    u"EMAIL",
    u"END-OF-LOG",
    u"GRID-LOCATOR",
    u"IOTA-ISLAND-NAME",
    u"LOCATION",
    u"NAME",
    u"OFFTIME",
    u"OPERATORS",
    u"SOAPBOX",
    u"START-OF-LOG",
    u"X-QSO",
};

constexpr bool isSorted()
{
    for (std::size_t i = 1; i < KnownTags.size(); ++i) {
        if (!(KnownTags[i - 1] < KnownTags[i]))
            return false;
    }
    return true;
}
static_assert(isSorted(), "the tags must stay sorted for the binary search");

std::u16string_view viewOf(QStringView text)
{
    return {text.utf16(), static_cast<std::size_t>(text.size())};
}

// The tag before the first colon, or an empty view when the line has no colon.
QStringView tagOf(QStringView line)
{
    const qsizetype colon = line.indexOf(QLatin1Char(':'));
    return colon < 0 ? QStringView() : line.left(colon);
}

QString valueAfterTag(QStringView line, QStringView tag)
{
    return line.mid(tag.size() + 1).trimmed().toString();
}

void takeFirst(HeaderField &field, int row, QStringView line, QStringView tag)
{
    if (field.row >= 0)
        return;
    field.row = row;
    field.value = valueAfterTag(line, tag);
}
} // namespace

bool isHeaderLine(QStringView line)
{
    const QStringView tag = tagOf(line);
    if (tag.isEmpty())
        return false;
    if (tag.startsWith(QLatin1String("X-")) && tag.size() > 2)
        return true;
    return std::binary_search(KnownTags.begin(), KnownTags.end(), viewOf(tag));
}

void readHeaderLine(LogHeader &header, int row, QStringView line)
{
    const QStringView tag = tagOf(line);
    // The closing line alone is no header: a log of reports that a save closed has none.
    if (tag == QLatin1String("END-OF-LOG"))
        return;
    header.seen = true;
    if (tag == QLatin1String("CALLSIGN"))
        takeFirst(header.callsign, row, line, tag);
    else if (tag == QLatin1String("NAME"))
        takeFirst(header.name, row, line, tag);
    else if (tag == QLatin1String("ADDRESS"))
        takeFirst(header.street, row, line, tag);
}

QList<LogProblem> headerProblems(const LogHeader &header)
{
    if (!header.seen)
        return {LogProblem{LogProblemKind::NoHeader, -1, -1, {}}};
    QList<LogProblem> problems;
    const auto lacking = [&problems](const HeaderField &field, LogProblemKind kind) {
        if (field.value.isEmpty())
            problems.append(LogProblem{kind, field.row, -1, {}});
    };
    lacking(header.callsign, LogProblemKind::NoCallsign);
    lacking(header.name, LogProblemKind::NoName);
    lacking(header.street, LogProblemKind::NoStreet);
    return problems;
}

} // namespace zorv
