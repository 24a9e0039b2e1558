#include "panel/TranslationViewModel.h"

#include "core/LanguageDetector.h"
#include "core/TranslationEngine.h"
#include "core/TranslationOptions.h"
#include "panel/AssignAndNotify.h"
#include "system/DelayScheduler.h"
#include "system/Log.h"

#include <QCoreApplication>
#include <QPointer>

#include <utility>

namespace quenza {

// The session's own tasks; the parts hold theirs. Destroying a handle cancels its task: the engine
// and the scheduler run no callback of a destroyed handle, so a cancelled task never touches the
// session again.
struct TranslationViewModel::Tasks {
    std::unique_ptr<TranslationStream> request;
    std::unique_ptr<PendingDelay> debounce;
    // Grows whenever the requests are cancelled, so that usage and id reports still queued from a
    // replaced translation are not put on the current one.
    quint64 translationSerial = 0;
};

TranslationViewModel::TranslationViewModel(TranslationEngine& engine, SettingsStore& settings,
                                           SpeechService& speech, SpeechInputService& speechInput,
                                           Clipboard& pasteboard, DelayScheduler& scheduler, QObject* parent)
    : QObject(parent), m_engine(engine), m_settings(settings), m_scheduler(scheduler),
      m_glossaryProvider([] { return QList<GlossaryTerm>(); }), m_tasks(std::make_unique<Tasks>())
{
    buildParts(speech, speechInput, pasteboard);
}

TranslationViewModel::~TranslationViewModel() = default;

void TranslationViewModel::buildParts(SpeechService& speech, SpeechInputService& speechInput,
                                      Clipboard& pasteboard)
{
    m_annotations = std::make_unique<SessionAnnotations>(m_engine, m_settings, m_scheduler,
                                                         [this] { return makeUsageSink(); });
    m_phrasings = std::make_unique<SessionPhrasings>(m_engine, m_settings, *this,
                                                     [this](const QString& text) { showVariant(text); });
    m_output = std::make_unique<SessionOutput>(pasteboard, m_scheduler, *this);
    m_feedback = std::make_unique<SessionFeedback>(*this, m_settings);
    m_voice = std::make_unique<SessionVoice>(
        speech, speechInput, m_settings, *this,
        [this](const QString& text, bool final) { applyTranscript(text, final); });
    connect(m_annotations.get(), &SessionAnnotations::changed, this, &TranslationViewModel::changed);
    connect(m_phrasings.get(), &SessionPhrasings::changed, this, &TranslationViewModel::changed);
    connect(m_output.get(), &SessionOutput::changed, this, &TranslationViewModel::changed);
    connect(m_feedback.get(), &SessionFeedback::changed, this, &TranslationViewModel::changed);
    connect(m_voice.get(), &SessionVoice::changed, this, &TranslationViewModel::changed);
}

// Hooks

void TranslationViewModel::setGlossaryProvider(GlossaryProvider provider)
{
    m_glossaryProvider = std::move(provider);
}

void TranslationViewModel::setUsageRecorder(UsageRecorder recorder)
{
    m_usageRecorder = std::move(recorder);
}

void TranslationViewModel::setHistoryRecorder(HistoryRecorder recorder)
{
    m_historyRecorder = std::move(recorder);
}

void TranslationViewModel::setHistoryLookup(HistoryLookup lookup)
{
    m_historyLookup = std::move(lookup);
}

// Field changes

void TranslationViewModel::setSourceText(const QString& text)
{
    assignAndNotify(*this, m_sourceText, text, &TranslationViewModel::sourceTextChanged);
}

void TranslationViewModel::setContextText(const QString& text)
{
    assignAndNotify(*this, m_contextText, text, &TranslationViewModel::contextTextChanged);
}

void TranslationViewModel::setPinned(bool pinned)
{
    assignAndNotify(*this, m_isPinned, pinned, &TranslationViewModel::isPinnedChanged);
}

void TranslationViewModel::setTranslatedText(const QString& text)
{
    if (text != m_translatedText)
        ++m_translatedTextReplacements;
    assignAndNotify(*this, m_translatedText, text, &TranslationViewModel::translatedTextChanged);
}

void TranslationViewModel::appendTranslatedText(const QString& piece)
{
    // In place: a long translation arrives in many small pieces, often hundreds in one read of the
    // network, so the change is announced once per turn of the event loop, not once per piece.
    if (piece.isEmpty())
        return;
    m_translatedText += piece;
    if (m_pieceNoticePending)
        return;
    m_pieceNoticePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_pieceNoticePending = false;
            emit translatedTextChanged();
            emit changed();
        },
        Qt::QueuedConnection);
}

