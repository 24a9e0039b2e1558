#include "support/FileAudioInput.h"

#include <QFile>
#include <QTimer>
#include <QtEndian>

#include <cstring>

namespace quenza {

FileAudioInput::FileAudioInput(const QString& path, QObject* parent)
    : QObject(parent), m_samples(readSamples(path))
{
}

AudioBuffer FileAudioInput::readSamples(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("RIFF")) {
        // Walk the chunks to "fmt " and "data"; only 16-bit mono at 16 kHz is accepted.
        qsizetype at = 12;
        bool formatOk = false;
        QByteArray data;
        while (at + 8 <= bytes.size()) {
            const QByteArray id = bytes.mid(at, 4);
            const auto size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
            const QByteArray body = bytes.mid(at + 8, size);
            if (id == "fmt " && body.size() >= 16) {
                formatOk = qFromLittleEndian<quint16>(body.constData()) == 1 &&
                           qFromLittleEndian<quint16>(body.constData() + 2) == 1 &&
                           qFromLittleEndian<quint32>(body.constData() + 4) == AudioInput::sampleRate &&
                           qFromLittleEndian<quint16>(body.constData() + 14) == 16;
            } else if (id == "data") {
                data = body;
            }
            at += 8 + size + (size & 1);
        }
        if (!formatOk)
            return {};
        bytes = data;
    }
    AudioBuffer samples(static_cast<std::size_t>(bytes.size()) / 2);
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

void FileAudioInput::installTap(int bufferFrames, Tap tap)
{
    m_bufferFrames = bufferFrames;
    m_tap = std::move(tap);
}

void FileAudioInput::removeTap()
{
    m_tap = nullptr;
}

std::expected<void, QString> FileAudioInput::start()
{
    if (m_samples.empty())
        return std::unexpected(QStringLiteral("unreadable sound file"));
    m_running = true;
    QTimer::singleShot(0, this, &FileAudioInput::feedNext);
    return {};
}

void FileAudioInput::stop()
{
    m_running = false;
}

void FileAudioInput::feedNext()
{
    if (!m_running || finished())
        return;
    const std::size_t count =
        std::min(static_cast<std::size_t>(m_bufferFrames), m_samples.size() - m_position);
    const auto begin = m_samples.begin() + static_cast<std::ptrdiff_t>(m_position);
    m_position += count;
    if (m_tap)
        m_tap(AudioBuffer(begin, begin + static_cast<std::ptrdiff_t>(count)));
    QTimer::singleShot(0, this, &FileAudioInput::feedNext);
}

} // namespace quenza
