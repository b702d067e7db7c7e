/*
 * Builds the read-only call data that loadCallData returns. For each of the two files, findAndRead
 * walks the folders in order and hands the first existing copy to a lambda. The lambda parses the
 * copy, fills the report and builds that file's index into data. A copy that cannot be opened or
 * parses to nothing goes into passedOver, and the search moves on.
 */
#include "calls/CallData.h"

#include "calls/CtyFile.h"
#include "calls/ScpFile.h"

#include <QFile>
#include <QFileInfo>

namespace zorv {

namespace {

// Reads the first usable copy of fileName in folders with read(file, report), which fills in
// the report and says whether the copy held anything usable.
template <typename Read>
DataFileReport findAndRead(const QStringList &folders, const QString &fileName, Read read)
{
    DataFileReport report;
    report.fileName = fileName;
    for (const QString &folder : folders) {
        const QString path = folder + QLatin1Char('/') + fileName;
        if (!QFileInfo::exists(path))
            continue;
        QFile file(path);
        // This copies the report so far, passedOver included, so anything a rejected read writes
        // is dropped along with the copy.
        DataFileReport found = report;
        if (file.open(QIODevice::ReadOnly) && read(file, found)) {
            found.path = path;
            return found;
        }
        report.passedOver.append(path);
    }
    // No usable copy was found anywhere, so the state stays Missing and the path stays empty, with
    // every rejected copy listed.
    return report;
}

DataFileReport::State stateOf(bool sound)
{
    return sound ? DataFileReport::State::Read : DataFileReport::State::Damaged;
}

} // namespace

std::shared_ptr<const CallData> loadCallData(const QStringList &folders, WaeEntities wae)
{
    auto data = std::make_shared<CallData>();
    // value(0) gives an empty string when folders is empty.
    data->userFolder = folders.value(0);

    data->countryFile =
        findAndRead(folders, countryFileName(), [&](QFile &file, DataFileReport &report) {
            const CtyContents contents = readCty(file);
            // With no sound entity the copy is rejected and the next folder is tried; a damaged
            // copy with some entities is kept and marked Damaged.
            if (contents.entities.empty())
                return false;
            report.state = stateOf(contents.isSound());
            report.itemsRead = static_cast<int>(contents.entities.size());
            report.itemsSkipped = contents.entitiesSkipped;
            report.firstFaultLine = contents.firstFaultLine;
            // Only the copy that is kept reaches this line, so only it fills data->countries.
            data->countries = CountryTable(contents, wae);
            return true;
        });

    data->databaseFile =
        findAndRead(folders, callDatabaseFileName(), [&](QFile &file, DataFileReport &report) {
            ScpContents contents = readScp(file);
            if (contents.calls.isEmpty())
                return false;
            report.state = stateOf(contents.isSound());
            report.itemsRead = static_cast<int>(contents.calls.size());
            report.itemsSkipped = contents.linesSkipped;
            report.firstFaultLine = contents.firstDamagedLine;
            data->database = ScpIndex(std::move(contents.calls));
            return true;
        });
    return data;
}

} // namespace zorv
