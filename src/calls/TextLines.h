#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>

// Reading the shared data files: their lines whatever ends them, and no more of a file than a
// data file can sensibly hold, so that a wrong file put in its place cannot fill the memory.
namespace zorv {

// The lines of a text's bytes, ended by LF, CR LF or a CR alone, without their ends.
class TextLines {
public:
    explicit TextLines(QByteArrayView bytes) : bytes_(bytes) {}

    // The next line into line; false when there is none.
    bool next(QByteArrayView &line);

    // The 1-based number of the line next() gave last.
    int lineNumber() const { return lineNumber_; }

private:
    // Where c comes next at or after the position, or the end; cached holds the last answer.
    qsizetype nextOf(char c, qsizetype &cached) const;

    QByteArrayView bytes_;
    qsizetype position_ = 0;
    qsizetype nextLf_ = -1;
    qsizetype nextCr_ = -1;
    int lineNumber_ = 0;
};

struct BoundedBytes {
    QByteArray bytes;
    bool cut = false; // the device held more than the limit: bytes end at the last whole line
};

// At most limit bytes of device from where it stands. When it holds more, what was read ends
// with the last line that was read whole.
BoundedBytes readBounded(QIODevice &device, qint64 limit);

// The largest data file read: many times the size of any country file or call database.
constexpr qint64 MaximumDataFileSize = 16 * 1024 * 1024;

} // namespace zorv
