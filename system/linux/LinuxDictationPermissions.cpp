#include "system/linux/LinuxDictationPermissions.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace quenza {

void LinuxDictationPermissions::requestSpeechRecognition(Completion completion)
{
    completion(true);
}

void LinuxDictationPermissions::requestMicrophone(Completion completion)
{
    completion(!QMediaDevices::audioInputs().isEmpty());
}

} // namespace quenza
