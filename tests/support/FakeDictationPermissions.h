#pragma once

#include "system/DictationPermissions.h"

#include <QStringList>

namespace quenza {

// Answers both permission questions at once, with settable answers, and records the order.
class FakeDictationPermissions : public DictationPermissions {
public:
    bool speechGranted = true;
    bool microphoneGranted = true;
    // "speech" and "microphone", in the order asked.
    QStringList asked;

    void requestSpeechRecognition(Completion completion) override
    {
        asked.append(QStringLiteral("speech"));
        completion(speechGranted);
    }
    void requestMicrophone(Completion completion) override
    {
        asked.append(QStringLiteral("microphone"));
        completion(microphoneGranted);
    }
};

} // namespace quenza
