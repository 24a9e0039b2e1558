#include "system/FocusDiag.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quenza {

QByteArray FocusDiag::toJson() const
{
    // QJsonObject sorts its keys; the record is written by hand to keep the field order.
    const auto text = [](const QString& value) {
        return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    };
    QByteArray json =
        "{\"app\":" + text(app) + ",\"role\":" + text(role) + ",\"subrole\":" + text(subrole) +
        ",\"editable\":" + text(editable) + ",\"manualAX\":" + (manualAX ? "true" : "false") +
        ",\"attrs\":" + QJsonDocument(QJsonArray::fromStringList(attrs)).toJson(QJsonDocument::Compact) +
        ",\"scene\":" + text(scene) + "}";
    return json;
}

std::optional<FocusDiag> FocusDiag::fromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    for (const char* key : {"app", "role", "subrole", "editable", "scene"}) {
        if (!object.value(QLatin1String(key)).isString())
            return std::nullopt;
    }
    if (!object.value(QLatin1String("manualAX")).isBool() || !object.value(QLatin1String("attrs")).isArray())
        return std::nullopt;
    FocusDiag diag;
    diag.app = object.value(QLatin1String("app")).toString();
    diag.role = object.value(QLatin1String("role")).toString();
    diag.subrole = object.value(QLatin1String("subrole")).toString();
    diag.editable = object.value(QLatin1String("editable")).toString();
    diag.manualAX = object.value(QLatin1String("manualAX")).toBool();
    for (const QJsonValue& attr : object.value(QLatin1String("attrs")).toArray()) {
        if (!attr.isString())
            return std::nullopt;
        diag.attrs.append(attr.toString());
    }
    diag.scene = object.value(QLatin1String("scene")).toString();
    return diag;
}

} // namespace quenza
