#pragma once

#include <QHashFunctions>
#include <QString>
#include <QUrl>
#include <QUuid>

#include <optional>

namespace quenza {

// One version of the update feed. `id` is new at every parse.
struct AppcastEntry {
    QUuid id;
    QString version;
    // As the feed writes it, trimmed; not parsed as a date.
    QString date;
    std::optional<QUrl> notesURL;

    friend bool operator==(const AppcastEntry&, const AppcastEntry&) = default;
};

inline size_t qHash(const AppcastEntry& entry, size_t seed = 0) noexcept
{
    return qHashMulti(seed, entry.id, entry.version, entry.date, entry.notesURL.has_value(),
                      entry.notesURL.value_or(QUrl()));
}

} // namespace quenza
