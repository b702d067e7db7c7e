#include "calls/ScpIndex.h"

#include "calls/CallText.h"

#include <algorithm>

namespace zorv {

ScpIndex::ScpIndex(QStringList calls)
{
    for (QString &call : calls)
        call = normalizedCall(call);
    std::sort(calls.begin(), calls.end());
    calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
    if (!calls.isEmpty() && calls.constFirst().isEmpty())
        calls.removeFirst();
    int characters = 0;
    for (const QString &call : std::as_const(calls))
        characters += static_cast<int>(call.size());
    texts_.reserve(static_cast<int>(calls.size()), characters);
    for (const QString &call : std::as_const(calls))
        texts_.append(call);
    postings_.build(texts_);
}

bool ScpIndex::holds(QStringView call) const
{
    int low = 0;
    int high = size();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (texts_.at(middle) < call)
            low = middle + 1;
        else
            high = middle;
    }
    return low < size() && texts_.at(low) == call;
}

QStringList ScpIndex::containing(QStringView fragment, int limit) const
{
    QStringList found;
    if (limit <= 0)
        return found;
    postings_.candidatesFor(fragment).forEach([&](std::uint32_t owner) {
        const QStringView call = texts_.at(static_cast<int>(owner));
        if (call.contains(fragment))
            found.append(call.toString());
        return found.size() < limit;
    });
    return found;
}

} // namespace zorv
