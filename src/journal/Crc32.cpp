#include "journal/Crc32.h"

#include <QtEndian>
#include <array>

namespace zorv {

namespace {
using Table = std::array<quint32, 256>;

// Tables[0] holds, for each value of the byte entering the register, the remainder its eight
// steps leave; Tables[k] the same for a byte that enters k bytes before the end of an 8-byte
// block. With them eight bytes take one step instead of eight (slicing by 8): a snapshot of a
// 100,000-line log is 8 MB, and its CRC was most of the time it took.
constexpr std::array<Table, 8> makeTables()
{
    std::array<Table, 8> tables{};
    for (quint32 byte = 0; byte < 256; ++byte) {
        quint32 remainder = byte;
        for (int bit = 0; bit < 8; ++bit)
            remainder = (remainder & 1) ? (remainder >> 1) ^ 0xEDB88320u : remainder >> 1;
        tables[0][byte] = remainder;
    }
    for (std::size_t k = 1; k < tables.size(); ++k) {
        for (std::size_t byte = 0; byte < 256; ++byte) {
            const quint32 previous = tables[k - 1][byte];
            tables[k][byte] = (previous >> 8) ^ tables[0][previous & 0xFFu];
        }
    }
    return tables;
}

constexpr std::array<Table, 8> Tables = makeTables();
} // namespace

quint32 crc32(QByteArrayView bytes)
{
    return Crc32().add(bytes).value();
}

Crc32 &Crc32::add(QByteArrayView bytes)
{
    quint32 crc = register_;
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    for (; left >= 8; left -= 8, data += 8) {
        const quint32 low = crc ^ qFromLittleEndian<quint32>(data);
        const quint32 high = qFromLittleEndian<quint32>(data + 4);
        crc = Tables[7][low & 0xFFu] ^ Tables[6][(low >> 8) & 0xFFu] ^
              Tables[5][(low >> 16) & 0xFFu] ^ Tables[4][low >> 24] ^ Tables[3][high & 0xFFu] ^
              Tables[2][(high >> 8) & 0xFFu] ^ Tables[1][(high >> 16) & 0xFFu] ^
              Tables[0][high >> 24];
    }
    for (; left > 0; --left, ++data)
        crc = Tables[0][(crc ^ static_cast<unsigned char>(*data)) & 0xFFu] ^ (crc >> 8);
    register_ = crc;
    return *this;
}

} // namespace zorv
