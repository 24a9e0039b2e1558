#include "app/SpeechWindDown.h"

#include "system/SpeechService.h"

#include <QEventLoop>
#include <QTimer>

namespace quenza {

void SpeechWindDown::stopAndSettle(SpeechService& speech, std::chrono::milliseconds limit)
{
    speech.stopSpeaking();
    if (!speech.isSpeaking())
        return;
    QEventLoop settle;
    QTimer::singleShot(limit, &settle, &QEventLoop::quit);
    QObject::connect(&speech, &SpeechService::isSpeakingChanged, &settle, [&settle](bool speaking) {
        if (!speaking)
            settle.quit();
    });
    settle.exec();
}

} // namespace quenza
