#include "log/QsoLine.h"

#include "log/QsoLineLayout.h"

namespace zorv {

namespace {
// The builder's Out: appends to one string, reserved once, as a line is built at every Add and
// each temporary string would cost an allocation of its own.
class StringOut {
public:
    explicit StringOut(QString &line) : line_(line) {}
    void append(QStringView text) { line_ += text; }
    void appendBlanks(qsizetype count)
    {
        if (count > 0)
            line_.resize(line_.size() + count, QLatin1Char(' '));
    }
    qsizetype size() const { return line_.size(); }
    void truncate(qsizetype size) { line_.truncate(size); }

private:
    QString &line_;
};
} // namespace

QString buildQsoLine(const QsoEntry &entry)
{
    QString line;
    line.reserve(qso::Length + entry.date.size() + entry.call1.size());
    StringOut out(line);
    qsolayout::write(out, {entry.bandIndex, entry.modeIndex, entry.date, entry.time, entry.call1,
                           entry.call2, entry.report, entry.number});
    return line;
}

} // namespace zorv
