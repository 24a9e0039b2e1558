#include "panel/SessionAnnotations.h"

#include "core/LanguageDetector.h"
#include "core/ReadingService.h"
#include "core/TranslationEngine.h"
#include "core/TranslationOptions.h"
#include "panel/AssignAndNotify.h"
#include "settings/SettingsStore.h"
#include "system/DelayScheduler.h"

#include <utility>

namespace quenza {

SessionAnnotations::SessionAnnotations(TranslationEngine& engine, SettingsStore& settings,
                                       DelayScheduler& scheduler, UsageSinkFactory makeUsageSink,
                                       QObject* parent)
    : QObject(parent), m_engine(engine), m_settings(settings), m_scheduler(scheduler),
      m_makeUsageSink(std::move(makeUsageSink))
{
}

SessionAnnotations::~SessionAnnotations() = default;

void SessionAnnotations::setReading(const QString& text)
{
    assignAndNotify(*this, m_reading, text, &SessionAnnotations::readingChanged);
}

void SessionAnnotations::setBackTranslation(const QString& text)
{
    assignAndNotify(*this, m_backTranslation, text, &SessionAnnotations::backTranslationChanged);
}

void SessionAnnotations::clear()
{
    setReading(QString());
    setBackTranslation(QString());
}

void SessionAnnotations::showReading(const QString& text)
{
    using ReadingStyle = SettingsStore::ReadingStyle;
    switch (m_settings.readingStyleOrDefault().value()) {
    case ReadingStyle::off:
        setReading(QString());
        break;
    case ReadingStyle::romaji:
        setReading(ReadingService::romaji(text));
        break;
    case ReadingStyle::hiragana:
        setReading(ReadingService::hiragana(text));
        break;
    }
}

void SessionAnnotations::cancelBackTranslation()
{
    m_backTransDelay.reset();
    m_backTrans.reset();
}

void SessionAnnotations::startBackTranslation(const QString& text)
{
    cancelBackTranslation();
    setBackTranslation(QString());
    m_backTransDelay = m_scheduler.after(backTranslationDelay, [this, text] {
        auto accumulated = std::make_shared<QString>();
        TranslationStream::Callbacks callbacks;
        if (m_makeUsageSink)
            callbacks.onUsage = m_makeUsageSink();
        callbacks.onPiece = [this, accumulated](const QString& piece) {
            accumulated->append(piece);
            if (LanguageDetector::containsKana(*accumulated)) {
                setBackTranslation(QString());
                // Not reading the rest cancels the request.
                m_backTrans.reset();
                return;
            }
            setBackTranslation(*accumulated);
        };
        // A failed back-translation is dropped: what was shown stays.
        callbacks.onFinished = [](const std::optional<TranslationError>&) {};
        m_backTrans = m_engine.translate(text, Language::chinese, TranslationOptions::none(),
                                         m_settings.config(), std::move(callbacks));
    });
}

} // namespace quenza
