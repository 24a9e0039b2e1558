#pragma once

#include <functional>

namespace quenza {

// The two permissions dictation needs. Completions may run on any thread.
class DictationPermissions {
public:
    using Completion = std::function<void(bool granted)>;

    virtual ~DictationPermissions() = default;

    virtual void requestSpeechRecognition(Completion completion) = 0;
    virtual void requestMicrophone(Completion completion) = 0;
};

} // namespace quenza
