#pragma once

#include "core/GlossaryTerm.h"
#include "core/Language.h"
#include "core/TokenUsage.h"
#include "core/TranslationOptions.h"
#include "panel/PanelMode.h"
#include "panel/SessionAnnotations.h"
#include "panel/SessionFeedback.h"
#include "panel/SessionOutput.h"
#include "panel/SessionPhrasings.h"
#include "panel/SessionVoice.h"
#include "settings/SettingsStore.h"
#include "system/FocusDiag.h"

#include <QList>
#include <QObject>
#include <QString>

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

// The one translation session: the translation's state and the operations the floating panel
// binds to. Its parts do the jobs around the translation: read-aloud and dictation (`voice()`),
// feedback (`feedback()`), phrasings (`phrasings()`), the reading and back-translation
// (`annotations()`) and copy and insertion (`output()`); `changed` follows their changes too.
// Entry operations start a new session in place. All state lives on the GUI thread; every task
// (request, back-translation, phrasings, live-translation delay, copy reset) is owned by the
// session or a part and, once cancelled or replaced, changes nothing.
class TranslationViewModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sourceText READ sourceText WRITE setSourceText NOTIFY sourceTextChanged)
    Q_PROPERTY(QString contextText READ contextText WRITE setContextText NOTIFY contextTextChanged)
    Q_PROPERTY(QString translatedText READ translatedText NOTIFY translatedTextChanged)
    Q_PROPERTY(bool isPinned READ isPinned WRITE setPinned NOTIFY isPinnedChanged)
    Q_PROPERTY(quenza::PanelMode mode READ mode NOTIFY modeChanged)
    Q_PROPERTY(bool hasInsertTarget READ hasInsertTarget NOTIFY hasInsertTargetChanged)
    Q_PROPERTY(bool fromHistory READ fromHistory NOTIFY fromHistoryChanged)
    Q_PROPERTY(std::optional<qint64> lastTokens READ lastTokens NOTIFY lastTokensChanged)
    Q_PROPERTY(std::optional<QString> lastTid READ lastTid NOTIFY lastTidChanged)
    Q_PROPERTY(quenza::Language detectedSource READ detectedSource NOTIFY detectedSourceChanged)
    Q_PROPERTY(quenza::Language effectiveTarget READ effectiveTarget NOTIFY effectiveTargetChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    // Computed from the fields above; `changed` follows every change of any field.
    Q_PROPERTY(bool isTranslating READ isTranslating NOTIFY changed)
    Q_PROPERTY(bool sourceIsForeign READ sourceIsForeign NOTIFY changed)
    Q_PROPERTY(bool showReply READ showReply NOTIFY changed)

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

    using GlossaryProvider = std::function<QList<GlossaryTerm>()>;
    // May be called on any thread.
    using UsageRecorder = SessionAnnotations::UsageRecorder;
    using HistoryRecorder =
        std::function<void(const QString& source, const QString& translation, Language from, Language to)>;
    using HistoryLookup = std::function<std::optional<QString>(const QString& source, Language target)>;

    static constexpr std::chrono::milliseconds liveTranslationDelay{1000};

    // Builds the parts over the services. `scheduler` runs every delay.
    TranslationViewModel(TranslationEngine& engine, SettingsStore& settings, SpeechService& speech,
                         SpeechInputService& speechInput, Clipboard& pasteboard, DelayScheduler& scheduler,
                         QObject* parent = nullptr);
    ~TranslationViewModel() override;

    // Hooks; a missing one is skipped. The parts take their own (insertion, feedback, dictation settings).
    void setGlossaryProvider(GlossaryProvider provider);
    void setUsageRecorder(UsageRecorder recorder);
    void setHistoryRecorder(HistoryRecorder recorder);
    void setHistoryLookup(HistoryLookup lookup);

    SessionVoice& voice() const { return *m_voice; }
    SessionFeedback& feedback() const { return *m_feedback; }
    SessionPhrasings& phrasings() const { return *m_phrasings; }
    SessionAnnotations& annotations() const { return *m_annotations; }
    SessionOutput& output() const { return *m_output; }

    const QString& sourceText() const { return m_sourceText; }
    const QString& contextText() const { return m_contextText; }
    const QString& translatedText() const { return m_translatedText; }
    // Grows whenever the translated text is replaced rather than extended at its end, so that a
    // view can add just the new end otherwise.
    quint64 translatedTextReplacements() const { return m_translatedTextReplacements; }
    bool isPinned() const { return m_isPinned; }
    PanelMode mode() const { return m_mode; }
    bool hasInsertTarget() const { return m_hasInsertTarget; }
    bool fromHistory() const { return m_fromHistory; }
    std::optional<qint64> lastTokens() const { return m_lastTokens; }
    const std::optional<QString>& lastTid() const { return m_lastTid; }
    const std::optional<FocusDiag>& lastFocusContext() const { return m_lastFocusContext; }
    Language detectedSource() const { return m_detectedSource; }
    Language effectiveTarget() const { return m_effectiveTarget; }
    const Phase& phase() const { return m_phase; }
    std::optional<Language> manualTarget() const { return m_manualTarget; }

    SettingsStore& settings() const { return m_settings; }

    // The editors write these, then call sourceEdited().
    void setSourceText(const QString& text);
    void setContextText(const QString& text);
    // The panel's pin control; no session operation resets it.
    void setPinned(bool pinned);

    // Starting a session. Each cancels the requests and the pending live-translation delay of the
    // previous one.
    void setSource(const QString& text, bool hasInsertTarget, const std::optional<FocusDiag>& context);
    void prepareManualInput(bool hasInsertTarget, const std::optional<FocusDiag>& context);
    void prepareReply(QString background, Language replyTo);

    // The panel that shows the requests went away: cancels the translation (with its retry), the
    // back-translation and the phrasings. A translation still arriving is dropped and the phase
    // goes back to idle; a finished one stays.
    void abandonRequests();

    // Operations of the panel.
    void selectTarget(Language language);
    void sourceEdited();
    void translateNow();

    bool isTranslating() const;
    bool sourceIsForeign() const;
    bool showReply() const;

signals:
    void sourceTextChanged();
    void contextTextChanged();
    void translatedTextChanged();
    void isPinnedChanged();
    void modeChanged();
    void hasInsertTargetChanged();
    void fromHistoryChanged();
    void lastTokensChanged();
    void lastTidChanged();
    void detectedSourceChanged();
    void effectiveTargetChanged();
    void phaseChanged();
    // After any of the signals above, and after every change of a part.
    void changed();

private:
    struct Tasks;

    void buildParts(SpeechService& speech, SpeechInputService& speechInput, Clipboard& pasteboard);
    void cancelRequests();
    void cancelDebounce();
    // Cancels the requests and empties the translation, its notes, its phrasings, its token count
    // and its identifier; the phase and the history flag are the caller's.
    void clearResult();
    void invalidateTranslation();
    void startRequest(const QString& source, Language target, Language detected,
                      const TranslationOptions& options);
    void afterTranslation(const QString& text, Language source, Language target, bool recordHistory);
    void applyTranscript(const QString& text, bool final);
    void showVariant(const QString& text);
    UsageRecorder makeUsageSink();
    // The language the user translates into by default.
    Language myLanguage() const;
    Language secondLanguage() const;
    Language automaticTarget(Language detected) const;
    std::optional<QString> styleHint(Language target) const;

    void setTranslatedText(const QString& text);
    void appendTranslatedText(const QString& piece);
    void setMode(PanelMode mode);
    void setHasInsertTarget(bool value);
    void setFromHistory(bool value);
    void setLastTokens(std::optional<qint64> tokens);
    void setLastTid(const std::optional<QString>& tid);
    void setDetectedSource(Language language);
    void setEffectiveTarget(Language language);
    void setPhase(const Phase& phase);

    TranslationEngine& m_engine;
    SettingsStore& m_settings;
    DelayScheduler& m_scheduler;

    GlossaryProvider m_glossaryProvider;
    UsageRecorder m_usageRecorder;
    HistoryRecorder m_historyRecorder;
    HistoryLookup m_historyLookup;

    QString m_sourceText;
    QString m_contextText;
    QString m_translatedText;
    quint64 m_translatedTextReplacements = 0;
    bool m_pieceNoticePending = false;
    bool m_isPinned = false;
    PanelMode m_mode = PanelMode::selection;
    bool m_hasInsertTarget = false;
    bool m_fromHistory = false;
    std::optional<qint64> m_lastTokens;
    std::optional<QString> m_lastTid;
    std::optional<FocusDiag> m_lastFocusContext;
    Language m_detectedSource = Language::Auto;
    Language m_effectiveTarget = Language::chinese;
    Phase m_phase;
    std::optional<Language> m_manualTarget;
    std::optional<QString> m_programmaticText;

    std::unique_ptr<Tasks> m_tasks;
    // After the tasks, so that the parts go first: a part's report of usage reads the tasks.
    std::unique_ptr<SessionAnnotations> m_annotations;
    std::unique_ptr<SessionPhrasings> m_phrasings;
    std::unique_ptr<SessionOutput> m_output;
    std::unique_ptr<SessionFeedback> m_feedback;
    std::unique_ptr<SessionVoice> m_voice;
};

} // namespace quenza
