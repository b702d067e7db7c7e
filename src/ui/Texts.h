#pragma once

#include "cabrillo/HeaderBlock.h"

#include <QString>

// Every text the windows show, in Polish and English. The language flag picks one at the
// moment a text is shown; nothing keeps a copy of the choice.
namespace zorv {

struct Text {
    const char *polish;
    const char *english;
    QString in(bool isPolish) const { return QString::fromUtf8(isPolish ? polish : english); }
};

namespace texts {

// Captions that read the same in both languages.
inline const char *const MainCaption = "ZORV Contest  for SWL";
inline const char *const ApplicationTitle = "ZORV Contest";
inline const char *const InformationCaption = "Informacja";

// Main window, set by its language routine.
inline constexpr Text Call1Caption{"Znak 1", "Call 1"};
inline constexpr Text Call2Caption{"Znak 2", "Call 2"};
inline constexpr Text UsedCallLabel{"Używany znak", "Used call"};
inline constexpr Text BandLabel{"Pasmo", "Band"};
inline constexpr Text ModeLabel{"Emisja", "Mode"};
inline constexpr Text DateLabel{"Data (rrrr-mm-dd)", "Date (yyyy-mm-dd)"};
inline constexpr Text TimeLabel{"Czas UTC (gg:mm)", "Time UTC (hh:mm)"};
inline constexpr Text CallLabel{"Znak", "Call"};
inline constexpr Text NumberLabel{"Numer odebr.", "Number Rcvd"};
inline constexpr Text ReportLabel{"Raport odebr.", "Report Rcvd"};
inline constexpr Text LogLabel{"Plik wyjściowy:", "Output file:"};
inline constexpr Text HeaderButton{"Nagłówek pliku Cabrillo", "Header of Cabrillo file"};
inline constexpr Text SaveButton{"Zapisz plik Cabrillo", "Save Cabrillo file"};
inline constexpr Text AddButton{"Dodaj do pliku", "Add to file"};
inline constexpr Text ExitButton{"Koniec", "Exit"};
inline constexpr Text LoadButton{"Ładuj plik Cabrillo", "Load Cabrillo file"};
inline constexpr Text LoadButtonHint{"Ładuj plik w celu dodania łączności",
                                     "Load file to add QSOs"};
inline constexpr Text AdifButton{"Eksport ADIF", "ADIF export"};
// The Add button while a report taken back from the list is being corrected.
inline constexpr Text ReplaceButton{"Popraw", "Replace"};
// Under the Call 2 group: %1 is the 1-based row of the first line with the same Call 1 on the
// same band and mode.
inline constexpr Text Dupe{"DUPLIKAT: już w logu, linia %1", "DUPE: already in the log, line %1"};
// What a screen reader calls the two arrows beside the time, which show no text.
inline constexpr Text MinuteEarlier{"Minuta wcześniej", "One minute earlier"};
inline constexpr Text MinuteLater{"Minuta później", "One minute later"};

// The panel of the call data, right of the designed window.
inline constexpr Text CallDataCaption{"Dane o znakach", "Call data"};
// The country line of a call as typed: name, continent, CQ zone.
inline const char *const CountryLine = "%1 · %2 · CQ %3";
inline constexpr Text NoCountry{"kraj nieznany", "no country"};
inline constexpr Text PartialCaption{"Podobne znaki (log, SCP):", "Partial matches (log, SCP):"};
inline constexpr Text PartialListName{"Podobne znaki", "Partial matches"};
inline constexpr Text InTheLog{"w logu", "in the log"};
inline constexpr Text ExactMatch{"dokładnie ten znak", "this very call"};
// %1 is the call typed.
inline constexpr Text NotInScp{"%1: poza bazą SCP", "%1: not in the SCP database"};
inline constexpr Text ReadingCallData{"Wczytywanie danych o znakach…", "Reading the call data…"};
// %1 the file (cty.dat or MASTER.SCP), %2 the folder a user's newer copy goes into.
inline constexpr Text CallFileMissing{
    "Brak pliku %1: zainstaluj pakiet hamradio-files albo umieść nowszy plik w folderze %2.",
    "%1 is missing: install the package hamradio-files or put a newer copy into %2."};
// %1 the file, %2 the line where the damage begins.
inline constexpr Text CallFileDamaged{"Plik %1 jest uszkodzony od linii %2; wczytano to, co "
                                      "poprawne.",
                                      "%1 is damaged from line %2 on; what is sound was read."};
inline constexpr Text CheckLogButton{"Sprawdź log", "Check log"};

// Header dialog, set by its language routine.
inline constexpr Text HeaderCaption{"Nagłówek Cabrillo", "Cabrillo Header"};
inline constexpr Text HeaderUsedCallLabel{"Używany znak", "Used call"};
inline constexpr Text HeaderNameLabel{"Imię i nazwisko", "Name and Surname"};
inline constexpr Text HeaderAddressLabel{"Adres", "Address"};
inline constexpr Text HeaderClaimedScoreLabel{"Liczba punktów", "Claimed Score"};
inline constexpr Text HeaderOperatorsLabel{"Znaki wszystkich operatorów (oddzielone spacjami)",
                                           "Calls of all operators (separated by SPACE)"};
inline constexpr Text HeaderSoapboxLabel{"Komentarz", "Soapbox comments"};
inline constexpr Text HeaderStreetLabel{"Ulica", "Street"};
inline constexpr Text HeaderCityLabel{"Miasto", "City"};
inline constexpr Text HeaderCountryLabel{"Kraj", "Country"};
inline constexpr Text HeaderCategoryCaption{"Kategoria", "Category"};
inline constexpr Text HeaderCancelButton{"Anuluj", "Cancel"};

// ADIF dialog, set by its language routine.
inline constexpr Text AdifCaption{"Zapis pliku ADIF", "ADIF file"};
inline constexpr Text AdifCommentLabel{"Komentarz dla wszystkich rekordów:",
                                       "Comment for all records:"};
inline constexpr Text AdifOperatorLabel{"Operator", "Operator"};
inline constexpr Text AdifFrequencyCheck{"Dodaj pole częstotliwości", "Add FREQ to all records"};
inline constexpr Text AdifSaveButton{"Zapisz", "Save"};
inline constexpr Text AdifBackButton{"Powrót", "Exit"};

// Message boxes.
inline constexpr Text ErrorCaption{"Błąd", "Error"};
inline constexpr Text AttentionCaption{"Uwaga", "Attention"};
inline constexpr Text HelpCaption{"Pomoc", "Help"};
inline constexpr Text HeaderRefusalCaption{"Nagłówek Cabrillo", "Cabrillo header"};

inline constexpr Text NoHeader{"Należy najpierw uzupełnic nagłówek pliku Cabrillo!",
                               "Please set the Header of Cabrillo file first!"};
inline constexpr Text NoCall{"Brak znaku stacji!", "No Call set!"};
inline constexpr Text DateFormat{"Błędny format daty!", "Incorrect date format!"};
inline constexpr Text DateData{"Niewłaściwe dane w polu daty!", "Incorrect data in Date field!"};
inline constexpr Text TimeFormat{"Błędny format czasu!", "Incorrect time format!"};
inline constexpr Text TimeData{"Niewłaściwe dane w polu czasu!", "Incorrect data in Time field!"};

inline constexpr Text MissingUsedCall{
    "Proszę wprowadzić znak używany podczas zawodów!\n"
    "Wszystkie niebieskie pola muszą być wypełnione!",
    "Please insert used call!\nAll blue fields must be completed!"};
inline constexpr Text MissingName{
    "Proszę wprowadzić imię i nazwisko!\nWszystkie niebieskie pola muszą być wypełnione!",
    "Please insert your full name!\nAll blue fields must be completed!"};
inline constexpr Text MissingStreet{
    "Proszę wprowadzić adres!\nWszystkie niebieskie pola muszą być wypełnione!",
    "Please insert your address!\nAll blue fields must be completed!"};
// The message for the first required header field left empty; nullptr when none is.
inline const Text *missingHeaderFieldText(MissingHeaderField missing)
{
    switch (missing) {
    case MissingHeaderField::UsedCall:
        return &MissingUsedCall;
    case MissingHeaderField::Name:
        return &MissingName;
    case MissingHeaderField::Street:
        return &MissingStreet;
    case MissingHeaderField::None:
        break;
    }
    return nullptr;
}

inline constexpr Text HeaderRefusal{"Niestety nie można zmienić teraz nagłówka pliku Cabrillo!\n"
                                    "W celu wprowadzenia zmian w wyjściowym pliku Cabrillo\n"
                                    "należy użyć zewnętrznego edytora (np. Notatnika)\n"
                                    "po zakończeniu działania programu.",
                                    "Sorry, but you cannot change Cabrillo file header now!\n"
                                    "Please use external editor like Notepad after end of program\n"
                                    "to make changes in Cabrillo output file."};

inline constexpr Text CabrilloSaved{"Plik Cabrillo został zapisany!", "Cabrillo file is saved!"};
inline constexpr Text ExitQuestion{"Plik Cabrillo nie został zapisany!\nZapisać?",
                                   "Cabrillo file is not saved now!\nSave it?"};
inline constexpr Text CloseQuestion{"Plik Cabrillo nie jest jeszcze zapisany!\nZapisać?",
                                    "Cabrillo file is not saved now!\nSave it?"};
inline constexpr Text AdifSaved{"Plik ADIF został zapisany!", "ADIF file is saved!"};

// Correcting and deleting a report where it stands. %1 is the line.
inline constexpr Text DeleteQuestion{"Usunąć ten raport?\n\n%1", "Delete this report?\n\n%1"};
inline constexpr Text CannotCorrect{"Tej linii nie można poprawić w programie.",
                                    "This line cannot be corrected in the program."};

// The recovery journal. The question names the journal's call (%1), its number of lines (%2)
// and the local time of its last change (%3, yyyy-mm-dd hh:mm), so that two journals can be told
// apart.
inline constexpr Text RecoveryQuestion{
    "Znaleziono raporty niezapisane przy poprzednim uruchomieniu programu (znak: %1, liczba "
    "linii: %2, ostatnia zmiana: %3).\nPrzywrócić je?",
    "Reports not saved in the previous run were found (call: %1, lines: %2, last change: %3).\n"
    "Restore them?"};
// The same, for a journal whose later part cannot be read.
inline constexpr Text DamagedRecoveryQuestion{
    "Znaleziono raporty niezapisane przy poprzednim uruchomieniu programu (znak: %1, liczba "
    "linii: %2, ostatnia zmiana: %3).\nDziennik jest uszkodzony: za tymi liniami stoją dane, "
    "których nie można odczytać; plik dziennika zostanie zachowany jako „.damaged”.\n"
    "Przywrócić je?",
    "Reports not saved in the previous run were found (call: %1, lines: %2, last change: %3).\n"
    "The journal is damaged: data that cannot be read follows these lines; the journal file "
    "will be kept as \".damaged\".\nRestore them?"};
inline constexpr Text SetAside{"Niezapisane raporty zachowano w pliku Cabrillo:\n%1",
                               "The unsaved reports were kept in the Cabrillo file:\n%1"};
// %1 the file the reports were to be kept in, %2 the system's reason.
inline constexpr Text SetAsideFailed{
    "Nie można zapisać niezapisanych raportów w pliku „%1”:\n%2\n"
    "Dziennik zostaje; program zapyta o niego przy następnym uruchomieniu.",
    "The unsaved reports cannot be written to the file '%1':\n%2\n"
    "The journal is kept; the program will ask about it at the next start."};
// %1 the damaged file, %2 the system's reason.
inline constexpr Text DamagedJournalNotSetAside{
    "Uszkodzonego pliku dziennika nie można odłożyć:\n%1\n%2",
    "A damaged journal file could not be set aside:\n%1\n%2"};
inline constexpr Text DamagedJournal{"Uszkodzony plik dziennika odłożono jako:\n%1",
                                     "A damaged journal file was set aside as:\n%1"};
inline constexpr Text JournalFailed{
    "Nie można zapisać dziennika niezapisanych raportów:\n%1\n"
    "Po awarii programu niezapisane raporty nie zostaną odtworzone. Zapisuj plik Cabrillo często.",
    "The journal of unsaved reports cannot be written:\n%1\n"
    "After a crash unsaved reports will not come back. Save the Cabrillo file often."};
inline constexpr Text JournalWorksAgain{"Zapis kopii bezpieczeństwa działa ponownie.",
                                        "The recovery copy is being written again."};
inline constexpr Text JournalNotRemoved{"Dziennika niezapisanych raportów nie można usunąć:\n%1\n"
                                        "Przy następnym uruchomieniu program może o niego zapytać.",
                                        "The journal of unsaved reports cannot be removed:\n%1\n"
                                        "The program may ask about it at the next start."};
inline constexpr Text NoJournalFolder{
    "Nie ma folderu domowego, w którym można by trzymać dziennik niezapisanych raportów.\n"
    "Po awarii programu niezapisane raporty nie zostaną odtworzone. Zapisuj plik Cabrillo często.",
    "There is no home folder to keep the journal of unsaved reports in.\n"
    "After a crash unsaved reports will not come back. Save the Cabrillo file often."};

inline constexpr Text CabrilloSaveFilter{"Pliki Cabrillo|*.cbr|Wszystkie pliki|*.*",
                                         "Cabrillo files|*.cbr|All files|*.*"};
inline const char *const CabrilloOpenFilter = "Cabrillo files|*.cbr|All files|*.*";
inline constexpr Text AdifSaveFilter{"Pliki ADIF|*.adi|Wszystkie pliki|*.*",
                                     "ADIF files|*.adi|All files|*.*"};

// The error boxes that stand where a conversion or a file operation fails. %1 is the text
// or the file name, %2 the reason the system gave.
inline constexpr Text NotANumber{"„%1” nie jest poprawną liczbą całkowitą.",
                                 "'%1' is not a valid integer value."};
inline constexpr Text CannotWrite{"Nie można zapisać pliku „%1”:\n%2\nPlik nie został zmieniony.",
                                  "Cannot write file '%1':\n%2\nThe file was not changed."};
inline constexpr Text CannotRead{"Nie można odczytać pliku „%1”:\n%2",
                                 "Cannot read file '%1':\n%2"};
// A number as the language writes it: groups of three digits apart by a non-breaking space in
// Polish, by a comma in English. Written out rather than left to the locale, whose rules for
// short numbers differ between Qt versions.
inline QString groupedNumber(qlonglong number, bool isPolish)
{
    QString digits = QString::number(number);
    const QChar separator = isPolish ? QChar(0x00a0) : QLatin1Char(',');
    const int sign = number < 0 ? 1 : 0;
    for (qsizetype at = digits.size() - 3; at > sign; at -= 3)
        digits.insert(at, separator);
    return digits;
}

// %2 is the most lines a log may hold.
inline constexpr Text TooLargeToLoad{
    "Plik „%1” zawiera więcej, niż może pomieścić log (najwyżej %2 linii).",
    "File '%1' holds more than a log can (at most %2 lines)."};
inline constexpr Text UnencodableLine{
    "Wiersz %1 zawiera znak, którego nie można zapisać w pliku (kodowanie Windows-1250).\n"
    "Plik „%2” nie został zapisany.",
    "Line %1 holds a character that cannot be written to the file (Windows-1250 encoding).\n"
    "File '%2' was not saved."};
inline constexpr Text UnexpectedError{"Nieoczekiwany błąd: %1", "Unexpected error: %1"};

inline constexpr Text Help{
    "Program służący do wprowadzenia nasłuchów przeprowadzonych w czasie ZORVC.\n"
    "Klawisze skrótów (przy kursorze w jednym z pól: Znak1, Znak2, Numer odebrany):\n"
    "1. PgUp/PgDn - zmiana czasu nasłuchu\n"
    "2. Alt+B  - zmiana pasma (band)\n"
    "3. Alt+M  - zmiana emisji\n"
    "4. ENTER przemieszcza kursor z pola do pola i loguje nasłuch\n"
    "Program nie nadaje się do wprowadzania nasłuchów 'on-line' - w przypadku zaniku zasilania \n"
    "wszystkie nie zapisane dane zostana utracone.!\n"
    "\n"
    "Po skończeniu wprowadzania danych wygenerowany plik Cabrillo należy przesłać \n"
    "do organizatora zawodów.\n"
    "\n"
    "Wersja 1.00",
    "Program is designed to write received QSOs after ZORVContest.\n"
    "Shortkeys (if cursor is in one of the fields: Call 1, Call 2, Number Rcvd ):\n"
    "1. PgUp/PgDn - time changes\n"
    "2. Alt+B  - band changes\n"
    "3. Alt+M  - mode changes\n"
    "4. ENTER - moves cursor between fields and logs QSO\n"
    "\n"
    "Program generates Cabrillo file, that must be mailed to official e-mail adres of "
    "ZORVContest.\n"
    "\n"
    "Version 1.00"};

} // namespace texts
} // namespace zorv
