#include "calls/TextLines.h"

#include <algorithm>

namespace zorv {

qsizetype TextLines::nextOf(char c, qsizetype &cached) const
{
    // Each is looked for once over the whole text, whichever of the two ends its lines.
    if (cached < position_) {
        const qsizetype found = bytes_.sliced(position_).indexOf(c);
        cached = found < 0 ? bytes_.size() : position_ + found;
    }
    return cached;
}

bool TextLines::next(QByteArrayView &line)
{
    const qsizetype size = bytes_.size();
    if (position_ >= size)
        return false;
    const qsizetype end = std::min(nextOf('\n', nextLf_), nextOf('\r', nextCr_));
    line = bytes_.sliced(position_, end - position_);
    position_ = end;
    if (position_ < size) {
        const bool crLf =
            bytes_[position_] == '\r' && position_ + 1 < size && bytes_[position_ + 1] == '\n';
        position_ += crLf ? 2 : 1;
    }
    ++lineNumber_;
    return true;
}

BoundedBytes readBounded(QIODevice &device, qint64 limit)
{
    BoundedBytes read;
    read.bytes = device.read(limit);
    // One byte more tells a file of exactly the limit from a longer one.
    read.cut = !device.read(1).isEmpty();
    if (read.cut) {
        const qsizetype lastEnd =
            std::max(read.bytes.lastIndexOf('\n'), read.bytes.lastIndexOf('\r'));
        read.bytes.truncate(lastEnd + 1);
    }
    return read;
}

} // namespace zorv
