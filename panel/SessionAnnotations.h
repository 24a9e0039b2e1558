#pragma once

#include "core/TokenUsage.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace quenza {

class DelayScheduler;
class PendingDelay;
class SettingsStore;
class TranslationEngine;
class TranslationStream;

// The notes under the session's translation: the reading of Japanese text, computed at once,
// and the Chinese back-translation of a Japanese translation, requested after a short wait.
class SessionAnnotations : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString reading READ reading NOTIFY readingChanged)
    Q_PROPERTY(QString backTranslation READ backTranslation NOTIFY backTranslationChanged)

public:
    // May be called on any thread.
    using UsageRecorder = std::function<void(const TokenUsage& usage)>;
    // Makes the usage report of one request, when the request starts.
    using UsageSinkFactory = std::function<UsageRecorder()>;

    static constexpr std::chrono::milliseconds backTranslationDelay{400};

    // `scheduler` runs the wait before a back-translation.
    SessionAnnotations(TranslationEngine& engine, SettingsStore& settings, DelayScheduler& scheduler,
                       UsageSinkFactory makeUsageSink, QObject* parent = nullptr);
    ~SessionAnnotations() override;

    const QString& reading() const { return m_reading; }
    const QString& backTranslation() const { return m_backTranslation; }

    // The reading of `text` in the preferred style; empty when the style is off.
    void showReading(const QString& text);
    // Replaces any running back-translation with one of `text`.
    void startBackTranslation(const QString& text);
    // Cancels the waiting or running back-translation; it changes nothing afterwards.
    void cancelBackTranslation();
    // Empties both notes; a running back-translation goes on.
    void clear();

signals:
    void readingChanged();
    void backTranslationChanged();
    // After any of the signals above.
    void changed();

private:
    void setReading(const QString& text);
    void setBackTranslation(const QString& text);

    TranslationEngine& m_engine;
    SettingsStore& m_settings;
    DelayScheduler& m_scheduler;
    UsageSinkFactory m_makeUsageSink;

    QString m_reading;
    QString m_backTranslation;
    // The back-translation waits in `m_backTransDelay`, then streams in `m_backTrans`. Destroying a
    // handle cancels its task: the engine and the scheduler run no callback of a destroyed handle.
    std::unique_ptr<PendingDelay> m_backTransDelay;
    std::unique_ptr<TranslationStream> m_backTrans;
};

} // namespace quenza
