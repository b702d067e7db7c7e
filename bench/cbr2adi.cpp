// cbr2adi INPUT.cbr OUTPUT.adi: the program's ADIF export as one process, with no window.
// Gives the bytes that Load followed by the ADIF dialog gives (readCabrillo, adifFileLines,
// writeAdif), but streams: the input is read a block at a time and each QSO line's record is
// written as it is made, so memory stays at a few blocks whatever the size of the log. The
// options stand for the dialog's frequency box, comment and operator fields.

#include "adif/AdifRecord.h"
#include "log/LineCodec.h"
#include "log/QsoColumns.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <cstring>
#include <optional>

namespace {

constexpr qsizetype DefaultBlockSize = 256 * 1024;

// Reads file from offset on and calls take with each block of complete lines and the offset
// where the block starts (the last block may end without a line end). A line longer than a
// block makes the block grow to hold it. False with error set when the file cannot be read,
// false with error empty when take refused.
template <typename Take>
bool forEachBlock(QFile &file, qint64 offset, qsizetype blockSize, QString &error, Take take)
{
    if (!file.seek(offset)) {
        error = file.errorString();
        return false;
    }
    QByteArray buffer(blockSize, Qt::Uninitialized);
    qsizetype held = 0;
    for (;;) {
        if (held == buffer.size())
            buffer.resize(buffer.size() * 2);
        const qint64 got = file.read(buffer.data() + held, buffer.size() - held);
        if (got < 0) {
            error = file.errorString();
            return false;
        }
        held += got;
        const bool atEnd = got == 0;
        const QByteArrayView bytes(buffer.constData(), held);
        const qsizetype complete = zorv::completeLinesLength(bytes, atEnd);
        if (complete > 0 && !take(bytes.first(complete), offset))
            return false;
        std::memmove(buffer.data(), buffer.constData() + complete, held - complete);
        held -= complete;
        offset += complete;
        if (atEnd)
            return true;
    }
}

// Whether the lines of fileName from offset to its end are all UTF-8.
std::optional<bool> isUtf8From(const QString &fileName, qint64 offset, qsizetype blockSize,
                               QString &error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
        return std::nullopt;
    }
    bool utf8 = true;
    forEachBlock(file, offset, blockSize, error, [&utf8](QByteArrayView block, qint64) {
        utf8 = zorv::isUtf8Text(block);
        return utf8;
    });
    if (!error.isEmpty())
        return std::nullopt;
    return utf8;
}

struct Outcome {
    enum Kind { Done, ReadFailed, UnencodableLine, WriteFailed } kind = Done;
    qsizetype line = -1; // 0-based line of the ADIF file, for UnencodableLine
    QString error;
};

Outcome convert(const QString &input, const QString &output, const zorv::AdifOptions &options,
                qsizetype blockSize)
{
    QFile in(input);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {Outcome::ReadFailed, -1, in.errorString()};

    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly))
        return {Outcome::WriteFailed, -1, out.errorString()};
    const auto fail = [&out](Outcome outcome) {
        out.cancelWriting();
        return outcome;
    };

    zorv::LineEncoder encoder;
    QByteArray piece;
    piece.reserve(blockSize + 4096);
    qsizetype fileLine = 0;
    for (const QString &line : zorv::adifHeaderLines()) {
        encoder.append(piece, line);
        ++fileLine;
    }

    // The encoding is the whole file's: one line that is not UTF-8, wherever it is, makes every
    // line Windows-1250. ASCII lines read alike in both, so it is settled at the first block that
    // is not ASCII, by a look through the rest of the file; a log of ASCII alone is read once.
    bool settled = false;
    zorv::LineDecoder utf8Decoder(zorv::TextEncoding::Utf8); // also the ASCII lines before that
    std::optional<zorv::LineDecoder> codePageDecoder;
    QString error;
    QStringList lines;
    bool refused = false;
    bool written = true;
    const bool read =
        forEachBlock(in, 0, blockSize, error, [&](QByteArrayView block, qint64 offset) {
            if (!settled && !zorv::isAsciiText(block)) {
                std::optional<bool> utf8 = zorv::isUtf8Text(block);
                if (*utf8)
                    utf8 = isUtf8From(input, offset + block.size(), blockSize, error);
                if (!utf8)
                    return false;
                settled = true;
                if (!*utf8)
                    codePageDecoder.emplace(zorv::TextEncoding::Windows1250);
            }
            lines.clear();
            (codePageDecoder ? *codePageDecoder : utf8Decoder).decode(block, lines);
            for (const QString &line : std::as_const(lines)) {
                if (!zorv::isQsoLine(line))
                    continue;
                if (!encoder.append(piece, zorv::adifRecord(line, options))) {
                    refused = true;
                    return false;
                }
                ++fileLine;
            }
            if (piece.size() >= blockSize) {
                written = out.write(piece) == piece.size();
                piece.resize(0);
            }
            return written;
        });
    if (refused)
        return fail({Outcome::UnencodableLine, fileLine, {}});
    if (!read && !error.isEmpty())
        return fail({Outcome::ReadFailed, -1, error});

    // commit() does not report a failure of its own last flush, and would put a short file in
    // place of the old one: flush first and give up while the old file is still there.
    if (!written || out.write(piece) != piece.size() || !out.flush())
        return fail({Outcome::WriteFailed, -1, out.errorString()});
    if (!out.commit())
        return {Outcome::WriteFailed, -1, out.errorString()};
    return {};
}

} // namespace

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
    const QCommandLineOption blockSize(
        QStringLiteral("block-size"),
        QStringLiteral("Bytes read at a time (default 256 KiB); small sizes are for the tests."),
        QStringLiteral("bytes"));
    parser.addOptions({frequency, comment, operatorCall, blockSize});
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

    zorv::AdifOptions options;
    options.withFrequency = parser.isSet(frequency);
    options.comment = parser.value(comment);
    options.operatorCall = parser.value(operatorCall);
    qsizetype size = DefaultBlockSize;
    if (parser.isSet(blockSize)) {
        bool number = false;
        size = parser.value(blockSize).toLongLong(&number);
        if (!number || size < 1) {
            err << "cbr2adi: --block-size takes a number of bytes, 1 or more\n";
            return 2;
        }
    }

    const Outcome outcome = convert(input, output, options, size);
    switch (outcome.kind) {
    case Outcome::ReadFailed:
        err << "cbr2adi: cannot read " << input << ": " << outcome.error << '\n';
        return 1;
    case Outcome::UnencodableLine:
        err << "cbr2adi: " << output << " not written: line " << outcome.line + 1
            << " holds a character Windows-1250 cannot hold\n";
        return 1;
    case Outcome::WriteFailed:
        err << "cbr2adi: cannot write " << output << ": " << outcome.error << '\n';
        return 1;
    case Outcome::Done:
        break;
    }
    return 0;
}
