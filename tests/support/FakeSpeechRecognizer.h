#pragma once

#include "system/SpeechRecognizer.h"

#include <memory>

namespace quenza {

// A recognizer whose reports the test sends; the last task's request and handler are kept.
class FakeSpeechRecognizer : public SpeechRecognizer {
public:
    bool available = true;
    bool onDevice = false;
    int taskCount = 0;
    std::shared_ptr<SpeechRecognitionRequest> request;

    bool isAvailable() const override { return available; }
    bool supportsOnDeviceRecognition() const override { return onDevice; }
    std::shared_ptr<SpeechRecognitionTask> recognitionTask(std::shared_ptr<SpeechRecognitionRequest> req,
                                                           ResultHandler handler) override
    {
        ++taskCount;
        request = std::move(req);
        m_handler = std::move(handler);
        return std::make_shared<SpeechRecognitionTask>();
    }

    // Sends a report of the last task (on the calling thread, as a recognizer thread would).
    void report(const SpeechRecognitionResult& result) const
    {
        if (m_handler)
            m_handler(result);
    }
    void reportPartial(const QString& text) const { report({text, false, std::nullopt}); }
    void reportFinal(const QString& text) const { report({text, true, std::nullopt}); }
    void reportError(const QString& error) const { report({std::nullopt, false, error}); }

private:
    ResultHandler m_handler;
};

} // namespace quenza
