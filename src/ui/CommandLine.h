#pragma once

#include <QString>

class QCoreApplication;
class QCommandLineParser;

// What the program is started with. --help and --version print what they ask for and end the
// run, with or without a display; a file named on the command line is opened as Load opens it.
// Without a display to open the window on, the run ends with one line that says so, before
// anything is written.
namespace zorv {

// The name and version that --help and --version print.
void setApplicationIdentity();

// Whether the arguments ask for --help or --version (or their short forms), which need no
// display.
bool asksForInformation(int argc, char **argv);
// Prints what --help or --version asks for and returns the exit status.
int answerInformation(int argc, char **argv);

// Why no window can open, as the one line to print; empty when a window can open. A platform
// the user chose (QT_QPA_PLATFORM, -platform) is taken as it is.
QString missingDisplay(int argc, char **argv);

// The file named on the command line, as an absolute path; empty when none is named. Ends the
// run with a message on a wrong command line (an unknown option, two files).
QString fileToOpen(const QCoreApplication &application);

} // namespace zorv
