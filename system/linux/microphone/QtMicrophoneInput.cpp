#include "system/linux/microphone/QtMicrophoneInput.h"
#include "system/linux/microphone/MicrophoneEntry.h"

#include <QAudioDevice>
#include <QAudioSource>
#include <QMediaDevices>

#include <cstring>

namespace quenza {

QtMicrophoneInput::QtMicrophoneInput(QAudioDevice device) : m_device(std::move(device)) {}

QtMicrophoneInput::~QtMicrophoneInput()
{
    stop();
}

void QtMicrophoneInput::installTap(int bufferFrames, Tap tap)
{
    m_bufferFrames = std::max(bufferFrames, 1);
    m_tap = std::move(tap);
}

void QtMicrophoneInput::removeTap()
{
    m_tap = nullptr;
    m_pending.clear();
}

std::expected<void, QString> QtMicrophoneInput::start()
{
    if (m_source)
        return {};
    const QAudioDevice device = m_device.isNull() ? QMediaDevices::defaultAudioInput() : m_device;
    if (device.isNull())
        return std::unexpected(tr("找不到麦克风"));
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    auto source = std::make_unique<QAudioSource>(device, format);
    QIODevice* stream = source->start();
    if (!stream || source->error() != QAudio::NoError)
        return std::unexpected(tr("无法打开麦克风"));
    m_source = std::move(source);
    m_stream = stream;
    QObject::connect(m_stream, &QIODevice::readyRead, m_source.get(), [this] { readAvailable(); });
    return {};
}

void QtMicrophoneInput::stop()
{
    if (!m_source)
        return;
    readAvailable();
    handOn(true);
    m_source->stop();
    m_source.reset();
    m_stream = nullptr;
}

bool QtMicrophoneInput::isRunning() const
{
    return m_source != nullptr;
}

void QtMicrophoneInput::readAvailable()
{
    if (!m_stream)
        return;
    const QByteArray bytes = m_stream->readAll();
    const auto samples = static_cast<std::size_t>(bytes.size()) / sizeof(std::int16_t);
    const std::size_t offset = m_pending.size();
    m_pending.resize(offset + samples);
    std::memcpy(m_pending.data() + offset, bytes.constData(), samples * sizeof(std::int16_t));
    handOn(false);
}

void QtMicrophoneInput::handOn(bool includingRemainder)
{
    const auto frames = static_cast<std::size_t>(m_bufferFrames);
    std::size_t start = 0;
    while (m_pending.size() - start >= frames || (includingRemainder && start < m_pending.size())) {
        const std::size_t count = std::min(frames, m_pending.size() - start);
        if (m_tap)
            m_tap(AudioBuffer(m_pending.begin() + static_cast<std::ptrdiff_t>(start),
                              m_pending.begin() + static_cast<std::ptrdiff_t>(start + count)));
        start += count;
    }
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<std::ptrdiff_t>(start));
}

} // namespace quenza

quenza::AudioInput* quenzaMakeMicrophoneInput()
{
    return new quenza::QtMicrophoneInput();
}
