#include "core/NetworkErrorText.h"

#include <QCoreApplication>

namespace quenza {

QString NetworkErrorText::describe(QNetworkReply::NetworkError code, const QString& qtDescription)
{
    switch (code) {
    case QNetworkReply::HostNotFoundError:
        return QCoreApplication::translate("NetworkErrorText", "找不到服务器。", "error: host not found");
    case QNetworkReply::ConnectionRefusedError:
        return QCoreApplication::translate("NetworkErrorText", "服务器拒绝了连接。", "error: connection refused");
    case QNetworkReply::TimeoutError:
        return QCoreApplication::translate("NetworkErrorText", "连接超时。", "error: timed out");
    case QNetworkReply::SslHandshakeFailedError:
        return QCoreApplication::translate("NetworkErrorText", "无法建立安全连接。",
                                           "error: TLS handshake or certificate failed");
    case QNetworkReply::RemoteHostClosedError:
        return QCoreApplication::translate("NetworkErrorText", "连接意外中断。",
                                           "error: the server closed the connection");
    default:
        return qtDescription;
    }
}

} // namespace quenza
