#pragma once

#include <QNetworkReply>
#include <QString>

namespace quenza {

// The failures of a translation request; each carries the message the panel shows.
class TranslationError {
public:
    enum class Kind { http, network, emptyResponse, timeout, cannotConnect, service, connectionLost };

    // `serviceMessage`: the message of the JSON error object the reply carried, if any.
    static TranslationError http(int status, const QString& serviceMessage = {})
    {
        return {Kind::http, status, serviceMessage};
    }
    static TranslationError network(const QString& message) { return {Kind::network, 0, message}; }
    static TranslationError emptyResponse() { return {Kind::emptyResponse, 0, {}}; }
    static TranslationError timeout() { return {Kind::timeout, 0, {}}; }
    static TranslationError cannotConnect() { return {Kind::cannotConnect, 0, {}}; }
    // The reply broke off before the service marked it complete.
    static TranslationError connectionLost() { return {Kind::connectionLost, 0, {}}; }
    // An error the service reported inside a successful reply, with the service's own message.
    static TranslationError service(const QString& message) { return {Kind::service, 0, message}; }
    // A reply that is not an HTTP reply, as the streamed translation reports it.
    static TranslationError invalidResponse();

    // Maps a network failure; `description` is Qt's text, kept for the kinds without one of ours.
    static TranslationError from(QNetworkReply::NetworkError code, const QString& description);
    // The failures worth one more attempt: refused, connection lost, no network.
    static bool isTransient(QNetworkReply::NetworkError code);

    Kind kind() const { return m_kind; }
    int status() const { return m_status; }
    const QString& message() const { return m_message; }

    // The localized user message.
    QString errorDescription() const;

    friend bool operator==(const TranslationError&, const TranslationError&) = default;

private:
    TranslationError(Kind kind, int status, const QString& message)
        : m_kind(kind), m_status(status), m_message(message)
    {
    }

    Kind m_kind;
    int m_status;
    QString m_message;
};

} // namespace quenza
