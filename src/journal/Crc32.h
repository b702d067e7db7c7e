#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// The CRC-32 of zlib, PNG and Ethernet (reflected polynomial 0xEDB88320), which tells a
// journal record torn by a crash or damaged on disk from one written whole.
namespace zorv {

quint32 crc32(QByteArrayView bytes);

} // namespace zorv
