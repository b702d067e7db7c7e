/*
 * Puts the dated parts of a LogSummary and its continents into words. The span runs from first to
 * last with its length, the continents come with their report counts, and each hour of
 * reportsPerHour comes with its count. Dates and times use fixed formats. The span and the hour
 * texts each fall back to a sentence of their own when the summary holds no date; the continents
 * text is then just empty.
 */
#include "logcheck/SummaryText.h"

#include <QStringList>

namespace zorv {

namespace {

QString noDatedReports(bool isPolish)
{
    return isPolish ? QStringLiteral("brak datowanych raportów")
                    : QStringLiteral("no dated reports");
}

// Written out rather than left to the locale, so that it reads the same on every system.
QString dateAndTime(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString duration(qint64 minutes, bool isPolish)
{
    const QString hourUnit = isPolish ? QStringLiteral("godz.") : QStringLiteral("h");
    // Under an hour no hour unit is written: 45 minutes gives "45 min".
    if (minutes < 60)
        return QStringLiteral("%1 min").arg(minutes);
    // 1439 minutes gives 1439 / 60 = 23 and 1439 % 60 = 59, so "23 h 59 min", or "23 godz. 59 min"
    // in Polish.
    return QStringLiteral("%1 %2 %3 min").arg(minutes / 60).arg(hourUnit).arg(minutes % 60);
}

} // namespace

QString timeSpanText(const LogSummary &summary, bool isPolish)
{
    if (!summary.first.isValid() || !summary.last.isValid())
        return noDatedReports(isPolish);
    // Whole minutes only: a span of 119 seconds counts as 1 minute.
    const qint64 minutes = summary.first.secsTo(summary.last) / 60;
    return QStringLiteral("%1 – %2 UTC (%3)")
        .arg(dateAndTime(summary.first), dateAndTime(summary.last), duration(minutes, isPolish));
}

QString continentsText(const LogSummary &summary)
{
    QStringList parts;
    for (const LogSummary::Continent &continent : summary.continents)
        parts << QStringLiteral("%1 %2").arg(continent.name).arg(continent.reports);
    return parts.join(QStringLiteral(", "));
}

QString reportsPerHourText(const LogSummary &summary, bool isPolish)
{
    if (!summary.firstHour.isValid() || summary.reportsPerHour.isEmpty())
        return isPolish ? QStringLiteral("Brak datowanych raportów.")
                        : QStringLiteral("No dated reports.");
    QStringList hours;
    hours.reserve(summary.reportsPerHour.size());
    // lastDate starts as a null date, so the first hour never matches it and always carries its
    // date.
    QDate lastDate;
    for (qsizetype i = 0; i < summary.reportsPerHour.size(); ++i) {
        // Entry i is the i-th whole hour after firstHour. After 23:00 on one day, the next hour
        // shows the new date, as "2024-03-17 00:00".
        const QDateTime hour = summary.firstHour.addSecs(i * 3600);
        const QString time = hour.toString(QStringLiteral("HH:mm"));
        const QString when =
            hour.date() == lastDate
                ? time
                : hour.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') + time;
        lastDate = hour.date();
        hours << QStringLiteral("%1: %2").arg(when).arg(summary.reportsPerHour.at(i));
    }
    const QString lead = isPolish ? QStringLiteral("Raporty w kolejnych godzinach UTC: ")
                                  : QStringLiteral("Reports in each UTC hour: ");
    return lead + hours.join(QStringLiteral("; ")) + QLatin1Char('.');
}

} // namespace zorv
