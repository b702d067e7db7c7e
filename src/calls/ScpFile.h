#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QStringList>

// The call database ham programs share for check-partial (MASTER.SCP): one call a line, lines
// beginning with "#" are comments. Calls are read upper case and trimmed. A line that holds no
// call is skipped: an odd one (a blank or a character no call holds inside it, no letter or no
// digit, an empty part between slashes, more characters than a log's call field holds; the
// database itself has a few, such as "K2UA/" beside "K2UA"), or a damaged one, with a byte no
// text of this file holds (a control character, or anything beyond ASCII).
namespace zorv {

struct ScpContents {
    QStringList calls;        // in file order, repeats kept
    int linesSkipped = 0;     // odd and damaged ones
    int firstSkippedLine = 0; // 1-based; 0 when none was
    int firstDamagedLine = 0; // 1-based; 0 when none was
    bool endedEarly = false;  // more bytes than a data file holds: the rest was not read

    bool isSound() const { return firstDamagedLine == 0 && !endedEarly; }
};

ScpContents readScp(QByteArrayView bytes);

// Reads the device from where it stands, at most MaximumDataFileSize bytes.
ScpContents readScp(QIODevice &device);

} // namespace zorv
