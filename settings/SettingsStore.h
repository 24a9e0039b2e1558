#pragma once

#include "core/Language.h"
#include "core/TranslationConfig.h"
#include "settings/Preferences.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace quenza {

class UserDefaults;

// Every user preference, read once at construction and written through to the user defaults at
// each assignment (the custom API key to its keychain item instead). Builds the connection
// settings of each request. A key the keychain did not answer for (not read at start, or typed
// and not saved) is read or saved again by the next request that needs it.
class SettingsStore : public QObject {
    Q_OBJECT
    Q_PROPERTY(
        bool useCustomBackend READ useCustomBackend WRITE setUseCustomBackend NOTIFY useCustomBackendChanged)
    Q_PROPERTY(QString apiBaseURLString READ apiBaseURLString WRITE setApiBaseURLString NOTIFY
                   apiBaseURLStringChanged)
    Q_PROPERTY(QString modelName READ modelName WRITE setModelName NOTIFY modelNameChanged)
    Q_PROPERTY(QString byoPromptTemplate READ byoPromptTemplate WRITE setByoPromptTemplate NOTIFY
                   byoPromptTemplateChanged)
    Q_PROPERTY(QString byoApiKey READ byoApiKey WRITE setByoApiKey NOTIFY byoApiKeyChanged)
    Q_PROPERTY(double requestTimeoutSec READ requestTimeoutSec WRITE setRequestTimeoutSec NOTIFY
                   requestTimeoutSecChanged)
    Q_PROPERTY(bool liveTranslate READ liveTranslate WRITE setLiveTranslate NOTIFY liveTranslateChanged)
    Q_PROPERTY(
        bool autoCopyOnFinish READ autoCopyOnFinish WRITE setAutoCopyOnFinish NOTIFY autoCopyOnFinishChanged)
    Q_PROPERTY(bool closeOnResignFocus READ closeOnResignFocus WRITE setCloseOnResignFocus NOTIFY
                   closeOnResignFocusChanged)
    Q_PROPERTY(double doubleTapThresholdMs READ doubleTapThresholdMs WRITE setDoubleTapThresholdMs NOTIFY
                   doubleTapThresholdMsChanged)
    Q_PROPERTY(QString defaultTargetLanguageRaw READ defaultTargetLanguageRaw WRITE
                   setDefaultTargetLanguageRaw NOTIFY defaultTargetLanguageRawChanged)
    Q_PROPERTY(QString secondaryLanguageRaw READ secondaryLanguageRaw WRITE setSecondaryLanguageRaw NOTIFY
                   secondaryLanguageRawChanged)
    Q_PROPERTY(
        QString appLanguageRaw READ appLanguageRaw WRITE setAppLanguageRaw NOTIFY appLanguageRawChanged)
    Q_PROPERTY(QString themeModeRaw READ themeModeRaw WRITE setThemeModeRaw NOTIFY themeModeRawChanged)
    Q_PROPERTY(
        QString readingStyleRaw READ readingStyleRaw WRITE setReadingStyleRaw NOTIFY readingStyleRawChanged)
    Q_PROPERTY(bool showBackTranslation READ showBackTranslation WRITE setShowBackTranslation NOTIFY
                   showBackTranslationChanged)
    Q_PROPERTY(QString japaneseStyleRaw READ japaneseStyleRaw WRITE setJapaneseStyleRaw NOTIFY
                   japaneseStyleRawChanged)
    Q_PROPERTY(double speechRate READ speechRate WRITE setSpeechRate NOTIFY speechRateChanged)
    Q_PROPERTY(bool autoSpeak READ autoSpeak WRITE setAutoSpeak NOTIFY autoSpeakChanged)
    Q_PROPERTY(QString speechVoiceID READ speechVoiceID WRITE setSpeechVoiceID NOTIFY speechVoiceIDChanged)
    Q_PROPERTY(bool hasCompletedOnboarding READ hasCompletedOnboarding WRITE setHasCompletedOnboarding NOTIFY
                   hasCompletedOnboardingChanged)
    Q_PROPERTY(bool saveHistory READ saveHistory WRITE setSaveHistory NOTIFY saveHistoryChanged)

public:
    using ReadingStyle = ::quenza::ReadingStyle;
    using JapaneseStyle = ::quenza::JapaneseStyle;

    static constexpr double defaultSpeechRate = Preferences::defaultSpeechRate;
    static const QString& defaultPromptTemplate();

    // Where a cloud request's session token comes from, asked at each request; none gives none.
    using SessionTokenProvider = std::function<std::optional<QString>()>;

    explicit SettingsStore(UserDefaults& defaults, SessionTokenProvider sessionToken = {},
                           QObject* parent = nullptr);

    bool useCustomBackend() const { return m_useCustomBackend; }
    QString apiBaseURLString() const { return m_apiBaseURLString; }
    QString modelName() const { return m_modelName; }
    QString byoPromptTemplate() const { return m_byoPromptTemplate; }
    QString byoApiKey() const { return m_byoApiKey; }
    // The key typed last is in memory only: the keychain did not take it.
    bool byoApiKeyUnsaved() const { return m_byoApiKeyPending == KeyPending::save; }
    double requestTimeoutSec() const { return m_requestTimeoutSec; }
    bool liveTranslate() const { return m_liveTranslate; }
    bool autoCopyOnFinish() const { return m_autoCopyOnFinish; }
    bool closeOnResignFocus() const { return m_closeOnResignFocus; }
    double doubleTapThresholdMs() const { return m_doubleTapThresholdMs; }
    QString defaultTargetLanguageRaw() const { return m_defaultTargetLanguageRaw; }
    QString secondaryLanguageRaw() const { return m_secondaryLanguageRaw; }
    QString appLanguageRaw() const { return m_appLanguageRaw; }
    QString themeModeRaw() const { return m_themeModeRaw; }
    QString readingStyleRaw() const { return m_readingStyleRaw; }
    bool showBackTranslation() const { return m_showBackTranslation; }
    QString japaneseStyleRaw() const { return m_japaneseStyleRaw; }
    double speechRate() const { return m_speechRate; }
    bool autoSpeak() const { return m_autoSpeak; }
    QString speechVoiceID() const { return m_speechVoiceID; }
    bool hasCompletedOnboarding() const { return m_hasCompletedOnboarding; }
    bool saveHistory() const { return m_saveHistory; }

