#pragma once

#include "system/SpeechRecognizer.h"

#include <QLocale>

#include <memory>

namespace quenza {

// Finds the recognizer of a locale.
class SpeechRecognizerProvider {
public:
    virtual ~SpeechRecognizerProvider() = default;

    // None when the locale is not supported.
    virtual std::shared_ptr<SpeechRecognizer> recognizer(const QLocale& locale) = 0;
};

} // namespace quenza
