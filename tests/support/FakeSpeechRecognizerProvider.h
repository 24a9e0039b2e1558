#pragma once

#include "support/FakeSpeechRecognizer.h"
#include "system/SpeechRecognizerProvider.h"

#include <QHash>

namespace quenza {

// Recognizers by language-territory tag ("en-US"); other locales have none.
class FakeSpeechRecognizerProvider : public SpeechRecognizerProvider {
public:
    QHash<QString, std::shared_ptr<FakeSpeechRecognizer>> recognizers;
    QStringList askedLocales;

    std::shared_ptr<SpeechRecognizer> recognizer(const QLocale& locale) override
    {
        // name() keeps the territory that bcp47Name() drops for likely ones ("en-US" is "en").
        const QString tag = locale.name().replace(QLatin1Char('_'), QLatin1Char('-'));
        askedLocales.append(tag);
        return recognizers.value(tag);
    }
};

} // namespace quenza
