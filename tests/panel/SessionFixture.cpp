#include "SessionFixture.h"

namespace quenza::test {

SessionFixture::SessionFixture(std::chrono::milliseconds retryDelay)
    : engine(network, TranslationEngine::Timing{.retryDelay = retryDelay}),
      defaults(directory.filePath(QStringLiteral("preferences.json"))), settings(defaults),
      session(engine, settings, speech, speechInput, clipboard, clock)
{
}

SessionFixture::~SessionFixture() = default;

void SessionFixture::useCustomService(const QUrl& baseURL)
{
    settings.setApiBaseURLString(baseURL.toString());
    settings.setModelName(QStringLiteral("test-model"));
    settings.setUseCustomBackend(true);
}

void SessionFixture::reuseFromHistory(const QString& translation)
{
    session.setHistoryLookup(
        [translation](const QString&, Language) { return std::optional<QString>(translation); });
}

void SessionFixture::acceptFeedback()
{
    session.feedback().setFeedbackHandler([this](const FeedbackReport&, std::function<void(bool)> done) {
        ++m_feedbackCount;
        m_pendingFeedback = std::move(done);
    });
}

void SessionFixture::finishFeedback(bool ok)
{
    if (auto done = std::exchange(m_pendingFeedback, nullptr))
        done(ok);
}

} // namespace quenza::test
