#include "settings/SettingsStore.h"

#include "core/PromptTemplate.h"
#include "core/ServiceUrl.h"
#include "settings/KeychainStore.h"
#include "settings/UserDefaults.h"

#include <array>

namespace quenza {

namespace {

namespace Key {
const QString useCustomBackend = QStringLiteral("useCustomBackend");
const QString apiBaseURL = QStringLiteral("apiBaseURL");
const QString modelName = QStringLiteral("modelName");
const QString byoPromptTemplate = QStringLiteral("byoPromptTemplate");
const QString requestTimeoutSec = QStringLiteral("requestTimeoutSec");
const QString liveTranslate = QStringLiteral("liveTranslate");
const QString autoCopyOnFinish = QStringLiteral("autoCopyOnFinish");
const QString closeOnResignFocus = QStringLiteral("closeOnResignFocus");
const QString doubleTapThresholdMs = QStringLiteral("doubleTapThresholdMs");
const QString defaultTargetLanguage = QStringLiteral("defaultTargetLanguage");
const QString secondaryLanguage = QStringLiteral("secondaryLanguage");
const QString appLanguage = QStringLiteral("appLanguage");
const QString appleLanguages = QStringLiteral("AppleLanguages");
const QString themeMode = QStringLiteral("themeMode");
const QString readingStyle = QStringLiteral("readingStyle");
const QString showBackTranslation = QStringLiteral("showBackTranslation");
const QString japaneseStyle = QStringLiteral("japaneseStyle");
const QString speechRate = QStringLiteral("speechRate");
const QString autoSpeak = QStringLiteral("autoSpeak");
const QString speechVoiceID = QStringLiteral("speechVoiceID");
const QString hasCompletedOnboarding = QStringLiteral("hasCompletedOnboarding");
const QString saveHistory = QStringLiteral("saveHistory");
const QString lastUpdateCheck = QStringLiteral("lastUpdateCheck");
const QString skippedUpdateVersion = QStringLiteral("skippedUpdateVersion");
} // namespace Key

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

QString text(const UserDefaults& defaults, const QString& key, const QString& fallback)
{
    return defaults.text(key).value_or(fallback);
}

bool flagDefaultOn(const UserDefaults& defaults, const QString& key)
{
    return defaults.storedBool(key).value_or(true);
}

double positiveNumber(const UserDefaults& defaults, const QString& key, double fallback)
{
    const double number = defaults.doubleValue(key);
    return number > 0 ? number : fallback; // also rejects NaN
}

} // namespace

namespace {

// Raw values of the two style enumerations, in case order.
constexpr std::array<QStringView, 3> kReadingStyles{u"off", u"romaji", u"hiragana"};
constexpr std::array<QStringView, 3> kJapaneseStyles{u"normal", u"polite", u"business"};

template <typename Style, std::size_t N>
std::optional<Style> styleFromRawValue(QStringView rawValue, const std::array<QStringView, N>& names)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == rawValue)
            return Style(static_cast<typename Style::Value>(i));
    }
    return std::nullopt;
}

} // namespace

QString SettingsStore::ReadingStyle::rawValue() const
{
    return kReadingStyles.at(m_value).toString();
}

std::optional<SettingsStore::ReadingStyle> SettingsStore::ReadingStyle::fromRawValue(QStringView rawValue)
{
    return styleFromRawValue<ReadingStyle>(rawValue, kReadingStyles);
}

QString SettingsStore::JapaneseStyle::rawValue() const
{
    return kJapaneseStyles.at(m_value).toString();
}

std::optional<SettingsStore::JapaneseStyle> SettingsStore::JapaneseStyle::fromRawValue(QStringView rawValue)
{
    return styleFromRawValue<JapaneseStyle>(rawValue, kJapaneseStyles);
}

const QString& SettingsStore::defaultPromptTemplate()
{
    static const QString templateText = PromptTemplate::defaultTranslate();
    return templateText;
}

