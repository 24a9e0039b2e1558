#pragma once

#include "system/SpeechRecognitionRequest.h"
#include "system/SpeechRecognitionResult.h"
#include "system/SpeechRecognitionTask.h"

#include <functional>
#include <memory>

namespace quenza {

// A speech recognizer of one locale.
class SpeechRecognizer {
public:
    // Called on the recognizer's own thread.
    using ResultHandler = std::function<void(const SpeechRecognitionResult&)>;

    virtual ~SpeechRecognizer() = default;

    virtual bool isAvailable() const = 0;
    virtual bool supportsOnDeviceRecognition() const = 0;
    virtual std::shared_ptr<SpeechRecognitionTask>
    recognitionTask(std::shared_ptr<SpeechRecognitionRequest> request, ResultHandler handler) = 0;
};

} // namespace quenza