void TranslationViewModel::setMode(PanelMode mode)
{
    assignAndNotify(*this, m_mode, mode, &TranslationViewModel::modeChanged);
}

void TranslationViewModel::setHasInsertTarget(bool value)
{
    assignAndNotify(*this, m_hasInsertTarget, value, &TranslationViewModel::hasInsertTargetChanged);
}

void TranslationViewModel::setFromHistory(bool value)
{
    assignAndNotify(*this, m_fromHistory, value, &TranslationViewModel::fromHistoryChanged);
}

void TranslationViewModel::setLastTokens(std::optional<qint64> tokens)
{
    assignAndNotify(*this, m_lastTokens, tokens, &TranslationViewModel::lastTokensChanged);
}

void TranslationViewModel::setLastTid(const std::optional<QString>& tid)
{
    assignAndNotify(*this, m_lastTid, tid, &TranslationViewModel::lastTidChanged);
}

void TranslationViewModel::setDetectedSource(Language language)
{
    assignAndNotify(*this, m_detectedSource, language, &TranslationViewModel::detectedSourceChanged);
}

void TranslationViewModel::setEffectiveTarget(Language language)
{
    assignAndNotify(*this, m_effectiveTarget, language, &TranslationViewModel::effectiveTargetChanged);
}

void TranslationViewModel::setPhase(const Phase& phase)
{
    assignAndNotify(*this, m_phase, phase, &TranslationViewModel::phaseChanged);
}

// Preferences as the session reads them

Language TranslationViewModel::myLanguage() const
{
    return m_settings.defaultTargetLanguage();
}

Language TranslationViewModel::secondLanguage() const
{
    return m_settings.secondaryLanguage();
}

Language TranslationViewModel::automaticTarget(Language detected) const
{
    return m_manualTarget.value_or(LanguageDetector::target(detected, myLanguage(), secondLanguage()));
}

std::optional<QString> TranslationViewModel::styleHint(Language target) const
{
    if (target != Language::japanese)
        return std::nullopt;
    switch (m_settings.japaneseStyleOrDefault().value()) {
    case SettingsStore::JapaneseStyle::polite:
        return QStringLiteral("礼貌、丁寧語");
    case SettingsStore::JapaneseStyle::business:
        return QStringLiteral("商务敬语、ビジネス文体");
    case SettingsStore::JapaneseStyle::normal:
        break;
    }
    return std::nullopt;
}

// Starting a session

void TranslationViewModel::cancelRequests()
{
    ++m_tasks->translationSerial;
    m_tasks->request.reset();
    m_annotations->cancelBackTranslation();
    m_phrasings->cancel();
}

void TranslationViewModel::cancelDebounce()
{
    m_tasks->debounce.reset();
}

void TranslationViewModel::abandonRequests()
{
    if (isTranslating()) {
        clearResult();
        setPhase(Phase::idle);
        return;
    }
    cancelRequests();
}

void TranslationViewModel::clearResult()
{
    cancelRequests();
    setTranslatedText(QString());
    m_annotations->clear();
    m_phrasings->clear();
    setLastTokens(std::nullopt);
    setLastTid(std::nullopt);
}

void TranslationViewModel::setSource(const QString& text, bool hasInsertTarget,
                                     const std::optional<FocusDiag>& context)
{
    m_voice->stopSpeaking();
    // A delay left from edits of the previous session must not translate this one's text.
    cancelDebounce();
    setMode(PanelMode::selection);
    m_manualTarget.reset();
    m_feedback->setFeedbackPhase(SessionFeedback::FeedbackPhase::idle);
    m_voice->clearVoiceError();
    m_lastFocusContext = context;
    m_programmaticText = text;
    setSourceText(text);
    setContextText(QString());
    setHasInsertTarget(hasInsertTarget);
    translateNow();
}

