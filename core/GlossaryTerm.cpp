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
    const QString idText = id.toString();
    if (idText.size() != 36)
        return std::nullopt;
    // QUuid gives the nil id for text it cannot read, but the nil id written out is a valid id.
    const QUuid uuid = QUuid::fromString(idText);
    if (uuid.isNull() && idText != QLatin1StringView("00000000-0000-0000-0000-000000000000"))
        return std::nullopt;
    return GlossaryTerm{uuid, zh.toString(), ja.toString()};
}

} // namespace quenza
