#include "calls/CtyFile.h"

#include "calls/TextLines.h"

#include <array>
#include <optional>
#include <utility>

namespace zorv {

namespace {

// Where the file's own values may lie: anything else is damage, not a place on earth.
constexpr int LastCqZone = 40;
constexpr int LastItuZone = 90;
constexpr double MaximumLatitude = 90;
constexpr double MaximumLongitude = 180;
constexpr double MaximumUtcOffset = 14;
constexpr int HeaderFields = 8;

// A byte a text line may hold; anything else (NUL, the other control characters, DEL) means
// the rest of the file is no text.
bool isTextByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return c == '\t' || (u >= 0x20 && u != 0x7f);
}

bool isText(QByteArrayView line)
{
    for (const char c : line) {
        if (!isTextByte(c))
            return false;
    }
    return true;
}

bool isCallByte(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/';
}

bool isCallText(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (!isCallByte(c))
            return false;
    }
    return true;
}

std::optional<int> zoneIn(QByteArrayView text, int lastZone)
{
    bool ok = false;
    const int zone = text.trimmed().toInt(&ok);
    if (!ok || zone < 1 || zone > lastZone)
        return std::nullopt;
    return zone;
}

// A number within -limit..limit; NaN and the infinities fail the range too.
std::optional<double> numberIn(QByteArrayView text, double limit)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !(value >= -limit && value <= limit))
        return std::nullopt;
    return value;
}

// One shared string per continent, so thousands of entries hold no copies.
std::optional<QString> continentIn(QByteArrayView text)
{
    static const std::array<QString, 7> continents{
        QStringLiteral("AF"), QStringLiteral("AN"), QStringLiteral("AS"), QStringLiteral("EU"),
        QStringLiteral("NA"), QStringLiteral("OC"), QStringLiteral("SA")};
    const QByteArrayView code = text.trimmed();
    for (const QString &continent : continents) {
        if (QLatin1String(code) == continent)
            return continent;
    }
    return std::nullopt;
}

// The file counts west and behind UTC as positive.
double eastward(double westward)
{
    return westward == 0 ? 0.0 : -westward;
}

// The entity of a header line, and in rest what follows its eighth colon.
std::optional<CtyEntity> parseHeader(QByteArrayView line, QByteArrayView &rest)
{
    std::array<QByteArrayView, HeaderFields> fields;
    qsizetype from = 0;
    for (QByteArrayView &field : fields) {
        const qsizetype colon = line.indexOf(':', from);
        if (colon < 0)
            return std::nullopt;
        field = line.sliced(from, colon - from);
        from = colon + 1;
    }
    rest = line.sliced(from);

    CtyEntity entity;
    entity.name = QString::fromUtf8(fields[0].trimmed());
    const std::optional<int> cq = zoneIn(fields[1], LastCqZone);
    const std::optional<int> itu = zoneIn(fields[2], LastItuZone);
    const std::optional<QString> continent = continentIn(fields[3]);
    const std::optional<double> latitude = numberIn(fields[4], MaximumLatitude);
    const std::optional<double> longitude = numberIn(fields[5], MaximumLongitude);
    const std::optional<double> utcOffset = numberIn(fields[6], MaximumUtcOffset);
    QByteArrayView prefix = fields[7].trimmed();
    entity.waeOnly = prefix.startsWith('*');
    if (entity.waeOnly)
        prefix = prefix.sliced(1);
    if (entity.name.isEmpty() || !cq || !itu || !continent || !latitude || !longitude ||
        !utcOffset || !isCallText(prefix))
        return std::nullopt;
    entity.cqZone = *cq;
    entity.ituZone = *itu;
    entity.continent = *continent;
    entity.latitude = *latitude;
    entity.longitude = eastward(*longitude);
    entity.utcOffset = eastward(*utcOffset);
    entity.primaryPrefix = QString::fromLatin1(prefix);
    return entity;
}

// One value in the brackets after a prefix or call; false when it is no such value or comes a
// second time.
bool readOverride(char open, QByteArrayView value, CtyEntry &entry, std::array<bool, 5> &seen)
{
    const auto once = [&seen](std::size_t kind) { return !std::exchange(seen[kind], true); };
    switch (open) {
    case '(': {
        const std::optional<int> cq = zoneIn(value, LastCqZone);
        entry.cqZone = cq.value_or(0);
        return cq && once(0);
    }
    case '[': {
        const std::optional<int> itu = zoneIn(value, LastItuZone);
        entry.ituZone = itu.value_or(0);
        return itu && once(1);
    }
    case '<': {
        const qsizetype slash = value.indexOf('/');
        if (slash < 0)
            return false;
        const std::optional<double> latitude = numberIn(value.first(slash), MaximumLatitude);
        const std::optional<double> longitude = numberIn(value.sliced(slash + 1), MaximumLongitude);
        entry.latitude = latitude.value_or(0);
        entry.longitude = eastward(longitude.value_or(0));
        return latitude && longitude && once(2);
    }
    case '{': {
        const std::optional<QString> continent = continentIn(value);
        entry.continent = continent.value_or(QString());
        return continent && once(3);
    }
    case '~': {
        const std::optional<double> offset = numberIn(value, MaximumUtcOffset);
        entry.utcOffset = eastward(offset.value_or(0));
        return offset && once(4);
    }
    default:
        return false;
    }
}

char closingOf(char open)
{
    switch (open) {
    case '(':
        return ')';
    case '[':
        return ']';
    case '<':
        return '>';
    case '{':
        return '}';
    case '~':
        return '~';
    default:
        return 0;
    }
}