void TranslationViewModel::prepareManualInput(bool hasInsertTarget, const std::optional<FocusDiag>& context)
{
    m_voice->stopSpeaking();
    setMode(PanelMode::compose);
    cancelDebounce();
    m_manualTarget.reset();
    m_feedback->setFeedbackPhase(SessionFeedback::FeedbackPhase::idle);
    m_programmaticText.reset();
    setSourceText(QString());
    setContextText(QString());
    clearResult();
    setFromHistory(false);
    m_voice->clearVoiceError();
    setPhase(Phase::idle);
    setDetectedSource(Language::Auto);
    setEffectiveTarget(secondLanguage());
    m_lastFocusContext = context;
    setHasInsertTarget(hasInsertTarget);
}

// By value: the background is often the session's own source text, which the reset clears.
void TranslationViewModel::prepareReply(QString background, Language replyTo)
{
    prepareManualInput(false, std::nullopt);
    setMode(PanelMode::reply);
    setContextText(background.trimmed());
    m_manualTarget = replyTo;
    setEffectiveTarget(replyTo);
}

// Translating

void TranslationViewModel::translateNow()
{
    const QString src = m_sourceText.trimmed();
    if (src.isEmpty()) {
        // The notes, the counts and the languages of the last translation stay.
        cancelRequests();
        m_phrasings->clear();
        setTranslatedText(QString());
        setPhase(Phase::idle);
        return;
    }

    const Language detected = LanguageDetector::detect(src);
    setDetectedSource(detected);
    const Language target = automaticTarget(detected);

    setEffectiveTarget(target);
    clearResult();
    setFromHistory(false);

    const QString background = m_contextText.trimmed();
    TranslationOptions options;
    options.glossary = m_glossaryProvider ? m_glossaryProvider() : QList<GlossaryTerm>();
    options.style = styleHint(target);
    if (!background.isEmpty())
        options.background = background;
    const qsizetype matchedTerms = options.matchedTerms(src, target).size();

    if (!options.background && matchedTerms == 0 && m_historyLookup) {
        const std::optional<QString> stored = m_historyLookup(src, target);
        if (stored && !stored->isEmpty()) {
            setTranslatedText(*stored);
            setFromHistory(true);
            setPhase(Phase::done);
            qCDebug(Log::translate(), "命中历史复用: %s→%s", qUtf8Printable(detected.rawValue()),
                    qUtf8Printable(target.rawValue()));
            afterTranslation(src, detected, target, false);
            return;
        }
    }

    setPhase(Phase::loading);
    qCDebug(Log::translate(), "开始: %s→%s, 源字符=%lld, 术语=%lld 风格=%s 背景=%s",
            qUtf8Printable(detected.rawValue()), qUtf8Printable(target.rawValue()),
            static_cast<long long>(Log::characterCount(src)), static_cast<long long>(matchedTerms),
            qUtf8Printable(options.style.value_or(QStringLiteral("无"))), options.background ? "有" : "无");
    startRequest(src, target, detected, options);
}

void TranslationViewModel::startRequest(const QString& src, Language target, Language detected,
                                        const TranslationOptions& options)
{
    const quint64 serial = m_tasks->translationSerial;
    QPointer<TranslationViewModel> self(this);

    TranslationStream::Callbacks callbacks;
    callbacks.onUsage = makeUsageSink();
    callbacks.onTranslationId = [self, serial](const QString& tid) {
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, serial, tid] {
                if (self && self->m_tasks->translationSerial == serial)
                    self->setLastTid(tid);
            },
            Qt::QueuedConnection);
    };
    callbacks.onPiece = [this](const QString& piece) {
        if (m_phase.kind() != Phase::streaming) {
            setPhase(Phase::streaming);
            qCDebug(Log::translate(), "首字节到达");
        }
        appendTranslatedText(piece);
    };
    callbacks.onFinished = [this, src, detected, target](const std::optional<TranslationError>& error) {
        if (error) {
            const QString message = error->errorDescription();
            setPhase(Phase::failed(message));
            qCCritical(Log::translate(), "错误: %s", qUtf8Printable(message));
            return;
        }
        setPhase(Phase::done);
        qCDebug(Log::translate(), "完成: 译文字符=%lld",
                static_cast<long long>(Log::characterCount(m_translatedText)));
        afterTranslation(src, detected, target, true);
    };
    m_tasks->request = m_engine.translate(src, target, options, m_settings.config(), std::move(callbacks));
}

