#pragma once

#include "core/Language.h"
#include "core/TranslationEngine.h"
#include "panel/TranslationViewModel.h"
#include "settings/SettingsStore.h"
#include "settings/UserDefaults.h"
#include "support/FakeClipboard.h"
#include "support/FakeSpeechInput.h"
#include "support/FakeSpeechService.h"
#include "support/ManualDelayScheduler.h"

#include <QNetworkAccessManager>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <chrono>
#include <memory>

namespace quenza::test {

// A real translation session over a real engine (retrying at once unless told otherwise), wired to a base URL the test
// chooses, with speech fakes, a fake clipboard, a test clock for its delays and a preferences file
// of its own.
class SessionFixture {
public:
    explicit SessionFixture(std::chrono::milliseconds retryDelay = std::chrono::milliseconds(0));
    ~SessionFixture();

    // Sends requests to the chat-completions service at `baseURL`.
    void useCustomService(const QUrl& baseURL);
    // Answers every lookup with `translation`, so a session is done without a request.
    void reuseFromHistory(const QString& translation);
    // Installs a feedback hook whose result the test gives later through finishFeedback().
    void acceptFeedback();
    void finishFeedback(bool ok);
    int feedbackCount() const { return m_feedbackCount; }

    QTemporaryDir directory;
    QNetworkAccessManager network;
    TranslationEngine engine;
    UserDefaults defaults;
    SettingsStore settings;
    FakeSpeechService speech;
    FakeSpeechInput speechInput;
    FakeClipboard clipboard;
    quenza::ManualDelayScheduler clock;
    TranslationViewModel session;

private:
    std::function<void(bool)> m_pendingFeedback;
    int m_feedbackCount = 0;
};

} // namespace quenza::test