// One prefix or exact call with its own values ("=SP1NY/MM(34)", "K0(4)[7]"); nothing when it
// breaks the format.
std::optional<CtyEntry> parseEntry(QByteArrayView item, const CtyEntity &entity)
{
    CtyEntry entry;
    entry.exactCall = item.startsWith('=');
    qsizetype i = entry.exactCall ? 1 : 0;
    const qsizetype callStart = i;
    while (i < item.size() && isCallByte(item[i]))
        ++i;
    if (i == callStart)
        return std::nullopt;
    entry.call = QString::fromLatin1(item.sliced(callStart, i - callStart)).toUpper();
    entry.continent = entity.continent;
    entry.cqZone = entity.cqZone;
    entry.ituZone = entity.ituZone;
    entry.latitude = entity.latitude;
    entry.longitude = entity.longitude;
    entry.utcOffset = entity.utcOffset;
    std::array<bool, 5> seen{};
    while (i < item.size()) {
        const char open = item[i];
        const char close = closingOf(open);
        const qsizetype end = close == 0 ? -1 : item.indexOf(close, i + 1);
        if (end < 0 || !readOverride(open, item.sliced(i + 1, end - i - 1), entry, seen))
            return std::nullopt;
        i = end + 1;
    }
    return entry;
}

class CtyReader {
public:
    CtyContents read(QByteArrayView bytes)
    {
        TextLines lines(bytes);
        QByteArrayView line;
        while (lines.next(line)) {
            lineNumber_ = lines.lineNumber();
            if (!isText(line)) {
                contents_.endedEarly = true;
                fault();
                break;
            }
            contents_.linesRead = lineNumber_;
            readLine(line);
        }
        if (state_ == State::InEntity) {
            // Cut off before its semicolon: its last prefix may be cut too.
            lineNumber_ = contents_.linesRead + 1;
            fault();
            ++contents_.entitiesSkipped;
        }
        return std::move(contents_);
    }

private:
    enum class State {
        Between,  // after a semicolon: an entity line comes next
        InEntity, // after a sound entity line, until its semicolon
        Skipping, // in lines that broke the format, until a semicolon or an entity line
    };

    void fault()
    {
        if (contents_.firstFaultLine == 0)
            contents_.firstFaultLine = lineNumber_;
    }

    // The lines in question are left out, from here to the next semicolon or entity line.
    void startSkipping()
    {
        fault();
        ++contents_.entitiesSkipped;
        state_ = State::Skipping;
    }

    void readLine(QByteArrayView line)
    {
        if (line.trimmed().isEmpty())
            return;
        QByteArrayView items = line;
        // Prefixes and calls never hold a colon: a line with one is an entity line.
        if (line.contains(':')) {
            const bool entityOpen = state_ == State::InEntity;
            if (entityOpen)
                startSkipping(); // the entity before it was never ended
            QByteArrayView rest;
            if (std::optional<CtyEntity> header = parseHeader(line, rest)) {
                entity_ = std::move(*header);
                entries_.clear();
                entitySound_ = true;
                state_ = State::InEntity;
            } else if (!entityOpen) {
                startSkipping();
            } // else a damaged line of the entity left out already, not an entity of its own
            items = rest;
        } else if (state_ == State::Between) {
            startSkipping();
        }
        readItems(items);
    }

    void readItems(QByteArrayView text)
    {
        const qsizetype semicolon = text.indexOf(';');
        const QByteArrayView before = semicolon < 0 ? text : text.first(semicolon);
        if (state_ == State::InEntity) {
            qsizetype from = 0;
            while (from <= before.size()) {
                qsizetype comma = before.indexOf(',', from);
                if (comma < 0)
                    comma = before.size();
                readItem(before.sliced(from, comma - from).trimmed());
                from = comma + 1;
            }
        }
        if (semicolon < 0)
            return;
        if (!text.sliced(semicolon + 1).trimmed().isEmpty()) {
            // Something after the end of an entity: the entity may not end where it seems to.
            fault();
            entitySound_ = false;
        }
        if (state_ == State::InEntity)
            endEntity();
        state_ = State::Between;
    }

    void readItem(QByteArrayView item)
    {
        if (item.isEmpty())
            return;
        if (std::optional<CtyEntry> entry = parseEntry(item, entity_)) {
            entries_.push_back(std::move(*entry));
        } else {
            fault();
            entitySound_ = false;
        }
    }

    void endEntity()
    {
        if (!entitySound_) {
            ++contents_.entitiesSkipped;
            return;
        }
        const int index = static_cast<int>(contents_.entities.size());
        contents_.entities.push_back(std::move(entity_));
        for (CtyEntry &entry : entries_) {
            entry.entity = index;
            contents_.entries.push_back(std::move(entry));
        }
        entries_.clear();
    }

    CtyContents contents_;
    State state_ = State::Between;
    int lineNumber_ = 0;
    CtyEntity entity_;
    std::vector<CtyEntry> entries_;
    bool entitySound_ = true;
};

} // namespace

CtyContents readCty(QByteArrayView bytes)
{
    return CtyReader().read(bytes);
}

CtyContents readCty(QIODevice &device)
{
    const BoundedBytes read = readBounded(device, MaximumDataFileSize);
    CtyContents contents = readCty(read.bytes);
    if (read.cut) {
        contents.endedEarly = true;
        if (contents.firstFaultLine == 0)
            contents.firstFaultLine = contents.linesRead + 1;
    }
    return contents;
}

} // namespace zorv
