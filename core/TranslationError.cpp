#include "core/TranslationError.h"

#include "core/NetworkErrorText.h"

#include <QCoreApplication>

namespace quenza {

TranslationError TranslationError::invalidResponse()
{
    return network(QCoreApplication::translate("TranslationError", "无效响应", "error: invalid response"));
}

// Qt 6 no longer reports a missing network through the temporary-failure and session codes: a
// machine without a route to the service (no network, unreachable host) comes as an unknown
// network error, the code of every socket failure that has no name of its own.
TranslationError TranslationError::from(QNetworkReply::NetworkError code, const QString& description)
{
    switch (code) {
    case QNetworkReply::TimeoutError:
        return timeout();
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::UnknownNetworkError:
        return cannotConnect();
    default:
        return network(NetworkErrorText::describe(code, description));
    }
}

// A time-out is not among them: a server that did not answer within the whole idle time would
// only make the user wait that long once more.
bool TranslationError::isTransient(QNetworkReply::NetworkError code)
{
    switch (code) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::UnknownNetworkError:
        return true;
    default:
        return false;
    }
}

QString TranslationError::errorDescription() const
{
    switch (m_kind) {
    case Kind::http:
        if (!m_message.isEmpty())
            return QCoreApplication::translate("TranslationError", "服务返回错误 (HTTP %1)：%2",
                                               "error: http status, then the service's own message")
                .arg(QString::number(m_status), m_message);
        return QCoreApplication::translate("TranslationError", "服务返回错误 (HTTP %1)。",
                                           "error: http status")
            .arg(m_status);
    case Kind::network:
        return QCoreApplication::translate("TranslationError", "网络错误：%1", "error: network")
            .arg(m_message);
    case Kind::emptyResponse:
        return QCoreApplication::translate("TranslationError", "未收到译文，请重试。",
                                           "error: empty response");
    case Kind::timeout:
        return QCoreApplication::translate("TranslationError", "请求超时（模型可能正在加载，请重试）。",
                                           "error: timeout");
    case Kind::cannotConnect:
        return QCoreApplication::translate("TranslationError", "无法连接翻译服务，请检查网络或服务地址。",
                                           "error: cannot connect");
    case Kind::connectionLost:
        return QCoreApplication::translate("TranslationError", "连接中断，译文不完整，请重试。",
                                           "error: the reply broke off mid-way");
    case Kind::service:
        return QCoreApplication::translate("TranslationError", "服务返回错误：%1", "error: service")
            .arg(m_message);
    }
    return {};
}

} // namespace quenza
