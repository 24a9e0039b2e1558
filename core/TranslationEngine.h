#pragma once

#include "core/DecodingError.h"
#include "core/Language.h"
#include "core/NetworkCall.h"
#include "core/TranslationConfig.h"
#include "core/TranslationError.h"
#include "core/TranslationOptions.h"
#include "core/TranslationStream.h"

#include <QJsonObject>
#include <QStringList>

#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <variant>

class QNetworkAccessManager;

namespace quenza {

// The client of every translation: the cloud service ("v1/translate") or the user's own
// chat-completions service ("v1/chat/completions"), chosen by TranslationConfig::cloud. It keeps
// no state besides the shared network manager; every call builds its own request and returns a
// handle that the caller owns (destroying it aborts the request).
class TranslationEngine {
public:
    struct Timing {
        // The pause before the one retry of a transient failure.
        std::chrono::milliseconds retryDelay{400};
    };

    using VariantsFailure = std::variant<TranslationError, DecodingError>;
    using VariantsResult = std::expected<QStringList, VariantsFailure>;

    explicit TranslationEngine(QNetworkAccessManager& network);
    TranslationEngine(QNetworkAccessManager& network, Timing timing);

    // Streams the translation of `text` into `target`. The request is on its way when this returns;
    // the idle time-out is config.requestTimeout.
    std::unique_ptr<TranslationStream> translate(const QString& text, Language target,
                                                 const TranslationOptions& options,
                                                 const TranslationConfig& config,
                                                 TranslationStream::Callbacks callbacks) const;

    // Asks for up to `count` alternative phrasings of the translation; `done` gets the distinct,
    // non-empty lines of the reply, or the failure.
    std::unique_ptr<NetworkCall> variants(const QString& text, Language target, int count,
                                          const TranslationConfig& config,
                                          std::function<void(const VariantsResult&)> done) const;

    // The cloud request body of a translation.
    static QJsonObject translateBody(const QString& text, Language target, const TranslationOptions& options,
                                     bool stream);
    // The delta content of the first choice of one event payload, when it has that shape.
    static std::optional<QString> parseDelta(const QString& payload);
    // Splits a phrasings reply into at most `max` distinct lines, without numbering and bullets.
    static QStringList parseVariants(const QString& text, int max);

private:
    QNetworkRequest request(const TranslationConfig& config, bool eventStream) const;
    NetworkCall::Options callOptions(const TranslationConfig& config, bool retryAfterHead) const;

    QNetworkAccessManager& m_network;
    Timing m_timing;
};

} // namespace quenza
