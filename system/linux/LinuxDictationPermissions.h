#pragma once

#include "system/DictationPermissions.h"

namespace quenza {

// The desktop asks for no permission: recognition runs on this machine, and the microphone is
// "granted" when there is one.
class LinuxDictationPermissions : public DictationPermissions {
public:
    void requestSpeechRecognition(Completion completion) override;
    void requestMicrophone(Completion completion) override;
};

} // namespace quenza
