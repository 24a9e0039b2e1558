#pragma once

#include "system/SpeechEngine.h"

#include <functional>
#include <memory>

namespace quenza {

// Makes the real speech engine on first use: connecting to the speech services costs start-up
// time and memory that an idle tray program should not spend.
class LazySpeechEngine final : public SpeechEngine {
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<SpeechEngine>()>;

    explicit LazySpeechEngine(Factory factory, QObject* parent = nullptr);
    ~LazySpeechEngine() override;

    bool isLoaded() const { return m_engine != nullptr; }

    QFuture<QList<Voice>> installedVoices(const QString& language) const override;
    std::optional<Voice> voiceWithIdentifier(const QString& identifier) const override;
    std::optional<Voice> voiceForLanguage(const QString& language) const override;
    void speak(const SpeechUtterance& utterance) override;
    void stopImmediately() override;

private:
    SpeechEngine& engine() const;

    Factory m_factory;
    mutable std::unique_ptr<SpeechEngine> m_engine;
};

} // namespace quenza
