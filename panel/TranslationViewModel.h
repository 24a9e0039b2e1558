#pragma once

#include "core/GlossaryTerm.h"
#include "core/Language.h"
#include "core/TokenUsage.h"
#include "core/TranslationOptions.h"
#include "panel/FeedbackReport.h"
#include "panel/PanelMode.h"
#include "panel/PrimaryAction.h"
#include "settings/SettingsStore.h"
#include "system/FocusDiag.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace quenza {

class Clipboard;
class DelayScheduler;
class SpeechInputService;
class SpeechService;
class TranslationEngine;

// The one translation session: everything the floating panel shows and every request it makes.
// Entry operations start a new session in place. All state lives on the GUI thread; every task
// (request, back-translation, phrasings, live-translation delay, copy reset) is owned here and,
// once cancelled or replaced, changes nothing.
class TranslationViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sourceText READ sourceText WRITE setSourceText NOTIFY sourceTextChanged)
    Q_PROPERTY(QString contextText READ contextText WRITE setContextText NOTIFY contextTextChanged)
    Q_PROPERTY(QString translatedText READ translatedText NOTIFY translatedTextChanged)
    Q_PROPERTY(QString reading READ reading NOTIFY readingChanged)
    Q_PROPERTY(QString backTranslation READ backTranslation NOTIFY backTranslationChanged)
    Q_PROPERTY(QStringList variants READ variants NOTIFY variantsChanged)
    Q_PROPERTY(bool loadingVariants READ loadingVariants NOTIFY loadingVariantsChanged)
    Q_PROPERTY(bool isPinned READ isPinned WRITE setPinned NOTIFY isPinnedChanged)
    Q_PROPERTY(quenza::PanelMode mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(bool hasInsertTarget READ hasInsertTarget NOTIFY hasInsertTargetChanged)
    Q_PROPERTY(bool fromHistory READ fromHistory NOTIFY fromHistoryChanged)
    Q_PROPERTY(std::optional<qint64> lastTokens READ lastTokens NOTIFY lastTokensChanged)
    Q_PROPERTY(std::optional<QString> lastTid READ lastTid NOTIFY lastTidChanged)
    Q_PROPERTY(
        FeedbackPhase feedbackPhase READ feedbackPhase WRITE setFeedbackPhase NOTIFY feedbackPhaseChanged)
    Q_PROPERTY(quenza::Language detectedSource READ detectedSource NOTIFY detectedSourceChanged)
    Q_PROPERTY(quenza::Language effectiveTarget READ effectiveTarget NOTIFY effectiveTargetChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool isSpeaking READ isSpeaking NOTIFY isSpeakingChanged)
    Q_PROPERTY(bool isListening READ isListening NOTIFY isListeningChanged)
    Q_PROPERTY(std::optional<QString> voiceError READ voiceError NOTIFY voiceErrorChanged)
    Q_PROPERTY(
        bool voiceErrorOpensSettings READ voiceErrorOpensSettings NOTIFY voiceErrorOpensSettingsChanged)
    Q_PROPERTY(bool justCopied READ justCopied NOTIFY justCopiedChanged)
    // Computed from the fields above; `changed` follows every change of any field.
    Q_PROPERTY(bool isTranslating READ isTranslating NOTIFY changed)
    Q_PROPERTY(quenza::PrimaryAction primaryAction READ primaryAction NOTIFY changed)
    Q_PROPERTY(bool sourceIsForeign READ sourceIsForeign NOTIFY changed)
    Q_PROPERTY(bool showReply READ showReply NOTIFY changed)
    Q_PROPERTY(bool canShowVariants READ canShowVariants NOTIFY changed)
    Q_PROPERTY(bool canSubmitFeedback READ canSubmitFeedback NOTIFY changed)

public:
    // The state of the current request; an error carries the message shown to the user.
    class Phase {
    public:
        enum Kind { idle, loading, streaming, done, error };

        Phase(Kind kind = idle) : m_kind(kind) {}
        static Phase failed(QString message)
        {
            Phase phase(error);
            phase.m_message = std::move(message);
            return phase;
        }

        Kind kind() const { return m_kind; }
        // The user message of an error; empty for the other kinds.
        const QString& message() const { return m_message; }

        friend bool operator==(const Phase&, const Phase&) = default;

    private:
        Kind m_kind;
        QString m_message;
    };

    enum class FeedbackPhase { idle, sending, sent, failed };
    Q_ENUM(FeedbackPhase)

    // A text to read aloud and the locale of the voice to read it with.
    struct SpeechTarget {
        QString text;
        QString locale;
        friend bool operator==(const SpeechTarget&, const SpeechTarget&) = default;
    };

    using InsertHandler = std::function<void(const QString& text)>;
    using GlossaryProvider = std::function<QList<GlossaryTerm>()>;
    // May be called on any thread.
    using UsageRecorder = std::function<void(const TokenUsage& usage)>;
    using HistoryRecorder =
        std::function<void(const QString& source, const QString& translation, Language from, Language to)>;
    using HistoryLookup = std::function<std::optional<QString>(const QString& source, Language target)>;
    // Sends a report and calls `done` once with the result, on the GUI thread.
    using FeedbackHandler =
        std::function<void(const FeedbackReport& report, std::function<void(bool ok)> done)>;
    // Opens the desktop's settings of dictation.
    using VoiceSettingsOpener = std::function<void()>;

    static constexpr std::chrono::milliseconds liveTranslationDelay{1000};
    static constexpr std::chrono::milliseconds backTranslationDelay{400};
    static constexpr std::chrono::milliseconds copyResetDelay{800};

    // Connects the dictation callbacks and follows the speaking state. `scheduler` runs every delay.
    TranslationViewModel(TranslationEngine& engine, SettingsStore& settings, SpeechService& speech,
                         SpeechInputService& speechInput, Clipboard& pasteboard, DelayScheduler& scheduler,
                         QObject* parent = nullptr);
    ~TranslationViewModel() override;

    // Hooks; a missing one is skipped.
    void setInsertHandler(InsertHandler handler);
    void setGlossaryProvider(GlossaryProvider provider);
    void setUsageRecorder(UsageRecorder recorder);
    void setHistoryRecorder(HistoryRecorder recorder);
    void setHistoryLookup(HistoryLookup lookup);
    void setFeedbackHandler(FeedbackHandler handler);
    void setVoiceSettingsOpener(VoiceSettingsOpener opener);

    const QString& sourceText() const { return m_sourceText; }
    const QString& contextText() const { return m_contextText; }
    const QString& translatedText() const { return m_translatedText; }
    const QString& reading() const { return m_reading; }
    const QString& backTranslation() const { return m_backTranslation; }
    const QStringList& variants() const { return m_variants; }
    bool loadingVariants() const { return m_loadingVariants; }
    bool isPinned() const { return m_isPinned; }
    PanelMode mode() const { return m_mode; }
    bool hasInsertTarget() const { return m_hasInsertTarget; }
    bool fromHistory() const { return m_fromHistory; }
    std::optional<qint64> lastTokens() const { return m_lastTokens; }
    const std::optional<QString>& lastTid() const { return m_lastTid; }
    FeedbackPhase feedbackPhase() const { return m_feedbackPhase; }
    const std::optional<FocusDiag>& lastFocusContext() const { return m_lastFocusContext; }
    Language detectedSource() const { return m_detectedSource; }
    Language effectiveTarget() const { return m_effectiveTarget; }
    const Phase& phase() const { return m_phase; }
    std::optional<Language> manualTarget() const { return m_manualTarget; }
    bool isSpeaking() const { return m_isSpeaking; }
    bool isListening() const { return m_isListening; }
    const std::optional<QString>& voiceError() const { return m_voiceError; }
    bool voiceErrorOpensSettings() const { return m_voiceErrorOpensSettings; }
    bool justCopied() const { return m_justCopied; }

    SettingsStore& settings() const { return m_settings; }
    SpeechService& speech() const { return m_speech; }

    // The editors write these, then call sourceEdited().
    void setSourceText(const QString& text);
    void setContextText(const QString& text);
    // The panel's pin control; no session operation resets it.
    void setPinned(bool pinned);
    // The feedback form sets idle when it closes.
    void setFeedbackPhase(FeedbackPhase phase);

    // Starting a session. Each cancels the requests and the pending live-translation delay of the
    // previous one.
    void setSource(const QString& text, bool hasInsertTarget, const std::optional<FocusDiag>& context);
    void prepareManualInput(bool hasInsertTarget, const std::optional<FocusDiag>& context);
    void prepareReply(QString background, Language replyTo);

    // Operations of the panel.
    void selectTarget(Language language);
    void sourceEdited();
    void translateNow();
    void loadVariants();
    void useVariant(const QString& text);

    // Voice, copy, insertion and feedback.
    void toggleVoice();
    void openVoiceSettings();
    std::optional<SpeechTarget> speechTarget() const;
    void speakCurrent();
    void copyResult();
    void insert();
    void submitFeedback(const QString& reason, const QString& comment);
    // The dictation locale for my language.
    QString voiceLocale() const;

    bool isTranslating() const;
    PrimaryAction primaryAction() const;
    bool sourceIsForeign() const;
    bool showReply() const;
    bool canShowVariants() const;
    bool canSubmitFeedback() const;

signals:
    void sourceTextChanged();
    void contextTextChanged();
    void translatedTextChanged();
    void readingChanged();
    void backTranslationChanged();
    void variantsChanged();
    void loadingVariantsChanged();
    void isPinnedChanged();
    void modeChanged();
    void hasInsertTargetChanged();
    void fromHistoryChanged();
    void lastTokensChanged();
    void lastTidChanged();
    void feedbackPhaseChanged();
    void detectedSourceChanged();
    void effectiveTargetChanged();
    void phaseChanged();
    void isSpeakingChanged();
    void isListeningChanged();
    void voiceErrorChanged();
    void voiceErrorOpensSettingsChanged();
    void justCopiedChanged();
    // After any of the signals above.
    void changed();

private:
    struct Tasks;
    using ReadingStyle = SettingsStore::ReadingStyle;

    template <typename T> void assign(T& member, const T& value, void (TranslationViewModel::*notify)());

    void connectDictation();
    void stopSpeech();
    void cancelRequests();
    void cancelDebounce();
    void invalidateTranslation();
    void startRequest(const QString& source, Language target, Language detected,
                      const TranslationOptions& options);
    void afterTranslation(const QString& text, Language source, Language target, bool recordHistory);
    void fetchReading(const QString& text, ReadingStyle style);
    void fetchBackTranslation(const QString& text);
    UsageRecorder makeUsageSink();
    Language myLanguage() const;
    Language secondLanguage() const;
    Language automaticTarget(Language detected) const;
    ReadingStyle readingStyle() const;
    std::optional<QString> styleHint(Language target) const;

    void setTranslatedText(const QString& text);
    void appendTranslatedText(const QString& piece);
    void setReading(const QString& text);
    void setBackTranslation(const QString& text);
    void setVariants(const QStringList& variants);
    void setLoadingVariants(bool loading);
    void setMode(PanelMode mode);
    void setHasInsertTarget(bool value);
    void setFromHistory(bool value);
    void setLastTokens(std::optional<qint64> tokens);
    void setLastTid(const std::optional<QString>& tid);
    void setDetectedSource(Language language);
    void setEffectiveTarget(Language language);
    void setPhase(const Phase& phase);
    void setSpeaking(bool speaking);
    void setListening(bool listening);
    void setVoiceError(const std::optional<QString>& error);
    void setVoiceErrorOpensSettings(bool value);
    void setJustCopied(bool value);
    void applyTranscript(const QString& transcript);

    TranslationEngine& m_engine;
    SettingsStore& m_settings;
    SpeechService& m_speech;
    SpeechInputService& m_speechInput;
    Clipboard& m_pasteboard;
    DelayScheduler& m_scheduler;

    InsertHandler m_insertHandler;
    GlossaryProvider m_glossaryProvider;
    UsageRecorder m_usageRecorder;
    HistoryRecorder m_historyRecorder;
    HistoryLookup m_historyLookup;
    FeedbackHandler m_feedbackHandler;
    VoiceSettingsOpener m_voiceSettingsOpener;

    QString m_sourceText;
    QString m_contextText;
    QString m_translatedText;
    QString m_reading;
    QString m_backTranslation;
    QStringList m_variants;
    bool m_loadingVariants = false;
    bool m_isPinned = false;
    PanelMode m_mode = PanelMode::selection;
    bool m_hasInsertTarget = false;
    bool m_fromHistory = false;
    std::optional<qint64> m_lastTokens;
    std::optional<QString> m_lastTid;
    FeedbackPhase m_feedbackPhase = FeedbackPhase::idle;
    std::optional<FocusDiag> m_lastFocusContext;
    Language m_detectedSource = Language::Auto;
    Language m_effectiveTarget = Language::chinese;
    Phase m_phase;
    std::optional<Language> m_manualTarget;
    std::optional<QString> m_programmaticText;
    bool m_isSpeaking = false;
    bool m_isListening = false;
    std::optional<QString> m_voiceError;
    bool m_voiceErrorOpensSettings = false;
    QString m_voiceBase;
    bool m_justCopied = false;

    std::unique_ptr<Tasks> m_tasks;
};

} // namespace quenza
