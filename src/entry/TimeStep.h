#pragma once

#include <QString>

// One minute later or earlier. The minute lives in the spinner (the minute counter); the hour
// is read from the time field at every step, and the day from the date field only when the
// hour carries past midnight. Pure: the window reads the fields and the spinner, calls
// stepTime, and writes back what it returns.
namespace zorv {

enum class StepDirection { Forward, Backward };

// Key: the step moves the counter itself. Spinner: the spinner has already moved it.
enum class StepSource { Key, Spinner };

// Which conversion failed. The window shows the conversion error box with failedText.
enum class StepFailure { None, Hour, Day };

struct StepInput {
    QString date;
    QString time;
    int counter; // the spinner position as it stands when the step starts
};

struct StepResult {
    StepFailure failure = StepFailure::None;
    QString failedText; // the text that failed to convert
    int counter;        // the spinner position to set: within the spinner's range, also on failure
    QString time;       // the new time text; the input time on failure
    QString date;       // the new date text; the input date unless the hour carried past midnight
};

constexpr int MinuteCounterMin = -1, MinuteCounterMax = 60;

// The spinner holds any position it is given at the nearer end of -1..60.
int holdCounter(int position);

// Failures, as the two sources meet them:
// - hour not a number: the key step changes nothing (the hour is read before the counter
//   moves); the spinner step leaves the counter where the spinner put it;
// - day not a number (only on a carry past midnight): the counter is already wrapped to 0
//   (forward) or 59 (backward); both texts stay.
StepResult stepTime(const StepInput &in, StepDirection direction, StepSource source);

} // namespace zorv
