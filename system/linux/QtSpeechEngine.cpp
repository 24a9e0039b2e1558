#include "system/linux/QtSpeechEngine.h"

#include "core/ReadingService.h"
#include "system/Voice.h"

#include <QPromise>
#include <QSet>

#include <algorithm>
#include <utility>

namespace quenza {

namespace {

// speech-dispatcher reports espeak-ng voices whose language Qt cannot parse ("cmn") under the
// C locale; their names are stable, so the languages worth offering are recognized by name.
struct NamedLanguage {
    const char* namePrefix;
    const char* tag;
};
constexpr NamedLanguage namedLanguages[] = {
    {"Chinese (Mandarin", "zh-CN"},
};

QString baseName(const QString& voiceName)
{
    // espeak-ng variants are "Language+Variant".
    return voiceName.section(QLatin1Char('+'), 0, 0);
}

} // namespace

QtSpeechEngine::QtSpeechEngine(QStringList engines, QObject* parent) : SpeechEngine(parent)
{
    if (engines.isEmpty()) {
        engines = QTextToSpeech::availableEngines();
        std::ranges::stable_sort(engines, [](const QString& a, const QString& b) {
            const auto rank = [](const QString& e) {
                return e == QLatin1String("speechd") ? 0 : e == QLatin1String("flite") ? 1 : 2;
            };
            return rank(a) < rank(b);
        });
    }
    for (const QString& name : engines) {
        auto backend = std::make_unique<Backend>();
        backend->name = name;
        backend->tts = std::make_unique<QTextToSpeech>(name);
        if (backend->tts->state() == QTextToSpeech::Error)
            continue;
        backend->defaultLocale = backend->tts->locale();
        backend->defaultVoice = backend->tts->voice();
        Backend* raw = backend.get();
        connect(raw->tts.get(), &QTextToSpeech::stateChanged, this,
                [this, raw](QTextToSpeech::State state) { onStateChanged(*raw, state); });
        m_backends.push_back(std::move(backend));
    }
}

QtSpeechEngine::~QtSpeechEngine() = default;

QString QtSpeechEngine::languageTag(const QLocale& locale, const QString& voiceName)
{
    if (locale.language() != QLocale::C)
        return locale.name().replace(QLatin1Char('_'), QLatin1Char('-'));
    const QString base = baseName(voiceName);
    for (const NamedLanguage& named : namedLanguages) {
        if (base.startsWith(QLatin1String(named.namePrefix)))
            return QLatin1String(named.tag);
    }
    return QStringLiteral("und");
}

double QtSpeechEngine::qtRate(double rate)
{
    // The rate preference uses a 0-to-1 scale whose middle (0.5) is the normal speed and whose
    // slider spans 0.3 to 0.7. Qt's rate is -1 (slowest) to 1 (fastest) with 0 as normal, so the
    // scale is stretched about its middle: 0.3 becomes -0.4, 0.7 becomes 0.4.
    return std::clamp((rate - 0.5) * 2.0, -1.0, 1.0);
}

QString QtSpeechEngine::spokenText(const QString& text, const QString& language)
{
    // espeak-ng's Japanese voice reads every kanji as "Chinese letter"; the kana reading it can say.
    if (!language.startsWith(QLatin1String("ja")))
        return text;
    const QString kana = ReadingService::hiragana(text);
    return kana.isEmpty() ? text : kana;
}

const QList<QLocale>& QtSpeechEngine::locales(Backend& backend) const
{
    if (!backend.locales)
        backend.locales = backend.tts->availableLocales();
    return *backend.locales;
}

const QList<QtSpeechEngine::InstalledVoice>& QtSpeechEngine::voicesOf(Backend& backend,
                                                                      const QLocale& locale) const
{
    const QString key = locale.name();
    if (auto it = backend.voicesByLocale.find(key); it != backend.voicesByLocale.end())
        return it->second;
    QTextToSpeech& tts = *backend.tts;
    const QLocale original = tts.locale();
    tts.setLocale(locale);
    QList<InstalledVoice> voices;
    for (const QVoice& qtVoice : tts.availableVoices()) {
        Voice voice{backend.name + QLatin1Char(':') + qtVoice.name(), qtVoice.name(),
                    languageTag(qtVoice.locale(), qtVoice.name()), VoiceQuality::Default};
        voices.append({std::move(voice), qtVoice});
    }
    tts.setLocale(original);
    return backend.voicesByLocale.emplace(key, std::move(voices)).first->second;
}

QList<QLocale> QtSpeechEngine::candidateLocales(Backend& backend, const QString& language) const
{
    const QString wanted = language.section(QLatin1Char('-'), 0, 0);
    QList<QLocale> candidates;
    for (const QLocale& locale : locales(backend)) {
        if (locale.language() == QLocale::C ||
            languageTag(locale, {}).section(QLatin1Char('-'), 0, 0) == wanted)
            candidates.append(locale);
    }
    return candidates;
}

std::optional<QtSpeechEngine::Found> QtSpeechEngine::find(const QString& identifier,
                                                          bool listEverything) const
{
    for (const auto& backend : m_backends) {
        if (!identifier.startsWith(backend->name + QLatin1Char(':')))
            continue;
        if (listEverything) {
            for (const QLocale& locale : locales(*backend))
                voicesOf(*backend, locale);
        }
        for (const auto& [locale, voices] : backend->voicesByLocale) {
            for (const InstalledVoice& v : voices) {
                if (v.voice.identifier == identifier)
                    return Found{backend.get(), &v};
            }
        }
    }
    return std::nullopt;
}

QFuture<QList<Voice>> QtSpeechEngine::installedVoices(const QString& language) const
{
    QList<Voice> voices;
    QSet<QString> seen;
    for (const auto& backend : m_backends) {
        for (const QLocale& locale : candidateLocales(*backend, language)) {
            for (const InstalledVoice& v : voicesOf(*backend, locale)) {
                if (v.voice.language == language && !seen.contains(v.voice.identifier)) {
                    seen.insert(v.voice.identifier);
                    voices.append(v.voice);
                }
            }
        }
    }
    // A list is one result (makeReadyFuture would take its items as results of their own).
    QPromise<QList<Voice>> listed;
    listed.start();
    listed.addResult(std::move(voices));
    listed.finish();
    return listed.future();
}

std::optional<Voice> QtSpeechEngine::voiceWithIdentifier(const QString& identifier) const
{
    // Voices already listed are found at once; an identifier never seen costs a full listing.
    auto found = find(identifier, false);
    if (!found)
        found = find(identifier, true);
    if (found)
        return found->voice->voice;
    return std::nullopt;
}

std::optional<Voice> QtSpeechEngine::voiceForLanguage(const QString& language) const
{
    // The first by name of the language's own voices, else the first of the same language
    // whatever its region ("ja" for "ja-JP"). Qt lists these engines' few voices at once.
    const QString wanted = language.section(QLatin1Char('-'), 0, 0);
    std::optional<Voice> exact;
    std::optional<Voice> related;
    for (const auto& backend : m_backends) {
        for (const QLocale& locale : candidateLocales(*backend, language)) {
            for (const InstalledVoice& v : voicesOf(*backend, locale)) {
                if (v.voice.language == language &&
                    (!exact || voiceNameKey(v.voice.name) < voiceNameKey(exact->name)))
                    exact = v.voice;
                if (!related && v.voice.language.section(QLatin1Char('-'), 0, 0) == wanted)
                    related = v.voice;
            }
        }
    }
    return exact ? exact : related;
}

void QtSpeechEngine::speak(const SpeechUtterance& utterance)
{
    if (m_backends.empty())
        return;
    Backend* backend = m_backends.front().get();
    QString language = utterance.language;
    std::optional<Found> found;
    if (utterance.voice)
        found = find(utterance.voice->identifier, false);
    if (found) {
        backend = found->backend;
        backend->tts->setLocale(found->voice->qtVoice.locale());
        backend->tts->setVoice(found->voice->qtVoice);
        // The kana reading is for a Japanese voice, whatever the text was taken for.
        language = found->voice->voice.language;
    } else {
        // Qt keeps the voice of the last utterance; without a voice of its own this one gets the
        // engine's default, not whatever language was spoken before.
        backend->tts->setLocale(backend->defaultLocale);
        backend->tts->setVoice(backend->defaultVoice);
    }
    m_lastVoiceName = backend->tts->voice().name();
    backend->tts->setRate(qtRate(utterance.rate));
    const QString text = spokenText(utterance.text, language);
    if (backend->speaking || backend->tts->state() == QTextToSpeech::Speaking)
        backend->pendingText = text;
    else
        backend->tts->say(text);
}

void QtSpeechEngine::stopImmediately()
{
    for (const auto& backend : m_backends) {
        backend->pendingText.reset();
        if (backend->speaking)
            backend->cancelling = true;
        backend->tts->stop(QTextToSpeech::BoundaryHint::Immediate);
    }
}

void QtSpeechEngine::onStateChanged(Backend& backend, QTextToSpeech::State state)
{
    if (state == QTextToSpeech::Speaking) {
        if (!backend.speaking) {
            backend.speaking = true;
            backend.cancelling = false;
            emit didStart();
        }
        return;
    }
    if (!backend.speaking || state == QTextToSpeech::Paused)
        return;
    backend.speaking = false;
    const bool cancelled = backend.cancelling || state == QTextToSpeech::Error;
    backend.cancelling = false;
    if (cancelled)
        emit didCancel();
    else
        emit didFinish();
    if (backend.pendingText)
        backend.tts->say(*std::exchange(backend.pendingText, std::nullopt));
}

} // namespace quenza
