#pragma once

namespace quenza {

// A running recognition. Dropping the handle does not cancel it: the task goes on until
// its request's audio has ended and its final report is out.
class SpeechRecognitionTask {
public:
    virtual ~SpeechRecognitionTask() = default;
};

} // namespace quenza
