/*
 * Handles the program's start-up arguments. asksForInformation scans the raw arguments before any
 * application object exists, so answerInformation can answer --help or --version with a core
 * application and no display. missingDisplay looks for a display only on X11 or Wayland desktops.
 * fileToOpen, run once the real application exists, accepts at most one file. describe gives both
 * parsers the same options, so the printed help matches what is accepted.
 */
#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zorv {

namespace {

const char *const ProgramName = "ZORVContest_SWL";

// Both parsers are built here, so the options described in --help are exactly those fileToOpen
// accepts.
void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "The contest log of a short-wave listener in the ZORV Contest, in the Cabrillo format."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A Cabrillo log (.cbr) to open, as Load opens it."),
                                 QStringLiteral("[file]"));
}

bool isOneOf(const char *argument, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (std::strcmp(argument, name) == 0)
            return true;
    }
    return false;
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
// Only an X11 or Wayland desktop can lack a display to show the window on.
bool hasValue(const char *variable)
{
    const char *value = std::getenv(variable);
    return value && *value;
}
#endif

} // namespace

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(ProgramName));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZORV_VERSION));
}

// argv[0] is the program itself and is skipped. For example, with "prog log.cbr --version" the
// loop returns true at argv[2].
bool asksForInformation(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (isOneOf(argv[i], {"-h", "--help", "-?", "--help-all", "-v", "--version"}))
            return true;
    }
    return false;
}

int answerInformation(int argc, char **argv)
{
    // A core application alone: it needs no display. process() prints and ends the run.
    QCoreApplication application(argc, argv);
    // Identity is set before process(), because --version prints the version set here.
    setApplicationIdentity();
    QCommandLineParser parser;
    describe(parser);
    parser.process(application);
    return EXIT_SUCCESS;
}

QString missingDisplay(int argc, char **argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Any one variable set to a non-empty value allows a window. A variable set but empty counts
    // as unset.
    if (hasValue("QT_QPA_PLATFORM") || hasValue("DISPLAY") || hasValue("WAYLAND_DISPLAY"))
        return QString();
    for (int i = 1; i < argc; ++i) {
        // Only the flag itself is matched; the platform named after it is not checked.
        if (isOneOf(argv[i], {"-platform", "--platform"}))
            return QString();
    }
    return QStringLiteral("%1: no display to open the window on (neither DISPLAY nor "
                          "WAYLAND_DISPLAY is set)")
        .arg(QString::fromLatin1(ProgramName));
#else
    Q_UNUSED(argc)
    Q_UNUSED(argv)
    return QString();
#endif
}

QString fileToOpen(const QCoreApplication &application)
{
    QCommandLineParser parser;
    describe(parser);
    parser.process(application);
    const QStringList files = parser.positionalArguments();
    // For example, two file names print the message and the help text to stderr, and the run ends
    // with a failure status before any window opens.
    if (files.size() > 1) {
        std::fprintf(stderr, "%s: one file at most can be opened\n%s", ProgramName,
                     qPrintable(parser.helpText()));
        std::exit(EXIT_FAILURE);
    }
    // A relative name is made absolute against the current working directory.
    return files.isEmpty() ? QString() : QFileInfo(files.constFirst()).absoluteFilePath();
}

} // namespace zorv
