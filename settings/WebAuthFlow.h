#pragma once

#include "settings/AuthFlowError.h"
#include "settings/UrlOpener.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <expected>
#include <functional>

namespace quenza {

// One web sign-in: opens the sign-in page in the browser and waits, without a time limit, for
// the callback URL of the given scheme, which the application hands over through
// handleCallback(). Ends exactly once: with that URL, cannotStart, or cancelled.
class WebAuthFlow : public QObject {
    Q_OBJECT
public:
    using Completion = std::function<void(const std::expected<QUrl, AuthFlowError>&)>;

    explicit WebAuthFlow(UrlOpener openUrl, QObject* parent = nullptr);
    // Ending a waiting flow by destruction runs no completion.
    ~WebAuthFlow() override = default;

    void start(const QUrl& url, const QString& callbackScheme, Completion completion);
    // Takes the URL when this flow waits and the scheme is its own; anything else is ignored.
    bool handleCallback(const QUrl& url);
    // The user gave up: a waiting flow ends with cancelled.
    void cancel();
    bool isWaiting() const { return bool(m_completion); }

private:
    void finish(const std::expected<QUrl, AuthFlowError>& result);

    UrlOpener m_openUrl;
    QString m_callbackScheme;
    Completion m_completion;
};

} // namespace quenza
