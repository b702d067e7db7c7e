// gen-log N OUT.cbr: writes a Cabrillo log of N reports as the program's Save writes it.

#include "bench/LogGenerator.h"
#include "cabrillo/CabrilloFile.h"
#include "log/LineCodec.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    bool ok = false;
    const int count = args.size() == 3 ? args.at(1).toInt(&ok) : 0;
    if (!ok || count < 0) {
        err << "usage: gen-log N OUT.cbr\n";
        return 2;
    }
    const zorv::SaveOutcome saved = zorv::writeLinesAtomically(
        args.at(2), zorv::linesForSave(zorv::bench::generateLogLines(count)));
    if (saved.kind != zorv::SaveOutcome::Saved) {
        err << "gen-log: cannot write " << args.at(2) << ": " << saved.error << '\n';
        return 1;
    }
    return 0;
}
