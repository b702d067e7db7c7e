#include "logcheck/LogProblem.h"

namespace zorv {

namespace {

// Both languages are kept side by side for one kind; the pointers are string literals, and
// problemText reads them as UTF-8 because the Polish texts hold non-ASCII letters.
struct TextPair {
    const char *polish;
    const char *english;
};

// %1 is the 1-based line, %2 the other line or the call.
TextPair textsOf(LogProblemKind kind)
{
    switch (kind) {
    case LogProblemKind::NoHeader:
        return {"nagłówek: brak nagłówka w logu", "header: no header in the log"};
    case LogProblemKind::NoCallsign:
        return {"nagłówek: brak znaku (CALLSIGN)", "header: no call (CALLSIGN)"};
    case LogProblemKind::NoName:
        return {"nagłówek: brak imienia i nazwiska (NAME)", "header: no name (NAME)"};
    case LogProblemKind::NoStreet:
        return {"nagłówek: brak ulicy (pierwsza linia ADDRESS)",
                "header: no street (the first ADDRESS line)"};
    case LogProblemKind::Dupe:
        return {"linia %1: duplikat linii %2 (ten sam Znak 1, pasmo i emisja)",
                "line %1: dupe of line %2 (same Call 1, band and mode)"};
    case LogProblemKind::SameCalls:
        return {"linia %1: Znak 1 i Znak 2 są takie same",
                "line %1: Call 1 and Call 2 are the same"};
    case LogProblemKind::OwnCall:
        return {"linia %1: własny znak w raporcie", "line %1: your own call in a report"};
    case LogProblemKind::InvalidCall:
        return {"linia %1: nieprawidłowy znak %2", "line %1: not a valid call: %2"};
    case LogProblemKind::NoCountry:
        return {"linia %1: nieznany kraj znaku %2", "line %1: no country for call %2"};
    case LogProblemKind::Earlier:
        return {"linia %1: czas wcześniejszy niż w linii %2", "line %1: earlier than line %2"};
    case LogProblemKind::FarDate:
        return {"linia %1: data daleko od pozostałych (ponad 2 dni)",
                "line %1: date far from the rest (more than 2 days)"};
    case LogProblemKind::NotOurs:
        return {"linia %1: linia spoza programu, nie sprawdzona",
                "line %1: a line the program did not write; not checked"};
    case LogProblemKind::NotInScp:
        return {"linia %1: znaku %2 nie ma w bazie SCP", "line %1: %2 is not in the SCP database"};
    }
    // Reached only for a value outside the enum; the empty pattern holds no marker, so problemText
    // returns it as an empty text.
    return {"", ""};
}

} // namespace

QString problemText(const LogProblem &problem, bool isPolish)
{
    const TextPair pair = textsOf(problem.kind);
    const QString pattern = QString::fromUtf8(isPolish ? pair.polish : pair.english);
    // A header problem with row -1 gives "0" here, but the header patterns hold no %1, so it is
    // never shown.
    const QString line = QString::number(problem.row + 1);
    QString second;
    // otherRow wins over call: a Dupe may carry both, and its %2 must be the first line.
    if (problem.otherRow >= 0)
        second = QString::number(problem.otherRow + 1);
    else if (!problem.call.isEmpty())
        second = problem.call;
    else // a call left empty: the text still says which
        second = isPolish ? QStringLiteral("(pusty)") : QStringLiteral("(empty)");
    // One pass over the pattern: a call holding "%1" stays as it is.
    if (!pattern.contains(QLatin1String("%2")))
        return pattern.contains(QLatin1String("%1")) ? pattern.arg(line) : pattern;
    // Only patterns holding %2 get here, and each of them also holds %1. The header texts, which
    // hold neither marker, were returned unchanged above, because QString::arg on a pattern with
    // no marker would only warn.
    return pattern.arg(line, second);
}

} // namespace zorv