    // The languages as values: a text that names none stands for the preference's default.
    Language defaultTargetLanguage() const
    {
        return Preferences::defaultTargetLanguage.value(m_defaultTargetLanguageRaw);
    }
    Language secondaryLanguage() const
    {
        return Preferences::secondaryLanguage.value(m_secondaryLanguageRaw);
    }
    // The styles as named exactly by their texts, or none.
    std::optional<ReadingStyle> readingStyle() const { return ReadingStyle::fromRawValue(m_readingStyleRaw); }
    std::optional<JapaneseStyle> japaneseStyle() const
    {
        return JapaneseStyle::fromRawValue(m_japaneseStyleRaw);
    }
    // The styles as values: a text that names none stands for the preference's default.
    ReadingStyle readingStyleOrDefault() const { return Preferences::readingStyle.value(m_readingStyleRaw); }
    JapaneseStyle japaneseStyleOrDefault() const
    {
        return Preferences::japaneseStyle.value(m_japaneseStyleRaw);
    }

    void setUseCustomBackend(bool value);
    void setApiBaseURLString(const QString& value);
    void setModelName(const QString& value);
    void setByoPromptTemplate(const QString& value);
    void setByoApiKey(const QString& value);
    void setRequestTimeoutSec(double value);
    void setLiveTranslate(bool value);
    void setAutoCopyOnFinish(bool value);
    void setCloseOnResignFocus(bool value);
    void setDoubleTapThresholdMs(double value);
    void setDefaultTargetLanguageRaw(const QString& value);
    void setSecondaryLanguageRaw(const QString& value);
    void setAppLanguageRaw(const QString& value);
    void setThemeModeRaw(const QString& value);
    void setReadingStyleRaw(const QString& value);
    void setShowBackTranslation(bool value);
    void setJapaneseStyleRaw(const QString& value);
    void setSpeechRate(double value);
    void setAutoSpeak(bool value);
    void setSpeechVoiceID(const QString& value);
    void setHasCompletedOnboarding(bool value);
    void setSaveHistory(bool value);

    // The updater's memory, read and written straight through (no notifications).
    std::optional<QDateTime> lastUpdateCheck() const;
    void setLastUpdateCheck(const QDateTime& time);
    QString skippedUpdateVersion() const;
    void setSkippedUpdateVersion(const QString& version);

    // The custom service's URL when custom mode is on and the text has a host, else the cloud's.
    QUrl apiBaseURL() const;
    // The connection settings of the next request, built from the current values.
    TranslationConfig config();

signals:
    void useCustomBackendChanged();
    void apiBaseURLStringChanged();
    void modelNameChanged();
    void byoPromptTemplateChanged();
    void byoApiKeyChanged();
    void byoApiKeyUnsavedChanged();
    void requestTimeoutSecChanged();
    void liveTranslateChanged();
    void autoCopyOnFinishChanged();
    void closeOnResignFocusChanged();
    void doubleTapThresholdMsChanged();
    void defaultTargetLanguageRawChanged();
    void secondaryLanguageRawChanged();
    void appLanguageRawChanged();
    void themeModeRawChanged();
    void readingStyleRawChanged();
    void showBackTranslationChanged();
    void japaneseStyleRawChanged();
    void speechRateChanged();
    void autoSpeakChanged();
    void speechVoiceIDChanged();
    void hasCompletedOnboardingChanged();
    void saveHistoryChanged();

private:
    template <typename T>
    void assign(T& member, const T& value, const QString& key, void (SettingsStore::*changed)());
    bool hasUsableCustomURL() const;
    // What the keychain still owes for the key.
    enum class KeyPending { none, read, save };
    void saveByoApiKey();
    void settleByoApiKey();
    void setByoApiKeyPending(KeyPending pending);

    UserDefaults& m_defaults;
    SessionTokenProvider m_sessionToken;
    bool m_useCustomBackend = false;
    QString m_apiBaseURLString;
    QString m_modelName;
    QString m_byoPromptTemplate;
    QString m_byoApiKey;
    KeyPending m_byoApiKeyPending = KeyPending::none;
    double m_requestTimeoutSec = 0;
    bool m_liveTranslate = false;
    bool m_autoCopyOnFinish = false;
    bool m_closeOnResignFocus = true;
    double m_doubleTapThresholdMs = 0;
    QString m_defaultTargetLanguageRaw;
    QString m_secondaryLanguageRaw;
    QString m_appLanguageRaw;
    QString m_themeModeRaw;
    QString m_readingStyleRaw;
    bool m_showBackTranslation = true;
    QString m_japaneseStyleRaw;
    double m_speechRate = 0;
    bool m_autoSpeak = false;
    QString m_speechVoiceID;
    bool m_hasCompletedOnboarding = false;
    bool m_saveHistory = true;
};

} // namespace quenza
