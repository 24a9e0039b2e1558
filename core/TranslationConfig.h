#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace quenza {

// The connection settings of one request, built afresh for every request.
struct TranslationConfig {
    QUrl apiBaseURL;
    QString modelName;
    double requestTimeout = 30; // seconds
    std::optional<QString> apiToken;
    bool cloud = true;
    QString translateTemplate;
};

} // namespace quenza
