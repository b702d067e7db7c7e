// cbr2adi INPUT.cbr OUTPUT.adi: the program's ADIF export as one process, with no window.
// Reads the Cabrillo file as Load does and writes the ADIF file as the ADIF dialog does; the
// options stand for the dialog's frequency box, comment and operator fields.

#include "adif/AdifFile.h"
#include "adif/AdifRecord.h"
#include "cabrillo/CabrilloFile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("cbr2adi"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Converts a Cabrillo log into an ADIF file, as the program's ADIF export "
                       "does."));
    parser.addHelpOption();
    const QCommandLineOption frequency(
        QStringLiteral("freq"), QStringLiteral("Give each record the FREQ of its QSO line."));
    const QCommandLineOption comment(QStringLiteral("comment"),
                                     QStringLiteral("COMMENT of every record."),
                                     QStringLiteral("text"));
    const QCommandLineOption operatorCall(QStringLiteral("operator"),
                                          QStringLiteral("OPERATOR of every record."),
                                          QStringLiteral("call"));
    parser.addOptions({frequency, comment, operatorCall});
    parser.addPositionalArgument(QStringLiteral("input"), QStringLiteral("The Cabrillo file."));
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The ADIF file."));
    parser.process(app);

    QTextStream err(stderr);
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2) {
        err << "usage: cbr2adi [--freq] [--comment TEXT] [--operator CALL] INPUT.cbr OUTPUT.adi\n";
        return 2;
    }
    const QString &input = files.at(0);
    const QString &output = files.at(1);

    const zorv::LoadOutcome loaded = zorv::readCabrillo(input);
    if (!loaded.ok) {
        err << "cbr2adi: cannot read " << input << ": " << loaded.error << '\n';
        return 1;
    }

    zorv::AdifOptions options;
    options.withFrequency = parser.isSet(frequency);
    options.comment = parser.value(comment);
    options.operatorCall = parser.value(operatorCall);
    const QStringList adif = zorv::adifFileLines(loaded.lines, options);

    const zorv::AdifSaveOutcome saved = zorv::writeAdif(output, adif);
    switch (saved.kind) {
    case zorv::AdifSaveOutcome::UnencodableLine:
        err << "cbr2adi: " << output << " not written: line " << saved.line + 1
            << " holds a character Windows-1250 cannot hold\n";
        return 1;
    case zorv::AdifSaveOutcome::WriteFailed:
        err << "cbr2adi: cannot write " << output << ": " << saved.error << '\n';
        return 1;
    case zorv::AdifSaveOutcome::Saved:
        break;
    }
    return 0;
}
