#pragma once

#include "ui/Texts.h"

// The texts of the log check window, in Polish and English; the problems' own texts come with
// the check (logcheck/LogProblem.h), the summary's sentences from logcheck/SummaryText.h.
namespace zorv::texts {

inline constexpr Text LogCheckCaption{"Sprawdzenie logu", "Log check"};
// %1 is the number of items in the list.
inline constexpr Text ProblemsTab{"Problemy (%1)", "Problems (%1)"};
inline constexpr Text SummaryTab{"Podsumowanie", "Summary"};
inline constexpr Text CloseButton{"Zamknij", "Close"};

inline constexpr Text ProblemListName{"Problemy w logu", "Problems in the log"};
inline constexpr Text ScpNotesSwitch{"Pokaż znaki spoza bazy SCP (tylko informacja)",
                                     "Show calls not in the SCP database (information only)"};
inline constexpr Text Checking{"Sprawdzanie…", "Checking…"};
inline constexpr Text NoProblems{"Nie znaleziono problemów.", "No problems found."};
// %1 problems, %2 notes (information only).
inline constexpr Text ProblemCount{"Problemy: %1, informacje: %2.", "Problems: %1, notes: %2."};
inline constexpr Text NoCountryData{
    "Brak pliku krajów (cty.dat): kraje nie są sprawdzane ani liczone.",
    "No country file (cty.dat): countries are neither checked nor counted."};
inline constexpr Text NoScpData{"Brak bazy SCP (MASTER.SCP): znaki nie są w niej szukane.",
                                "No SCP database (MASTER.SCP): calls are not looked up in it."};

inline constexpr Text FiguresTableName{"Podsumowanie logu", "Log summary"};
inline constexpr Text FigureColumn{"Pozycja", "Item"};
inline constexpr Text ValueColumn{"Wartość", "Value"};
inline constexpr Text ReportsFigure{"Raporty", "Reports"};
inline constexpr Text DistinctCallsFigure{"Różne Znaki 1", "Distinct Call 1"};
inline constexpr Text CountriesFigure{"Kraje", "Countries"};
inline constexpr Text ContinentsFigure{"Kontynenty", "Continents"};
inline constexpr Text TimeSpanFigure{"Czas (UTC)", "Time span (UTC)"};
// In place of a figure that needs the country file.
inline constexpr Text WithoutCountryData{"brak danych", "no data"};

inline constexpr Text BandTableName{"Raporty według pasma i emisji", "Reports by band and mode"};
inline constexpr Text NoBandRow{"bez pasma", "no band"};
inline constexpr Text TotalRow{"Razem", "Total"};

inline constexpr Text CountryTableName{"Usłyszane kraje", "Countries heard"};
inline constexpr Text CountryColumn{"Kraj", "Country"};
inline constexpr Text ContinentColumn{"Kontynent", "Continent"};
inline constexpr Text ReportsColumn{"Raporty", "Reports"};

inline constexpr Text HourChartName{"Raporty w godzinach UTC", "Reports per UTC hour"};

} // namespace zorv::texts
