#pragma once

#include <QNetworkReply>
#include <QString>

namespace quenza {

// The user's words for a failed connection, so that Qt's English text does not show in a
// localized interface.
namespace NetworkErrorText {

// Texts of our own for the usual failures (host not found, refused, timed out, TLS, connection
// lost); `qtDescription` for the rest.
QString describe(QNetworkReply::NetworkError code, const QString& qtDescription);

} // namespace NetworkErrorText

} // namespace quenza
