#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Windows-1250, the code page of Central European and Polish Windows, from a table of our own:
// each byte stands for one character, and each of those 256 characters for one byte. The five
// bytes the code page leaves unassigned (81, 83, 88, 90, 98) stand for the C1 control of the
// same number, as Windows itself reads them, so any file reads back to the very same bytes.
// Qt knows code pages beyond Latin-1 only through ICU, which its Windows build is made without;
// the table gives both platforms one code page and the same bytes.
namespace zorv::windows1250 {

// The text of bytes: one character for each byte.
QString decode(QByteArrayView bytes);

// Appends the bytes of text to bytes. False at the first character the code page cannot hold
// (either half of a surrogate pair among them); bytes are then of no further use.
bool encode(QStringView text, QByteArray &bytes);

// Whether the code page holds every character of text.
bool canEncode(QStringView text);

} // namespace zorv::windows1250
