#include "system/linux/MicrophoneModuleInput.h"

#include "system/linux/microphone/MicrophoneEntry.h"

#include <QCoreApplication>

namespace quenza {

MicrophoneModuleInput::MicrophoneModuleInput(const QString& moduleFolder)
    : m_module(QStringLiteral("microphone"), moduleFolder)
{
}

MicrophoneModuleInput::~MicrophoneModuleInput() = default;

void MicrophoneModuleInput::installTap(int bufferFrames, Tap tap)
{
    if (AudioInput* loaded = input())
        loaded->installTap(bufferFrames, std::move(tap));
}

void MicrophoneModuleInput::removeTap()
{
    if (m_input)
        m_input->removeTap();
}

std::expected<void, QString> MicrophoneModuleInput::start()
{
    if (AudioInput* loaded = input())
        return loaded->start();
    // The microphone's own words for a microphone that does not open.
    return std::unexpected(QCoreApplication::translate("quenza::QtMicrophoneInput", "无法打开麦克风"));
}

void MicrophoneModuleInput::stop()
{
    if (m_input)
        m_input->stop();
}

bool MicrophoneModuleInput::isRunning() const
{
    return m_input && m_input->isRunning();
}

AudioInput* MicrophoneModuleInput::input()
{
    if (!m_loaded) {
        m_loaded = true;
        m_input = m_module.make<decltype(quenzaMakeMicrophoneInput)>(makeMicrophoneInputSymbol);
    }
    return m_input.get();
}

} // namespace quenza
