#pragma once

#include "log/Bands.h"
#include "log/DateTimeFields.h"
#include "log/QsoColumns.h"

#include <QStringView>
#include <algorithm>

// The one statement of the QSO line's layout, for the builder and the reader alike: the builder
// writes a line into a string; the reader lays the fields it read over the line it read them
// from, to see whether the builder would make that very line, without making it.
namespace zorv::qsolayout {

// The eight entry values, as views.
struct Fields {
    int bandIndex = -1;
    int modeIndex = PhoneMode;
    QStringView date, time, call1, call2, report, number;
};

// Writes the line of fields into out, which takes append(QStringView), appendBlanks(n), size()
// and truncate(n) as a QString would. Each cut keeps the first characters of the line.
template <class Out> void write(Out &out, const Fields &f)
{
    out.append(marker());
    out.appendBlanks(1);
    // With no band selected the field keeps its six columns so every later column stays put.
    if (const Band *band = bandAt(f.bandIndex))
        out.append(band->frequency);
    else
        out.appendBlanks(qso::Frequency.width());
    out.append(modeCode(f.modeIndex));
    out.appendBlanks(1);
    out.append(f.date);
    out.appendBlanks(1);
    out.append(cut(f.time, timefield::Hour));
    out.append(cut(f.time, timefield::Minute));
    out.appendBlanks(1);
    // Call 1 is cut (or padded) to end exactly at column 50, whatever the date and time held.
    out.append(f.call1);
    if (out.size() > qso::Call1.last)
        out.truncate(qso::Call1.last);
    else
        out.appendBlanks(qso::Call1.last - out.size());
    out.appendBlanks(qso::Call2.first - qso::Call1.last - 1);
    const auto appendPadOrCut = [&out](QStringView text, qsizetype width) {
        const QStringView kept = text.left(width);
        out.append(kept);
        out.appendBlanks(width - kept.size());
    };
    appendPadOrCut(f.call2, qso::Call2.width());
    // A report is padded to four columns, so the number always starts in column 74; a longer
    // report than the field holds is cut, like the calls.
    appendPadOrCut(f.report, qso::Number.first - qso::Report.first);
    const QStringView number = f.number.right(qso::Number.width());
    out.appendBlanks(qso::Number.width() - number.size());
    out.append(number);
}

// An Out that compares what is written with a line already there.
class Comparison {
public:
    explicit Comparison(QStringView line) : line_(line) {}

    void append(QStringView text)
    {
        if (differsAt_ < 0) {
            const qsizetype room = std::max<qsizetype>(0, line_.size() - size_);
            const qsizetype compared = std::min(room, text.size());
            for (qsizetype i = 0; i < compared && differsAt_ < 0; ++i) {
                if (line_[size_ + i] != text[i])
                    differsAt_ = size_ + i;
            }
            if (differsAt_ < 0 && text.size() > room)
                differsAt_ = size_ + room;
        }
        size_ += text.size();
    }
    void appendBlanks(qsizetype count)
    {
        for (qsizetype i = 0; i < count && differsAt_ < 0; ++i) {
            if (size_ + i >= line_.size() || line_[size_ + i] != QLatin1Char(' '))
                differsAt_ = size_ + i;
        }
        size_ += std::max<qsizetype>(0, count);
    }
    qsizetype size() const { return size_; }
    // What was cut off no longer differs.
    void truncate(qsizetype size)
    {
        if (size >= size_)
            return;
        size_ = size;
        if (differsAt_ >= size)
            differsAt_ = -1;
    }

    // Whether everything written is exactly the line.
    bool same() const { return differsAt_ < 0 && size_ == line_.size(); }

private:
    QStringView line_;
    qsizetype size_ = 0;
    qsizetype differsAt_ = -1; // the first column (0-based) that differs, -1 for none yet
};

} // namespace zorv::qsolayout
