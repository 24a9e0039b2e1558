#include "support/FakeSpeechService.h"

namespace quenza {

FakeSpeechService::FakeSpeechService(QObject* parent) : FakeSpeechService(new FakeSpeechEngine, parent) {}

FakeSpeechService::FakeSpeechService(FakeSpeechEngine* engine, QObject* parent)
    : SpeechService(std::unique_ptr<SpeechEngine>(engine), parent), m_engine(engine)
{
}

} // namespace quenza
