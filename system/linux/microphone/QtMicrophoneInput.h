#pragma once

#include "system/AudioInput.h"

#include <QAudioDevice>
#include <QCoreApplication>

#include <memory>

class QAudioSource;
class QIODevice;

namespace quenza {

// The microphone through Qt Multimedia: 16 kHz mono signed 16-bit, cut into buffers of the
// tap's size. Buffers reach the tap on the GUI thread.
class QtMicrophoneInput : public AudioInput {
    Q_DECLARE_TR_FUNCTIONS(quenza::QtMicrophoneInput)

public:
    // A null device means the system's default input at start().
    explicit QtMicrophoneInput(QAudioDevice device = {});
    ~QtMicrophoneInput() override;

    void installTap(int bufferFrames, Tap tap) override;
    void removeTap() override;
    std::expected<void, QString> start() override;
    void stop() override;
    bool isRunning() const override;

private:
    void readAvailable();
    void handOn(bool includingRemainder);

    QAudioDevice m_device;
    std::unique_ptr<QAudioSource> m_source;
    QIODevice* m_stream = nullptr;
    int m_bufferFrames = 1024;
    Tap m_tap;
    AudioBuffer m_pending;
};

} // namespace quenza
