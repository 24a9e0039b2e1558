#include "panel/TranslationViewModel.h"

#include "core/LanguageDetector.h"
#include "core/ReadingService.h"
#include "core/TranslationEngine.h"
#include "core/TranslationOptions.h"
#include "system/Clipboard.h"
#include "system/DelayScheduler.h"
#include "system/Log.h"
#include "system/SpeechInputService.h"
#include "system/SpeechService.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>

#include <utility>

namespace quenza {

// Every task of the session. Destroying a handle cancels its task: the engine and the scheduler
// run no callback of a destroyed handle, so a cancelled task never touches the session again.
struct TranslationViewModel::Tasks {
    std::unique_ptr<TranslationStream> request;
    std::unique_ptr<PendingDelay> debounce;
    // The back-translation waits in `backTransDelay`, then streams in `backTrans`.
    std::unique_ptr<PendingDelay> backTransDelay;
    std::unique_ptr<TranslationStream> backTrans;
    std::unique_ptr<NetworkCall> variants;
    std::unique_ptr<PendingDelay> copyReset;
    // Grows whenever the requests are cancelled, so that usage and id reports still queued from a
    // replaced translation are not put on the current one.
    quint64 translationSerial = 0;
};

TranslationViewModel::TranslationViewModel(TranslationEngine& engine, SettingsStore& settings,
                                           SpeechService& speech, SpeechInputService& speechInput,
                                           Clipboard& pasteboard, DelayScheduler& scheduler, QObject* parent)
    : QObject(parent), m_engine(engine), m_settings(settings), m_speech(speech), m_speechInput(speechInput),
      m_pasteboard(pasteboard), m_scheduler(scheduler),
      m_glossaryProvider([] { return QList<GlossaryTerm>(); }), m_tasks(std::make_unique<Tasks>())
{
    connectDictation();
    m_isSpeaking = m_speech.isSpeaking();
    connect(&m_speech, &SpeechService::isSpeakingChanged, this,
            [this](bool speaking) { setSpeaking(speaking); });
}

TranslationViewModel::~TranslationViewModel()
{
    // The dictation service outlives the session; its callbacks hold the session weakly, but
    // detaching them keeps it from calling into a dead object's captures.
    m_speechInput.setOnPartial({});
    m_speechInput.setOnFinal({});
    m_speechInput.setOnStateChange({});
    m_speechInput.setOnError({});
    m_speechInput.setLocaleProvider([] { return QLocale(QStringLiteral("zh_CN")); });
}

// Hooks

void TranslationViewModel::setInsertHandler(InsertHandler handler)
{
    m_insertHandler = std::move(handler);
}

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

void TranslationViewModel::setFeedbackHandler(FeedbackHandler handler)
{
    const bool hadHandler = bool(m_feedbackHandler);
    m_feedbackHandler = std::move(handler);
    if (hadHandler != bool(m_feedbackHandler))
        emit changed();
}

void TranslationViewModel::setVoiceSettingsOpener(VoiceSettingsOpener opener)
{
    m_voiceSettingsOpener = std::move(opener);
}

// Field changes

template <typename T>
void TranslationViewModel::assign(T& member, const T& value, void (TranslationViewModel::*notify)())
{
    if (member == value)
        return;
    member = value;
    emit(this->*notify)();
    emit changed();
}

void TranslationViewModel::setSourceText(const QString& text)
{
    assign(m_sourceText, text, &TranslationViewModel::sourceTextChanged);
}

void TranslationViewModel::setContextText(const QString& text)
{
    assign(m_contextText, text, &TranslationViewModel::contextTextChanged);
}

void TranslationViewModel::setPinned(bool pinned)
{
    assign(m_isPinned, pinned, &TranslationViewModel::isPinnedChanged);
}

void TranslationViewModel::setFeedbackPhase(FeedbackPhase phase)
{
    assign(m_feedbackPhase, phase, &TranslationViewModel::feedbackPhaseChanged);
}

void TranslationViewModel::setTranslatedText(const QString& text)
{
    assign(m_translatedText, text, &TranslationViewModel::translatedTextChanged);
}

void TranslationViewModel::appendTranslatedText(const QString& piece)
{
    // In place: a long translation arrives in many small pieces.
    if (piece.isEmpty())
        return;
    m_translatedText += piece;
    emit translatedTextChanged();
    emit changed();
}

void TranslationViewModel::setReading(const QString& text)
{
    assign(m_reading, text, &TranslationViewModel::readingChanged);
}

void TranslationViewModel::setBackTranslation(const QString& text)
{
    assign(m_backTranslation, text, &TranslationViewModel::backTranslationChanged);
}

void TranslationViewModel::setVariants(const QStringList& variants)
{
    assign(m_variants, variants, &TranslationViewModel::variantsChanged);
}

void TranslationViewModel::setLoadingVariants(bool loading)
{
    assign(m_loadingVariants, loading, &TranslationViewModel::loadingVariantsChanged);
}

void TranslationViewModel::setMode(PanelMode mode)
{
    assign(m_mode, mode, &TranslationViewModel::modeChanged);
}

void TranslationViewModel::setHasInsertTarget(bool value)
{
    assign(m_hasInsertTarget, value, &TranslationViewModel::hasInsertTargetChanged);
}

void TranslationViewModel::setFromHistory(bool value)
{
    assign(m_fromHistory, value, &TranslationViewModel::fromHistoryChanged);
}

void TranslationViewModel::setLastTokens(std::optional<qint64> tokens)
{
    assign(m_lastTokens, tokens, &TranslationViewModel::lastTokensChanged);
}

void TranslationViewModel::setLastTid(const std::optional<QString>& tid)
{
    assign(m_lastTid, tid, &TranslationViewModel::lastTidChanged);
}

void TranslationViewModel::setDetectedSource(Language language)
{
    assign(m_detectedSource, language, &TranslationViewModel::detectedSourceChanged);
}

void TranslationViewModel::setEffectiveTarget(Language language)
{
    assign(m_effectiveTarget, language, &TranslationViewModel::effectiveTargetChanged);
}

void TranslationViewModel::setPhase(const Phase& phase)
{
    assign(m_phase, phase, &TranslationViewModel::phaseChanged);
}

void TranslationViewModel::setSpeaking(bool speaking)
{
    assign(m_isSpeaking, speaking, &TranslationViewModel::isSpeakingChanged);
}

void TranslationViewModel::setListening(bool listening)
{
    assign(m_isListening, listening, &TranslationViewModel::isListeningChanged);
}

void TranslationViewModel::setVoiceError(const std::optional<QString>& error)
{
    assign(m_voiceError, error, &TranslationViewModel::voiceErrorChanged);
}

void TranslationViewModel::setVoiceErrorOpensSettings(bool value)
{
    assign(m_voiceErrorOpensSettings, value, &TranslationViewModel::voiceErrorOpensSettingsChanged);
}

void TranslationViewModel::setJustCopied(bool value)
{
    assign(m_justCopied, value, &TranslationViewModel::justCopiedChanged);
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

TranslationViewModel::ReadingStyle TranslationViewModel::readingStyle() const
{
    return m_settings.readingStyle().value_or(ReadingStyle::hiragana);
}

std::optional<QString> TranslationViewModel::styleHint(Language target) const
{
    if (target != Language::japanese)
        return std::nullopt;
    switch (m_settings.japaneseStyle().value_or(SettingsStore::JapaneseStyle::normal).value()) {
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

void TranslationViewModel::stopSpeech()
{
    m_speech.stopSpeaking();
}

void TranslationViewModel::cancelRequests()
{
    ++m_tasks->translationSerial;
    m_tasks->request.reset();
    m_tasks->backTransDelay.reset();
    m_tasks->backTrans.reset();
    m_tasks->variants.reset();
}

void TranslationViewModel::cancelDebounce()
{
    m_tasks->debounce.reset();
}

void TranslationViewModel::setSource(const QString& text, bool hasInsertTarget,
                                     const std::optional<FocusDiag>& context)
{
    stopSpeech();
    // A delay left from edits of the previous session must not translate this one's text.
    cancelDebounce();
    setMode(PanelMode::selection);
    m_manualTarget.reset();
    setFeedbackPhase(FeedbackPhase::idle);
    setVoiceError(std::nullopt);
    setVoiceErrorOpensSettings(false);
    m_lastFocusContext = context;
    m_programmaticText = text;
    setSourceText(text);
    setContextText(QString());
    setHasInsertTarget(hasInsertTarget);
    translateNow();
}

void TranslationViewModel::prepareManualInput(bool hasInsertTarget, const std::optional<FocusDiag>& context)
{
    stopSpeech();
    setMode(PanelMode::compose);
    cancelRequests();
    cancelDebounce();
    m_manualTarget.reset();
    setFeedbackPhase(FeedbackPhase::idle);
    m_programmaticText.reset();
    setSourceText(QString());
    setContextText(QString());
    setTranslatedText(QString());
    setReading(QString());
    setBackTranslation(QString());
    setVariants({});
    setLoadingVariants(false);
    setLastTokens(std::nullopt);
    setLastTid(std::nullopt);
    setFromHistory(false);
    setVoiceError(std::nullopt);
    setVoiceErrorOpensSettings(false);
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
    cancelRequests();
    setVariants({});
    setLoadingVariants(false);

    const QString src = m_sourceText.trimmed();
    if (src.isEmpty()) {
        setTranslatedText(QString());
        setPhase(Phase::idle);
        return;
    }

    const Language detected = LanguageDetector::detect(src);
    setDetectedSource(detected);
    const Language target = automaticTarget(detected);

    setEffectiveTarget(target);
    setTranslatedText(QString());
    setReading(QString());
    setBackTranslation(QString());
    setLastTokens(std::nullopt);
    setLastTid(std::nullopt);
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
    const ReadingStyle style = readingStyle();
    if (target == Language::japanese) {
        fetchReading(m_translatedText, style);
        if (m_settings.showBackTranslation() && m_hasInsertTarget)
            fetchBackTranslation(m_translatedText);
    } else if (source == Language::japanese) {
        fetchReading(text, style);
    }
    if (m_settings.autoCopyOnFinish())
        copyResult();
    if (m_settings.autoSpeak())
        speakCurrent();
}

void TranslationViewModel::fetchReading(const QString& text, ReadingStyle style)
{
    switch (style.value()) {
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

void TranslationViewModel::fetchBackTranslation(const QString& text)
{
    m_tasks->backTransDelay.reset();
    m_tasks->backTrans.reset();
    setBackTranslation(QString());
    m_tasks->backTransDelay = m_scheduler.after(backTranslationDelay, [this, text] {
        auto accumulated = std::make_shared<QString>();
        TranslationStream::Callbacks callbacks;
        callbacks.onUsage = makeUsageSink();
        callbacks.onPiece = [this, accumulated](const QString& piece) {
            accumulated->append(piece);
            if (LanguageDetector::containsKana(*accumulated)) {
                setBackTranslation(QString());
                // Not reading the rest cancels the request.
                m_tasks->backTrans.reset();
                return;
            }
            setBackTranslation(*accumulated);
        };
        // A failed back-translation is dropped: what was shown stays.
        callbacks.onFinished = [](const std::optional<TranslationError>&) {};
        m_tasks->backTrans = m_engine.translate(text, Language::chinese, TranslationOptions::none(),
                                                m_settings.config(), std::move(callbacks));
    });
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
    cancelRequests();
    setTranslatedText(QString());
    setReading(QString());
    setBackTranslation(QString());
    setVariants({});
    setLoadingVariants(false);
    setLastTokens(std::nullopt);
    setLastTid(std::nullopt);
    setPhase(Phase::idle);
    const QString src = m_sourceText.trimmed();
    if (src.isEmpty())
        return;
    setDetectedSource(LanguageDetector::detect(src));
    setEffectiveTarget(automaticTarget(m_detectedSource));
}

void TranslationViewModel::loadVariants()
{
    if (!canShowVariants())
        return;
    const QString s = m_sourceText.trimmed();
    if (s.isEmpty())
        return;
    setLoadingVariants(true);
    setVariants({});
    m_tasks->variants.reset();
    m_tasks->variants = m_engine.variants(s, Language::japanese, 3, m_settings.config(),
                                          [this](const TranslationEngine::VariantsResult& result) {
                                              setVariants(result ? *result : QStringList());
                                              setLoadingVariants(false);
                                          });
}

void TranslationViewModel::useVariant(const QString& text)
{
    m_tasks->variants.reset();
    setTranslatedText(text);
    setVariants({});
    setLoadingVariants(false);
    setReading(QString());
    setBackTranslation(QString());
    const ReadingStyle style = readingStyle();
    if (style != ReadingStyle::off)
        fetchReading(text, style);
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

bool TranslationViewModel::canShowVariants() const
{
    return m_effectiveTarget == Language::japanese && !m_translatedText.isEmpty();
}

bool TranslationViewModel::canSubmitFeedback() const
{
    return m_feedbackHandler && !m_translatedText.isEmpty() && !m_settings.useCustomBackend();
}

PrimaryAction TranslationViewModel::primaryAction() const
{
    if (m_translatedText.isEmpty())
        return PrimaryAction::none;
    switch (m_mode) {
    case PanelMode::selection:
        return m_hasInsertTarget ? PrimaryAction::replace : PrimaryAction::none;
    case PanelMode::compose:
        return m_hasInsertTarget ? PrimaryAction::insert : PrimaryAction::copy;
    case PanelMode::reply:
        return PrimaryAction::copy;
    }
    return PrimaryAction::none;
}

// Voice

QString TranslationViewModel::voiceLocale() const
{
    switch (myLanguage().value()) {
    case Language::japanese:
        return QStringLiteral("ja-JP");
    case Language::english:
        return QStringLiteral("en-US");
    case Language::korean:
        return QStringLiteral("ko-KR");
    case Language::traditionalChinese:
        return QStringLiteral("zh-TW");
    case Language::cantonese:
        return QStringLiteral("zh-HK");
    default:
        return QStringLiteral("zh-CN");
    }
}

void TranslationViewModel::connectDictation()
{
    QPointer<TranslationViewModel> self(this);
    m_speechInput.setLocaleProvider(
        [self] { return QLocale(self ? self->voiceLocale() : QStringLiteral("zh-CN")); });
    m_speechInput.setOnStateChange([self](bool listening) {
        if (self)
            self->setListening(listening);
    });
    m_speechInput.setOnPartial([self](const QString& transcript) {
        if (self)
            self->applyTranscript(transcript);
    });
    m_speechInput.setOnFinal([self](const QString& transcript) {
        if (!self)
            return;
        self->applyTranscript(transcript);
        self->translateNow();
    });
    m_speechInput.setOnError([self](const QString& message) {
        if (!self)
            return;
        self->setListening(false);
        if (message.contains(QStringLiteral("dictation"), Qt::CaseInsensitive)) {
            self->setVoiceError(
                tr("语音输入需先开启系统「听写」：系统设置 ▸ 键盘 ▸ 听写。", "voice needs dictation"));
            self->setVoiceErrorOpensSettings(true);
        } else {
            self->setVoiceError(message);
            self->setVoiceErrorOpensSettings(false);
        }
    });
}

void TranslationViewModel::applyTranscript(const QString& transcript)
{
    const QString text = m_voiceBase + transcript;
    // Set first, so the editor's change notification that follows is ignored.
    m_programmaticText = text;
    setSourceText(text);
}

void TranslationViewModel::toggleVoice()
{
    setVoiceError(std::nullopt);
    if (!m_isListening)
        m_voiceBase = m_sourceText;
    if (m_speechInput.isListening())
        m_speechInput.stop();
    else
        m_speechInput.start();
}

void TranslationViewModel::openVoiceSettings()
{
    if (m_voiceSettingsOpener)
        m_voiceSettingsOpener();
}

std::optional<TranslationViewModel::SpeechTarget> TranslationViewModel::speechTarget() const
{
    const QString japanese = QStringLiteral("ja-JP");
    if (m_effectiveTarget == Language::japanese && !m_translatedText.isEmpty())
        return SpeechTarget{m_translatedText, japanese};
    if (m_detectedSource == Language::japanese && !m_sourceText.isEmpty())
        return SpeechTarget{m_sourceText, japanese};
    if (m_translatedText.isEmpty())
        return std::nullopt;
    if (m_effectiveTarget == Language::english)
        return SpeechTarget{m_translatedText, QStringLiteral("en-US")};
    return SpeechTarget{m_translatedText, QStringLiteral("zh-CN")};
}

void TranslationViewModel::speakCurrent()
{
    const std::optional<SpeechTarget> target = speechTarget();
    if (!target)
        return;
    // Only Japanese honours the chosen voice; the others get the best installed voice of their language.
    const QString voice = target->locale == u"ja-JP" ? m_settings.speechVoiceID() : QString();
    m_speech.speak(target->text, target->locale, voice, m_settings.speechRate());
}

// Copy, insertion and feedback

void TranslationViewModel::copyResult()
{
    if (m_translatedText.isEmpty())
        return;
    m_pasteboard.setText(m_translatedText);
    // Haptic feedback: none on this platform.
    setJustCopied(true);
    m_tasks->copyReset.reset();
    m_tasks->copyReset = m_scheduler.after(copyResetDelay, [this] { setJustCopied(false); });
}

void TranslationViewModel::insert()
{
    if (!m_translatedText.isEmpty() && m_insertHandler)
        m_insertHandler(m_translatedText);
}

void TranslationViewModel::submitFeedback(const QString& reason, const QString& comment)
{
    if (!m_feedbackHandler || m_translatedText.isEmpty())
        return;
    FeedbackReport report;
    report.source = m_sourceText;
    report.translation = m_translatedText;
    report.target = m_effectiveTarget;
    report.tid = m_lastTid;
    report.reason = reason;
    report.comment = comment;
    if (m_lastFocusContext)
        report.context = QString::fromUtf8(m_lastFocusContext->toJson());
    setFeedbackPhase(FeedbackPhase::sending);
    QPointer<TranslationViewModel> self(this);
    m_feedbackHandler(report, [self](bool ok) {
        if (self)
            self->setFeedbackPhase(ok ? FeedbackPhase::sent : FeedbackPhase::failed);
    });
}

} // namespace quenza
