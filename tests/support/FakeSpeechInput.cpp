#include "support/FakeSpeechInput.h"

namespace quenza {

namespace {

std::shared_ptr<FakeSpeechRecognizerProvider> makeRecognizers()
{
    auto provider = std::make_shared<FakeSpeechRecognizerProvider>();
    for (const char* locale : {"en-US", "zh-CN"})
        provider->recognizers.insert(QString::fromLatin1(locale), std::make_shared<FakeSpeechRecognizer>());
    return provider;
}

} // namespace

FakeSpeechInput::FakeSpeechInput(QObject* parent)
    : FakeSpeechInput(new FakeDictationPermissions, new FakeAudioInput, makeRecognizers(), parent)
{
}

FakeSpeechInput::FakeSpeechInput(FakeDictationPermissions* permissions, FakeAudioInput* microphone,
                                 std::shared_ptr<FakeSpeechRecognizerProvider> recognizers, QObject* parent)
    : SpeechInputService(std::unique_ptr<DictationPermissions>(permissions),
                         std::unique_ptr<AudioInput>(microphone), recognizers, parent),
      m_permissions(permissions), m_microphone(microphone), m_recognizers(std::move(recognizers))
{
}

} // namespace quenza
