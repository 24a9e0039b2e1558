#include "settings/SettingsStore.h"

#include "core/ServiceUrl.h"
#include "settings/KeychainStore.h"
#include "settings/UserDefaults.h"

namespace quenza {

namespace {

// A URL with a host, parsed strictly (a bare "host:port" parses as a scheme without a host).
std::optional<QUrl> urlWithHost(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    return url;
}

// Host names compare case-insensitively; QUrl keeps them in lower case.
bool isCloudHost(const QUrl& url)
{
    const QString cloudHost = ServiceUrl::cloudBase().host();
    return !cloudHost.isEmpty() && url.host() == cloudHost;
}

} // namespace

const QString& SettingsStore::defaultPromptTemplate()
{
    return Preferences::byoPromptTemplate.defaultValue;
}

SettingsStore::SettingsStore(UserDefaults& defaults, SessionTokenProvider sessionToken, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_sessionToken(std::move(sessionToken))
{
    namespace P = Preferences;
    // The stored URL is settled first: the default of custom mode depends on whether it survives.
    const QString storedURL = P::apiBaseURL.read(defaults);
    const auto parsed = urlWithHost(storedURL);
    const bool keptURL = parsed && !isCloudHost(*parsed);
    m_apiBaseURLString = keptURL ? storedURL : QString();
    m_useCustomBackend = defaults.storedBool(P::useCustomBackend.key).value_or(keptURL);

    m_modelName = P::modelName.read(defaults);
    m_byoPromptTemplate = P::byoPromptTemplate.read(defaults);
    // The first read is the owed read settled at once; nothing listens yet to what it announces.
    m_byoApiKeyPending = KeyPending::read;
    settleByoApiKey();
    m_requestTimeoutSec = P::requestTimeoutSec.read(defaults);
    m_liveTranslate = P::liveTranslate.read(defaults);
    m_autoCopyOnFinish = P::autoCopyOnFinish.read(defaults);
    m_closeOnResignFocus = P::closeOnResignFocus.read(defaults);
    m_doubleTapThresholdMs = P::doubleTapThresholdMs.read(defaults);
    m_defaultTargetLanguageRaw = P::defaultTargetLanguage.read(defaults);
    m_secondaryLanguageRaw = P::secondaryLanguage.read(defaults);
    m_appLanguageRaw = P::appLanguage.read(defaults);
    m_themeModeRaw = P::themeMode.read(defaults);
    m_readingStyleRaw = P::readingStyle.read(defaults);
    m_showBackTranslation = P::showBackTranslation.read(defaults);
    m_japaneseStyleRaw = P::japaneseStyle.read(defaults);
    m_speechRate = P::speechRate.read(defaults);
    m_autoSpeak = P::autoSpeak.read(defaults);
    m_speechVoiceID = P::speechVoiceID.read(defaults);
    m_hasCompletedOnboarding = P::hasCompletedOnboarding.read(defaults);
    m_saveHistory = P::saveHistory.read(defaults);
}

template <typename T>
void SettingsStore::assign(T& member, const T& value, const QString& key, void (SettingsStore::*changed)())
{
    member = value;
    emit(this->*changed)();
    m_defaults.set(key, value);
}

void SettingsStore::setUseCustomBackend(bool value)
{
    assign(m_useCustomBackend, value, Preferences::useCustomBackend.key,
           &SettingsStore::useCustomBackendChanged);
}

void SettingsStore::setApiBaseURLString(const QString& value)
{
    assign(m_apiBaseURLString, value, Preferences::apiBaseURL.key, &SettingsStore::apiBaseURLStringChanged);
}

void SettingsStore::setModelName(const QString& value)
{
    assign(m_modelName, value, Preferences::modelName.key, &SettingsStore::modelNameChanged);
}

void SettingsStore::setByoPromptTemplate(const QString& value)
{
    assign(m_byoPromptTemplate, value, Preferences::byoPromptTemplate.key,
           &SettingsStore::byoPromptTemplateChanged);
}

void SettingsStore::setByoApiKey(const QString& value)
{
    m_byoApiKey = value;
    emit byoApiKeyChanged();
    saveByoApiKey();
}

void SettingsStore::saveByoApiKey()
{
    const bool saved = KeychainStore::write(KeychainStore::byoApiKeyItem, m_byoApiKey).has_value();
    setByoApiKeyPending(saved ? KeyPending::none : KeyPending::save);
}

void SettingsStore::settleByoApiKey()
{
    switch (m_byoApiKeyPending) {
    case KeyPending::none:
        return;
    case KeyPending::save:
        saveByoApiKey();
        return;
    case KeyPending::read: {
        const auto key = KeychainStore::lookup(KeychainStore::byoApiKeyItem);
        if (!key && key.error() == SecretStore::Failure::failed)
            return;
        setByoApiKeyPending(KeyPending::none);
        if (key.value_or(QString()) != m_byoApiKey) {
            m_byoApiKey = key.value_or(QString());
            emit byoApiKeyChanged();
        }
        return;
    }
    }
}

void SettingsStore::setByoApiKeyPending(KeyPending pending)
{
    const bool wasUnsaved = byoApiKeyUnsaved();
    m_byoApiKeyPending = pending;
    if (byoApiKeyUnsaved() != wasUnsaved)
        emit byoApiKeyUnsavedChanged();
}

void SettingsStore::setRequestTimeoutSec(double value)
{
    assign(m_requestTimeoutSec, value, Preferences::requestTimeoutSec.key,
           &SettingsStore::requestTimeoutSecChanged);
}

void SettingsStore::setLiveTranslate(bool value)
{
    assign(m_liveTranslate, value, Preferences::liveTranslate.key, &SettingsStore::liveTranslateChanged);
}

void SettingsStore::setAutoCopyOnFinish(bool value)
{
    assign(m_autoCopyOnFinish, value, Preferences::autoCopyOnFinish.key,
           &SettingsStore::autoCopyOnFinishChanged);
}

void SettingsStore::setCloseOnResignFocus(bool value)
{
    assign(m_closeOnResignFocus, value, Preferences::closeOnResignFocus.key,
           &SettingsStore::closeOnResignFocusChanged);
}

void SettingsStore::setDoubleTapThresholdMs(double value)
{
    assign(m_doubleTapThresholdMs, value, Preferences::doubleTapThresholdMs.key,
           &SettingsStore::doubleTapThresholdMsChanged);
}

void SettingsStore::setDefaultTargetLanguageRaw(const QString& value)
{
    assign(m_defaultTargetLanguageRaw, value, Preferences::defaultTargetLanguage.key,
           &SettingsStore::defaultTargetLanguageRawChanged);
}

void SettingsStore::setSecondaryLanguageRaw(const QString& value)
{
    assign(m_secondaryLanguageRaw, value, Preferences::secondaryLanguage.key,
           &SettingsStore::secondaryLanguageRawChanged);
}

void SettingsStore::setAppLanguageRaw(const QString& value)
{
    assign(m_appLanguageRaw, value, Preferences::appLanguage.key, &SettingsStore::appLanguageRawChanged);
    if (value == InterfaceLanguage::followSystem)
        m_defaults.remove(Preferences::appleLanguagesKey);
    else
        m_defaults.set(Preferences::appleLanguagesKey, QStringList{value});
}

void SettingsStore::setThemeModeRaw(const QString& value)
{
    assign(m_themeModeRaw, value, Preferences::themeMode.key, &SettingsStore::themeModeRawChanged);
}

void SettingsStore::setReadingStyleRaw(const QString& value)
{
    assign(m_readingStyleRaw, value, Preferences::readingStyle.key, &SettingsStore::readingStyleRawChanged);
}

void SettingsStore::setShowBackTranslation(bool value)
{
    assign(m_showBackTranslation, value, Preferences::showBackTranslation.key,
           &SettingsStore::showBackTranslationChanged);
}

void SettingsStore::setJapaneseStyleRaw(const QString& value)
{
    assign(m_japaneseStyleRaw, value, Preferences::japaneseStyle.key,
           &SettingsStore::japaneseStyleRawChanged);
}

void SettingsStore::setSpeechRate(double value)
{
    assign(m_speechRate, value, Preferences::speechRate.key, &SettingsStore::speechRateChanged);
}

void SettingsStore::setAutoSpeak(bool value)
{
    assign(m_autoSpeak, value, Preferences::autoSpeak.key, &SettingsStore::autoSpeakChanged);
}

void SettingsStore::setSpeechVoiceID(const QString& value)
{
    assign(m_speechVoiceID, value, Preferences::speechVoiceID.key, &SettingsStore::speechVoiceIDChanged);
}

void SettingsStore::setHasCompletedOnboarding(bool value)
{
    assign(m_hasCompletedOnboarding, value, Preferences::hasCompletedOnboarding.key,
           &SettingsStore::hasCompletedOnboardingChanged);
}

void SettingsStore::setSaveHistory(bool value)
{
    assign(m_saveHistory, value, Preferences::saveHistory.key, &SettingsStore::saveHistoryChanged);
}

std::optional<QDateTime> SettingsStore::lastUpdateCheck() const
{
    return m_defaults.date(Preferences::lastUpdateCheckKey);
}

void SettingsStore::setLastUpdateCheck(const QDateTime& time)
{
    m_defaults.set(Preferences::lastUpdateCheckKey, time);
}

QString SettingsStore::skippedUpdateVersion() const
{
    return Preferences::skippedUpdateVersion.read(m_defaults);
}

void SettingsStore::setSkippedUpdateVersion(const QString& version)
{
    m_defaults.set(Preferences::skippedUpdateVersion.key, version);
}

bool SettingsStore::hasUsableCustomURL() const
{
    return m_useCustomBackend && urlWithHost(m_apiBaseURLString).has_value();
}

QUrl SettingsStore::apiBaseURL() const
{
    if (hasUsableCustomURL())
        return QUrl(m_apiBaseURLString, QUrl::StrictMode);
    return ServiceUrl::cloudBase();
}

TranslationConfig SettingsStore::config()
{
    TranslationConfig config;
    config.apiBaseURL = apiBaseURL();
    config.modelName = m_modelName;
    config.requestTimeout = m_requestTimeoutSec;
    config.cloud = !m_useCustomBackend;
    config.translateTemplate = m_byoPromptTemplate;
    if (m_useCustomBackend) {
        // The user's own key is for the user's own service: never hand it to the cloud host,
        // which is where a missing or host-less custom URL falls back to.
        if (hasUsableCustomURL() && !isCloudHost(config.apiBaseURL)) {
            settleByoApiKey();
            if (!m_byoApiKey.isEmpty())
                config.apiToken = m_byoApiKey;
        }
    } else if (m_sessionToken) {
        config.apiToken = m_sessionToken();
    }
    return config;
}

} // namespace quenza
