// Any bytes as a call database: the calls it gives are calls, and check-partial over them finds
// exactly what reading every call would find, in the same order, however the trigrams fall.
#include "FuzzCheck.h"
#include "calls/ScpFile.h"
#include "calls/ScpIndex.h"
#include "log/QsoColumns.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace zorv;

namespace {

bool isHeldCall(const QString &call)
{
    bool letter = false;
    bool digit = false;
    for (const QChar c : call) {
        letter = letter || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
        digit = digit || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    }
    return letter && digit && !call.startsWith(QLatin1Char('/')) &&
           !call.endsWith(QLatin1Char('/')) && !call.contains(QLatin1String("//"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const ScpContents read = readScp(bytes);
    FUZZ_CHECK(read.isSound() == (read.firstDamagedLine == 0));
    FUZZ_CHECK(read.firstDamagedLine == 0 || read.firstSkippedLine > 0);
    FUZZ_CHECK(read.linesSkipped == 0 || read.firstSkippedLine > 0);
    for (const QString &call : read.calls)
        FUZZ_CHECK(isHeldCall(call) && call.size() <= qso::Call1.width());

    QStringList sorted = read.calls;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    const ScpIndex index(read.calls);
    FUZZ_CHECK(index.size() == sorted.size());
    for (const QString &call : std::as_const(sorted))
        FUZZ_CHECK(index.holds(call));

    // Fragments from the bytes themselves and from the calls: each as every call would answer.
    QStringList fragments;
    for (const QString &call : std::as_const(sorted)) {
        for (qsizetype at = 0; at + 3 <= call.size() && fragments.size() < 64; at += 2)
            fragments << call.mid(at, 3 + at % 3);
    }
    fragments << QString::fromLatin1(bytes.left(8)).toUpper();
    for (const QString &fragment : std::as_const(fragments)) {
        QStringList expected;
        if (fragment.size() >= 3) {
            for (const QString &call : std::as_const(sorted)) {
                if (call.contains(fragment))
                    expected << call;
            }
        }
        FUZZ_CHECK(index.containing(fragment, 1000000) == expected);
        FUZZ_CHECK(index.containing(fragment, 3) == expected.mid(0, 3));
        FUZZ_CHECK(index.holds(fragment) == sorted.contains(fragment));
    }
    return 0;
}
