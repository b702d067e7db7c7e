#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// The CRC-32 of zlib, PNG and Ethernet (reflected polynomial 0xEDB88320), which tells a
// journal record torn by a crash or damaged on disk from one written whole.
namespace zorv {

quint32 crc32(QByteArrayView bytes);

// The same CRC over bytes that come a piece at a time: crc32(a + b) is
// Crc32().add(a).add(b).value(), and value() may be read between any two pieces.
class Crc32 {
public:
    Crc32 &add(QByteArrayView bytes);
    quint32 value() const { return register_ ^ 0xFFFFFFFFu; }

private:
    quint32 register_ = 0xFFFFFFFFu;
};

} // namespace zorv
