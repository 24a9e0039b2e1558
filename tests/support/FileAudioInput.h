#pragma once

#include "system/AudioInput.h"

#include <QObject>
#include <QString>

namespace quenza {

// A sound file standing in for the microphone: 16 kHz mono 16-bit PCM, as a WAV file or raw
// samples. Once started, it hands one buffer to the tap per event-loop turn, as a live
// source would, then stays silent until stopped.
class FileAudioInput : public QObject, public AudioInput {
    Q_OBJECT

public:
    explicit FileAudioInput(const QString& path, QObject* parent = nullptr);

    // The samples of a file; empty when it cannot be read or is in another format.
    static AudioBuffer readSamples(const QString& path);

    void installTap(int bufferFrames, Tap tap) override;
    void removeTap() override;
    std::expected<void, QString> start() override;
    void stop() override;
    bool isRunning() const override { return m_running; }

    bool finished() const { return m_position >= m_samples.size(); }

private:
    void feedNext();

    AudioBuffer m_samples;
    std::size_t m_position = 0;
    int m_bufferFrames = 1024;
    Tap m_tap;
    bool m_running = false;
};

} // namespace quenza
