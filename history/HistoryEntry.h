#pragma once

#include <QDateTime>
#include <QHashFunctions>
#include <QMetaType>
#include <QString>
#include <QUuid>

namespace quenza {

// One stored translation. Languages are kept as their raw text, as the database holds them.
struct HistoryEntry {
    QUuid id;
    QDateTime date;
    QString sourceText;
    QString translation;
    QString from;
    QString to;

    friend bool operator==(const HistoryEntry&, const HistoryEntry&) = default;
};

inline size_t qHash(const HistoryEntry& entry, size_t seed = 0) noexcept
{
    return qHashMulti(seed, entry.id, entry.date, entry.sourceText, entry.translation, entry.from, entry.to);
}

} // namespace quenza

Q_DECLARE_METATYPE(quenza::HistoryEntry)
