#include "app/InstanceCommand.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstring>

namespace quenza {

std::optional<InstanceCommand> InstanceCommand::fromArguments(const QStringList& arguments)
{
    if (arguments.isEmpty())
        return InstanceCommand{};
    if (arguments.size() != 1)
        return std::nullopt;
    const QString& argument = arguments.first();
    static const std::pair<QStringView, Kind> actions[] = {{u"--panel", Kind::panel},
                                                           {u"--screenshot", Kind::screenshot},
                                                           {u"--history", Kind::history},
                                                           {u"--settings", Kind::settings}};
    for (const auto& [name, kind] : actions) {
        if (argument == name)
            return InstanceCommand{kind, {}};
    }
    const QUrl url(argument, QUrl::StrictMode);
    if (url.isValid() && url.scheme() == u"quenza" && argument.size() <= maxMessageBytes)
        return InstanceCommand{Kind::callbackURL, url};
    return std::nullopt;
}

void InstanceCommand::hideURLs(int argc, char* argv[])
{
    for (int index = 1; index < argc; ++index) {
        char* argument = argv[index];
        if (qstrnicmp(argument, "quenza:", 7) == 0)
            std::memset(argument, 0, std::strlen(argument));
    }
}

QByteArray InstanceCommand::encode(const QStringList& arguments)
{
    return QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact);
}

std::optional<QStringList> InstanceCommand::decode(const QByteArray& message)
{
    if (message.size() > maxMessageBytes)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(message, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QStringList arguments;
    for (const QJsonValue& value : document.array()) {
        if (!value.isString())
            return std::nullopt;
        arguments.append(value.toString());
    }
    return arguments;
}

} // namespace quenza
