#include "core/GlossaryTerm.h"

namespace quenza {

GlossaryTerm GlossaryTerm::make(const QString& zh, const QString& ja)
{
    return GlossaryTerm{QUuid::createUuid(), zh, ja};
}

QJsonObject GlossaryTerm::toJson() const
{
    return QJsonObject{
        {QStringLiteral("id"), id.toString(QUuid::WithoutBraces).toUpper()},
        {QStringLiteral("zh"), zh},
        {QStringLiteral("ja"), ja},
    };
}

std::optional<GlossaryTerm> GlossaryTerm::fromJson(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    const QJsonValue id = object.value(QStringLiteral("id"));
    const QJsonValue zh = object.value(QStringLiteral("zh"));
    const QJsonValue ja = object.value(QStringLiteral("ja"));
    if (!id.isString() || !zh.isString() || !ja.isString())
        return std::nullopt;
    const QUuid uuid = QUuid::fromString(id.toString());
    if (uuid.isNull() || id.toString().size() != 36)
        return std::nullopt;
    return GlossaryTerm{uuid, zh.toString(), ja.toString()};
}

} // namespace quenza