TranslationViewModel::UsageRecorder TranslationViewModel::makeUsageSink()
{
    const quint64 serial = m_tasks->translationSerial;
    QPointer<TranslationViewModel> self(this);
    return [self, serial, recorder = m_usageRecorder](const TokenUsage& usage) {
        if (recorder)
            recorder(usage);
        // Posted even from the GUI thread, so the count changes after the report, as from any thread.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [self, serial, usage] {
                if (!self || self->m_tasks->translationSerial != serial)
                    return;
                self->setLastTokens(self->m_lastTokens.value_or(0) + usage.promptTokens +
                                    usage.completionTokens);
            },
            Qt::QueuedConnection);
    };
}

void TranslationViewModel::afterTranslation(const QString& text, Language source, Language target,
                                            bool recordHistory)
{
    if (recordHistory && m_historyRecorder)
        m_historyRecorder(text, m_translatedText, source, target);
    if (target == Language::japanese) {
        m_annotations->showReading(m_translatedText);
        if (m_settings.showBackTranslation() && m_hasInsertTarget)
            m_annotations->startBackTranslation(m_translatedText);
    } else if (source == Language::japanese) {
        m_annotations->showReading(text);
    }
    if (m_settings.autoCopyOnFinish())
        m_output->copyResult();
    if (m_settings.autoSpeak())
        m_voice->speakCurrent();
}

void TranslationViewModel::showVariant(const QString& text)
{
    setTranslatedText(text);
    m_annotations->clear();
    m_annotations->showReading(text);
}

void TranslationViewModel::applyTranscript(const QString& text, bool final)
{
    // Set first, so the editor's change notification that follows is ignored.
    m_programmaticText = text;
    setSourceText(text);
    if (final)
        translateNow();
}

// Panel operations

void TranslationViewModel::selectTarget(Language language)
{
    m_manualTarget = language;
    setEffectiveTarget(language);
    const QString s = m_sourceText.trimmed();
    if (s.isEmpty())
        return;
    setDetectedSource(LanguageDetector::detect(s));
    if (!m_translatedText.isEmpty() || isTranslating() || m_settings.liveTranslate())
        translateNow();
}

void TranslationViewModel::sourceEdited()
{
    if (m_programmaticText) {
        const bool ownText = *m_programmaticText == m_sourceText;
        m_programmaticText.reset();
        if (ownText)
            return;
    }
    cancelDebounce();
    if (!m_settings.liveTranslate()) {
        invalidateTranslation();
        return;
    }
    m_tasks->debounce = m_scheduler.after(liveTranslationDelay, [this] { translateNow(); });
}

void TranslationViewModel::invalidateTranslation()
{
    // The history badge stays as it was.
    clearResult();
    setPhase(Phase::idle);
    const QString src = m_sourceText.trimmed();
    if (src.isEmpty())
        return;
    setDetectedSource(LanguageDetector::detect(src));
    setEffectiveTarget(automaticTarget(m_detectedSource));
}

// Computed properties

bool TranslationViewModel::isTranslating() const
{
    return m_phase.kind() == Phase::loading || m_phase.kind() == Phase::streaming;
}

bool TranslationViewModel::sourceIsForeign() const
{
    return m_detectedSource != Language::Auto && m_detectedSource != myLanguage();
}

bool TranslationViewModel::showReply() const
{
    return m_mode == PanelMode::selection && sourceIsForeign() && !m_hasInsertTarget &&
           !m_translatedText.isEmpty();
}

} // namespace quenza
