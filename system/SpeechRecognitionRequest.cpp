#include "system/SpeechRecognitionRequest.h"

namespace quenza {

void SpeechRecognitionRequest::append(const AudioBuffer& buffer)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_ended)
            return;
        m_buffers.push_back(buffer);
    }
    m_changed.notify_all();
}

void SpeechRecognitionRequest::endAudio()
{
    {
        std::lock_guard lock(m_mutex);
        m_ended = true;
    }
    m_changed.notify_all();
}

bool SpeechRecognitionRequest::hasEnded() const
{
    std::lock_guard lock(m_mutex);
    return m_ended;
}

bool SpeechRecognitionRequest::waitForBuffer(AudioBuffer& buffer)
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_ended || !m_buffers.empty(); });
    if (m_buffers.empty())
        return false;
    buffer = std::move(m_buffers.front());
    m_buffers.pop_front();
    return true;
}

} // namespace quenza
