#include "PanelSessionFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace quenza::test {

PanelSessionFixture::PanelSessionFixture()
    : engine(network, TranslationEngine::Timing{.retryDelay = std::chrono::milliseconds(0)}),
      defaults(directory.filePath(QStringLiteral("preferences.json"))), settings(defaults),
      session(engine, settings, speech, speechInput, clipboard, scheduler)
{
}

PanelSessionFixture::~PanelSessionFixture() = default;

void PanelSessionFixture::useCustomService(const QUrl& baseURL)
{
    settings.setApiBaseURLString(baseURL.toString());
    settings.setModelName(QStringLiteral("test-model"));
    settings.setUseCustomBackend(true);
}

void PanelSessionFixture::reuseFromHistory(const QString& translation)
{
    session.setHistoryLookup(
        [translation](const QString&, Language) { return std::optional<QString>(translation); });
}

void PanelSessionFixture::acceptFeedback()
{
    session.setFeedbackHandler([this](const FeedbackReport&, std::function<void(bool)> done) {
        ++m_feedbackCount;
        m_pendingFeedback = std::move(done);
    });
}

void PanelSessionFixture::finishFeedback(bool ok)
{
    if (auto done = std::exchange(m_pendingFeedback, nullptr))
        done(ok);
}

QByteArray PanelSessionFixture::streamEvent(const QString& piece)
{
    const QJsonObject chunk{{QStringLiteral("choices"),
                             QJsonArray{QJsonObject{{QStringLiteral("delta"),
                                                     QJsonObject{{QStringLiteral("content"), piece}}}}}}};
    return "data: " + QJsonDocument(chunk).toJson(QJsonDocument::Compact) + "\n\n";
}

QByteArray PanelSessionFixture::usageEvent(int promptTokens, int completionTokens)
{
    const QJsonObject chunk{
        {QStringLiteral("choices"), QJsonArray{}},
        {QStringLiteral("usage"), QJsonObject{{QStringLiteral("prompt_tokens"), promptTokens},
                                              {QStringLiteral("completion_tokens"), completionTokens}}}};
    return "data: " + QJsonDocument(chunk).toJson(QJsonDocument::Compact) + "\n\n";
}

QByteArray PanelSessionFixture::doneEvent()
{
    return "data: [DONE]\n\n";
}

} // namespace quenza::test
