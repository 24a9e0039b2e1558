#pragma once

#include "support/FakeSpeechEngine.h"
#include "system/SpeechService.h"

namespace quenza {

// The real speech service over a fake engine: tests read what was spoken from engine() and
// drive isSpeaking with its reports (the change arrives after one event-loop turn).
class FakeSpeechService : public SpeechService {
    Q_OBJECT

public:
    explicit FakeSpeechService(QObject* parent = nullptr);

    FakeSpeechEngine& engine() { return *m_engine; }

private:
    FakeSpeechService(FakeSpeechEngine* engine, QObject* parent);

    FakeSpeechEngine* m_engine;
};

} // namespace quenza
