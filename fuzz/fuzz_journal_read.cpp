// Any bytes as a journal found at the start of the program: what it holds, and that what it
// holds is exactly what its valid records say, whatever follows them.
#include "FuzzCheck.h"
#include "journal/JournalFormat.h"

#include <cstddef>
#include <cstdint>

using namespace zorv;

namespace {
bool sameContents(const JournalContents &a, const JournalContents &b)
{
    return a.status == b.status && a.lines == b.lines && a.call == b.call &&
           a.recordsRead == b.recordsRead && a.bytesValid == b.bytesValid;
}

void checkStatus(QByteArrayView bytes, const JournalContents &read)
{
    const qsizetype magicSize = journalMagic().size();
    switch (read.status) {
    case JournalContents::Status::Foreign:
        FUZZ_CHECK(!bytes.startsWith(journalMagic()));
        FUZZ_CHECK(read.bytesValid == 0);
        break;
    case JournalContents::Status::Empty:
        FUZZ_CHECK(read.bytesValid == (bytes.size() < magicSize ? 0 : magicSize));
        break;
    case JournalContents::Status::Damaged:
        FUZZ_CHECK(read.bytesValid == magicSize && bytes.size() > magicSize);
        break;
    case JournalContents::Status::Ok:
        FUZZ_CHECK(read.recordsRead > 0 && read.bytesValid > magicSize);
        return;
    }
    FUZZ_CHECK(read.recordsRead == 0 && read.lines.isEmpty() && read.call.isEmpty());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const JournalContents read = readJournal(bytes);
    FUZZ_CHECK(read.bytesValid >= 0 && read.bytesValid <= bytes.size());
    // Something follows the bytes read exactly when reading stopped short of the end.
    FUZZ_CHECK((read.tail == JournalContents::Tail::None) == (read.bytesValid == bytes.size()) ||
               read.status == JournalContents::Status::Foreign);
    // Every line takes at least the four bytes of its length: no count in the bytes makes more.
    FUZZ_CHECK(read.lines.size() <= bytes.size() / 4);
    checkStatus(bytes, read);
    if (read.status != JournalContents::Status::Ok)
        return 0;

    // The valid records alone hold the same: what follows them changes nothing.
    FUZZ_CHECK(sameContents(readJournal(bytes.first(read.bytesValid)), read));
    // Cut one byte short, the last of them is torn, and only it is lost.
    FUZZ_CHECK(readJournal(bytes.first(read.bytesValid - 1)).recordsRead == read.recordsRead - 1);

    // What it holds, taken into a journal of the running program, reads back exactly.
    QByteArray taken = journalMagic().toByteArray();
    FUZZ_CHECK(encodeSnapshot(taken, read.call, read.lines));
    const JournalContents again = readJournal(taken);
    FUZZ_CHECK(again.status == JournalContents::Status::Ok && again.recordsRead == 1);
    FUZZ_CHECK(again.lines == read.lines && again.call == read.call);
    FUZZ_CHECK(again.bytesValid == taken.size());
    return 0;
}
