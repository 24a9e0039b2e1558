#include "system/linux/LinuxDictationPermissions.h"

namespace quenza {

void LinuxDictationPermissions::requestSpeechRecognition(Completion completion)
{
    completion(true);
}

// The desktop asks no permission for the microphone: a missing one is the microphone's own error
// ("找不到麦克风"), told when it fails to start.
void LinuxDictationPermissions::requestMicrophone(Completion completion)
{
    completion(true);
}

} // namespace quenza