SettingsStore::SettingsStore(UserDefaults& defaults, SessionTokenProvider sessionToken, QObject* parent)
    : QObject(parent), m_defaults(defaults), m_sessionToken(std::move(sessionToken))
{
    // The stored URL is settled first: the default of custom mode depends on whether it survives.
    const QString storedURL = text(defaults, Key::apiBaseURL, QString());
    const auto parsed = urlWithHost(storedURL);
    const bool keptURL = parsed && !isCloudHost(*parsed);
    m_apiBaseURLString = keptURL ? storedURL : QString();
    m_useCustomBackend = defaults.storedBool(Key::useCustomBackend).value_or(keptURL);

    m_modelName = text(defaults, Key::modelName, QStringLiteral("auto"));
    m_byoPromptTemplate = text(defaults, Key::byoPromptTemplate, defaultPromptTemplate());
    m_byoApiKey = KeychainStore::read(KeychainStore::byoApiKeyItem).value_or(QString());
    m_requestTimeoutSec = positiveNumber(defaults, Key::requestTimeoutSec, 120);
    m_liveTranslate = defaults.boolValue(Key::liveTranslate);
    m_autoCopyOnFinish = defaults.boolValue(Key::autoCopyOnFinish);
    m_closeOnResignFocus = flagDefaultOn(defaults, Key::closeOnResignFocus);
    m_doubleTapThresholdMs = positiveNumber(defaults, Key::doubleTapThresholdMs, 300);
    m_defaultTargetLanguageRaw = text(defaults, Key::defaultTargetLanguage, QStringLiteral("chinese"));
    m_secondaryLanguageRaw = text(defaults, Key::secondaryLanguage, QStringLiteral("japanese"));
    m_appLanguageRaw = text(defaults, Key::appLanguage, QStringLiteral("system"));
    m_themeModeRaw = text(defaults, Key::themeMode, QStringLiteral("system"));
    m_readingStyleRaw = text(defaults, Key::readingStyle, QStringLiteral("hiragana"));
    m_showBackTranslation = flagDefaultOn(defaults, Key::showBackTranslation);
    m_japaneseStyleRaw = text(defaults, Key::japaneseStyle, QStringLiteral("normal"));
    m_speechRate = positiveNumber(defaults, Key::speechRate, defaultSpeechRate);
    m_autoSpeak = defaults.boolValue(Key::autoSpeak);
    m_speechVoiceID = text(defaults, Key::speechVoiceID, QString());
    m_hasCompletedOnboarding = defaults.boolValue(Key::hasCompletedOnboarding);
    m_saveHistory = flagDefaultOn(defaults, Key::saveHistory);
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
    assign(m_useCustomBackend, value, Key::useCustomBackend, &SettingsStore::useCustomBackendChanged);
}

void SettingsStore::setApiBaseURLString(const QString& value)
{
    assign(m_apiBaseURLString, value, Key::apiBaseURL, &SettingsStore::apiBaseURLStringChanged);
}

void SettingsStore::setModelName(const QString& value)
{
    assign(m_modelName, value, Key::modelName, &SettingsStore::modelNameChanged);
}

void SettingsStore::setByoPromptTemplate(const QString& value)
{
    assign(m_byoPromptTemplate, value, Key::byoPromptTemplate, &SettingsStore::byoPromptTemplateChanged);
}

void SettingsStore::setByoApiKey(const QString& value)
{
    m_byoApiKey = value;
    emit byoApiKeyChanged();
    KeychainStore::write(KeychainStore::byoApiKeyItem, value);
}

void SettingsStore::setRequestTimeoutSec(double value)
{
    assign(m_requestTimeoutSec, value, Key::requestTimeoutSec, &SettingsStore::requestTimeoutSecChanged);
}

void SettingsStore::setLiveTranslate(bool value)
{
    assign(m_liveTranslate, value, Key::liveTranslate, &SettingsStore::liveTranslateChanged);
}

void SettingsStore::setAutoCopyOnFinish(bool value)
{
    assign(m_autoCopyOnFinish, value, Key::autoCopyOnFinish, &SettingsStore::autoCopyOnFinishChanged);
}

