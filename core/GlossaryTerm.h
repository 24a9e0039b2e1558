#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QUuid>

#include <optional>

namespace quenza {

// One Chinese–Japanese glossary pair.
struct GlossaryTerm {
    QUuid id;
    QString zh;
    QString ja;

    static GlossaryTerm make(const QString& zh, const QString& ja);

    // {"id": upper-case UUID text, "zh": ..., "ja": ...}; decoding needs all three string keys.
    QJsonObject toJson() const;
    static std::optional<GlossaryTerm> fromJson(const QJsonValue& value);

    friend bool operator==(const GlossaryTerm&, const GlossaryTerm&) = default;
};

} // namespace quenza
