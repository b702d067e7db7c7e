#pragma once

#include "calls/CountryTable.h"
#include "calls/ScpIndex.h"

#include <QString>
#include <QStringList>
#include <memory>

// The field's own data, read once, off the interface's thread: the country file and the call
// database, each from the first folder that holds a usable copy of it, with every index built.
// What comes back is never changed again, so a window can swap it in whole when it is ready.
// Nothing is ever written.
namespace zorv {

inline QString countryFileName()
{
    return QStringLiteral("cty.dat");
}

inline QString callDatabaseFileName()
{
    return QStringLiteral("MASTER.SCP");
}

// What became of one of the two files.
struct DataFileReport {
    enum class State {
        Missing, // no folder holds a usable copy
        Damaged, // read as far as it is sound
        Read,
    };
    QString fileName; // cty.dat or MASTER.SCP
    QString path;     // the copy read; empty when missing
    State state = State::Missing;
    int itemsRead = 0;      // the country file's entities, the database's calls (repeats kept)
    int itemsSkipped = 0;   // the entities left out, the lines skipped (odd ones too)
    int firstFaultLine = 0; // where the damage begins; 0 for none
    // Copies found in folders searched before it that could not be opened or held nothing
    // usable.
    QStringList passedOver;
};

struct CallData {
    QString userFolder; // the first folder searched, where a user's newer copy goes
    DataFileReport countryFile;
    DataFileReport databaseFile;
    CountryTable countries;
    ScpIndex database;
};

// Reads both files from folders (see DataFolders.h) and builds their indexes. A file missing
// everywhere leaves its part empty: a country of nothing, a database of no calls.
std::shared_ptr<const CallData> loadCallData(const QStringList &folders,
                                             WaeEntities wae = WaeEntities::Skip);

} // namespace zorv