void SettingsStore::setCloseOnResignFocus(bool value)
{
    assign(m_closeOnResignFocus, value, Key::closeOnResignFocus, &SettingsStore::closeOnResignFocusChanged);
}

void SettingsStore::setDoubleTapThresholdMs(double value)
{
    assign(m_doubleTapThresholdMs, value, Key::doubleTapThresholdMs,
           &SettingsStore::doubleTapThresholdMsChanged);
}

void SettingsStore::setDefaultTargetLanguageRaw(const QString& value)
{
    assign(m_defaultTargetLanguageRaw, value, Key::defaultTargetLanguage,
           &SettingsStore::defaultTargetLanguageRawChanged);
}

void SettingsStore::setSecondaryLanguageRaw(const QString& value)
{
    assign(m_secondaryLanguageRaw, value, Key::secondaryLanguage,
           &SettingsStore::secondaryLanguageRawChanged);
}

void SettingsStore::setAppLanguageRaw(const QString& value)
{
    assign(m_appLanguageRaw, value, Key::appLanguage, &SettingsStore::appLanguageRawChanged);
    if (value == QStringLiteral("system"))
        m_defaults.remove(Key::appleLanguages);
    else
        m_defaults.set(Key::appleLanguages, QStringList{value});
}

void SettingsStore::setThemeModeRaw(const QString& value)
{
    assign(m_themeModeRaw, value, Key::themeMode, &SettingsStore::themeModeRawChanged);
}

void SettingsStore::setReadingStyleRaw(const QString& value)
{
    assign(m_readingStyleRaw, value, Key::readingStyle, &SettingsStore::readingStyleRawChanged);
}

void SettingsStore::setShowBackTranslation(bool value)
{
    assign(m_showBackTranslation, value, Key::showBackTranslation,
           &SettingsStore::showBackTranslationChanged);
}

void SettingsStore::setJapaneseStyleRaw(const QString& value)
{
    assign(m_japaneseStyleRaw, value, Key::japaneseStyle, &SettingsStore::japaneseStyleRawChanged);
}

void SettingsStore::setSpeechRate(double value)
{
    assign(m_speechRate, value, Key::speechRate, &SettingsStore::speechRateChanged);
}

void SettingsStore::setAutoSpeak(bool value)
{
    assign(m_autoSpeak, value, Key::autoSpeak, &SettingsStore::autoSpeakChanged);
}

void SettingsStore::setSpeechVoiceID(const QString& value)
{
    assign(m_speechVoiceID, value, Key::speechVoiceID, &SettingsStore::speechVoiceIDChanged);
}

void SettingsStore::setHasCompletedOnboarding(bool value)
{
    assign(m_hasCompletedOnboarding, value, Key::hasCompletedOnboarding,
           &SettingsStore::hasCompletedOnboardingChanged);
}

void SettingsStore::setSaveHistory(bool value)
{
    assign(m_saveHistory, value, Key::saveHistory, &SettingsStore::saveHistoryChanged);
}

std::optional<QDateTime> SettingsStore::lastUpdateCheck() const
{
    return m_defaults.date(Key::lastUpdateCheck);
}

void SettingsStore::setLastUpdateCheck(const QDateTime& time)
{
    m_defaults.set(Key::lastUpdateCheck, time);
}

QString SettingsStore::skippedUpdateVersion() const
{
    return m_defaults.text(Key::skippedUpdateVersion).value_or(QString());
}

void SettingsStore::setSkippedUpdateVersion(const QString& version)
{
    m_defaults.set(Key::skippedUpdateVersion, version);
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

TranslationConfig SettingsStore::config() const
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
        if (!m_byoApiKey.isEmpty() && hasUsableCustomURL() && !isCloudHost(config.apiBaseURL))
            config.apiToken = m_byoApiKey;
    } else if (m_sessionToken) {
        config.apiToken = m_sessionToken();
    }
    return config;
}

} // namespace quenza
