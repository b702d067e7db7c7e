#pragma once

#include <QByteArrayView>
#include <QIODevice>
#include <QString>
#include <vector>

// The country file every ham program on Linux shares (cty.dat). Each entity is a line of eight
// fields, each ended by a colon (name, CQ zone, ITU zone, continent, latitude, longitude, UTC
// offset, primary prefix), then its prefixes and exact calls, separated by commas over as many
// lines as they take and ended by a semicolon:
//
//     Poland:                   15:  28:  EU:   52.28:   -18.67:    -1.0:  SP:
//         3Z,HF,SN,SO,SP,SQ,SR,=SP1NY/MM(34),
//         =SP1KBK/LH,...;
//
// "=" marks an exact call; a prefix or call may carry its own (CQ zone), [ITU zone],
// <latitude/longitude>, {continent} and ~UTC offset~. A "*" before the primary prefix marks an
// entity that only the WAE list counts. The file gives longitudes and UTC offsets positive to
// the west; they are read here the usual way round, positive to the east.
//
// A damaged file is read as far as it is sound: an entity whose lines break the format is left
// out whole, so no prefix ever reaches the wrong country, and a line that is no text (a NUL or
// another control character) ends the read.
namespace zorv {

struct CtyEntity {
    QString name;
    QString continent; // AF, AN, AS, EU, NA, OC or SA
    int cqZone = 0;    // 1-40
    int ituZone = 0;   // 1-90
    double latitude = 0;
    double longitude = 0;  // degrees east
    double utcOffset = 0;  // hours ahead of UTC
    QString primaryPrefix; // as the file writes it ("SP", "3D2/c"), without the WAE mark
    bool waeOnly = false;
};

// One prefix or exact call, with the values it gives: its own where it carries them, else its
// entity's.
struct CtyEntry {
    QString call; // upper case, without "="
    bool exactCall = false;
    int entity = 0; // index into CtyContents::entities
    QString continent;
    int cqZone = 0;
    int ituZone = 0;
    double latitude = 0;
    double longitude = 0;
    double utcOffset = 0;
};

struct CtyContents {
    std::vector<CtyEntity> entities; // in file order
    std::vector<CtyEntry> entries;   // in file order
    // Runs of lines left out because they broke the format: mostly one entity each, but an
    // entity never ended and the damaged lines after it up to a semicolon are one run, as are
    // stray lines between entities.
    int entitiesSkipped = 0;
    int linesRead = 0;       // every line, unless the read ended early
    int firstFaultLine = 0;  // 1-based; 0 when the file is sound
    bool endedEarly = false; // a line that is no text, or more bytes than a data file holds

    bool isSound() const { return firstFaultLine == 0; }
};

CtyContents readCty(QByteArrayView bytes);

// Reads the device from where it stands, at most MaximumDataFileSize bytes.
CtyContents readCty(QIODevice &device);

} // namespace zorv
