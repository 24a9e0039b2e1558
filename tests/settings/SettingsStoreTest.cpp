#include "settings/SettingsStore.h"

#include "core/PromptTemplate.h"
#include "settings/KeychainStore.h"
#include "settings/UserDefaults.h"
#include "support/InMemorySecretStore.h"
#include "support/ScopedKeychainBackend.h"

#include <QFile>
#include <QJsonDocument>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace quenza;

namespace {

const QString kCloud = QStringLiteral(QUENZA_CLOUD_BASE_URL);

class SettingsStoreTest : public ::testing::Test {
protected:
    QString path() const { return m_dir.path() + QStringLiteral("/preferences.json"); }
    UserDefaults& defaults() { return m_defaults; }
    std::optional<QByteArray> keychainItem(const QString& item) const
    {
        const auto found = m_secrets.items.constFind({QStringLiteral(QUENZA_APP_ID), item});
        return found == m_secrets.items.constEnd() ? std::nullopt : std::optional<QByteArray>(*found);
    }

    QTemporaryDir m_dir;
    UserDefaults m_defaults{path()};
    test::InMemorySecretStore m_secrets;
    test::ScopedKeychainBackend m_keychain{m_secrets};
};

TEST_F(SettingsStoreTest, AFirstStartHasTheDefaultsAndWritesNothing)
{
    SettingsStore store(defaults());
    EXPECT_FALSE(store.useCustomBackend());
    EXPECT_EQ(store.apiBaseURLString(), QString());
    EXPECT_EQ(store.modelName(), QStringLiteral("auto"));
    EXPECT_EQ(store.byoPromptTemplate(), PromptTemplate::defaultTranslate());
    EXPECT_EQ(store.byoApiKey(), QString());
    EXPECT_EQ(store.requestTimeoutSec(), 120);
    EXPECT_FALSE(store.liveTranslate());
    EXPECT_FALSE(store.autoCopyOnFinish());
    EXPECT_TRUE(store.closeOnResignFocus());
    EXPECT_EQ(store.doubleTapThresholdMs(), 300);
    EXPECT_EQ(store.defaultTargetLanguageRaw(), QStringLiteral("chinese"));
    EXPECT_EQ(store.secondaryLanguageRaw(), QStringLiteral("japanese"));
    EXPECT_EQ(store.appLanguageRaw(), QStringLiteral("system"));
    EXPECT_EQ(store.themeModeRaw(), QStringLiteral("system"));
    EXPECT_EQ(store.readingStyleRaw(), QStringLiteral("hiragana"));
    EXPECT_TRUE(store.showBackTranslation());
    EXPECT_EQ(store.japaneseStyleRaw(), QStringLiteral("normal"));
    EXPECT_EQ(store.speechRate(), SettingsStore::defaultSpeechRate);
    EXPECT_FALSE(store.autoSpeak());
    EXPECT_EQ(store.speechVoiceID(), QString());
    EXPECT_FALSE(store.hasCompletedOnboarding());
    EXPECT_TRUE(store.saveHistory());
    EXPECT_EQ(store.apiBaseURL(), QUrl(kCloud));

    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_TRUE(m_secrets.items.isEmpty());
}

// A preferences file as an earlier version wrote it, with every key the store reads and a few
// values that only the reading rules make sense of.
TEST_F(SettingsStoreTest, AnExistingPreferencesFileReadsAsBefore)
{
    const QByteArray file = R"({
        "useCustomBackend": {"bool": false},
        "apiBaseURL": {"text": "http://127.0.0.1:8080/v1"},
        "modelName": {"text": "qwen2.5:7b"},
        "byoPromptTemplate": {"text": "Translate {{text}} into {{target}}"},
        "requestTimeoutSec": {"integer": "45"},
        "liveTranslate": {"text": "YES"},
        "autoCopyOnFinish": {"bool": true},
        "closeOnResignFocus": {"text": "NO"},
        "doubleTapThresholdMs": {"double": 0},
        "defaultTargetLanguage": {"text": "english"},
        "secondaryLanguage": {"text": "Korean"},
        "appLanguage": {"text": "ja"},
        "AppleLanguages": {"list": ["ja"]},
        "themeMode": {"text": "Dark"},
        "readingStyle": {"text": "romaji"},
        "showBackTranslation": {"bool": false},
        "japaneseStyle": {"text": "business"},
        "speechRate": {"double": 0.62},
        "autoSpeak": {"integer": "1"},
        "speechVoiceID": {"text": "speechd:espeak-ng:ja"},
        "hasCompletedOnboarding": {"bool": true},
        "saveHistory": {"double": 0},
        "lastUpdateCheck": {"date": "2024-05-01T08:30:00.000Z"},
        "skippedUpdateVersion": {"text": "1.4.0"},
        "byoApiKey": {"text": "never read from here"}
    })";
    {
        QFile out(path());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file);
    }
    m_secrets.items.insert({QStringLiteral(QUENZA_APP_ID), QStringLiteral("byo-api-key")}, "sk-kept");
    UserDefaults stored(path());
    SettingsStore store(stored);

    const QList<std::pair<const char*, QVariant>> expected{
        {"useCustomBackend", false},
        {"apiBaseURLString", QStringLiteral("http://127.0.0.1:8080/v1")},
        {"modelName", QStringLiteral("qwen2.5:7b")},
        {"byoPromptTemplate", QStringLiteral("Translate {{text}} into {{target}}")},
        {"byoApiKey", QStringLiteral("sk-kept")},
        {"requestTimeoutSec", 45.0},
        {"liveTranslate", true},
        {"autoCopyOnFinish", true},
        {"closeOnResignFocus", true},
        {"doubleTapThresholdMs", 300.0},
        {"defaultTargetLanguageRaw", QStringLiteral("english")},
        {"secondaryLanguageRaw", QStringLiteral("Korean")},
        {"appLanguageRaw", QStringLiteral("ja")},
        {"themeModeRaw", QStringLiteral("Dark")},
        {"readingStyleRaw", QStringLiteral("romaji")},
        {"showBackTranslation", false},
        {"japaneseStyleRaw", QStringLiteral("business")},
        {"speechRate", 0.62},
        {"autoSpeak", true},
        {"speechVoiceID", QStringLiteral("speechd:espeak-ng:ja")},
        {"hasCompletedOnboarding", true},
        {"saveHistory", true},
    };
    EXPECT_EQ(store.metaObject()->propertyCount() - store.metaObject()->propertyOffset(), expected.size());
    for (const auto& [property, value] : expected)
        EXPECT_EQ(store.property(property), value) << property;
    EXPECT_EQ(store.lastUpdateCheck(), QDateTime(QDate(2024, 5, 1), QTime(8, 30), QTimeZone::utc()));
    EXPECT_EQ(store.skippedUpdateVersion(), QStringLiteral("1.4.0"));
    EXPECT_EQ(store.apiBaseURL(), QUrl(kCloud)) << "the stored false wins over the kept URL";

    QFile reread(path());
    ASSERT_TRUE(reread.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(reread.readAll()), QJsonDocument::fromJson(file))
        << "reading repairs nothing";
}

TEST_F(SettingsStoreTest, TheStoredCustomURLIsCheckedAtStartUp)
{
    struct Case {
        std::optional<QString> storedURL;
        std::optional<bool> storedCustom;
        QString expectedText;
        bool expectedCustom;
        QString expectedBaseURL;
    };
    const QString cloudHostURL = QStringLiteral("https://") + QUrl(kCloud).host() + QStringLiteral("/v2");
    const QString cloudHostUpper = QStringLiteral("https://") + QUrl(kCloud).host().toUpper();
    const QList<Case> cases{
        {std::nullopt, std::nullopt, QString(), false, kCloud},
        {cloudHostURL, std::nullopt, QString(), false, kCloud},
        {cloudHostUpper, std::nullopt, QString(), false, kCloud},
        {QStringLiteral("localhost:8080"), std::nullopt, QString(), false, kCloud},
        {QStringLiteral("not a url"), std::nullopt, QString(), false, kCloud},
        {QStringLiteral("http://127.0.0.1:8080/v1/"), std::nullopt,
         QStringLiteral("http://127.0.0.1:8080/v1/"), true, QStringLiteral("http://127.0.0.1:8080/v1/")},
        {QStringLiteral("https://llm.example.org"), false, QStringLiteral("https://llm.example.org"), false,
         kCloud},
        {std::nullopt, true, QString(), true, kCloud},
        {QStringLiteral("localhost:8080"), true, QString(), true, kCloud},
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        QTemporaryDir dir;
        UserDefaults stored(dir.path() + QStringLiteral("/p.json"));
        if (c.storedURL)
            stored.set(QStringLiteral("apiBaseURL"), *c.storedURL);
        if (c.storedCustom)
            stored.set(QStringLiteral("useCustomBackend"), *c.storedCustom);

        SettingsStore store(stored);
        EXPECT_EQ(store.apiBaseURLString(), c.expectedText) << "case " << i;
        EXPECT_EQ(store.useCustomBackend(), c.expectedCustom) << "case " << i;
        EXPECT_EQ(store.apiBaseURL(), QUrl(c.expectedBaseURL)) << "case " << i;
        EXPECT_EQ(stored.text(QStringLiteral("apiBaseURL")), c.storedURL) << "a dropped text stays stored";
    }
}

TEST_F(SettingsStoreTest, ReadingRulesOfNumbersAndFlags)
{
    struct Case {
        QString key;
        UserDefaults::Value stored;
        const char* property;
        QVariant expected;
    };
    const QList<Case> cases{
        {QStringLiteral("requestTimeoutSec"), 0.0, "requestTimeoutSec", 120.0},
        {QStringLiteral("requestTimeoutSec"), -5.0, "requestTimeoutSec", 120.0},
        {QStringLiteral("requestTimeoutSec"), 1000.0, "requestTimeoutSec", 1000.0},
        {QStringLiteral("requestTimeoutSec"), qint64(45), "requestTimeoutSec", 45.0},
        {QStringLiteral("requestTimeoutSec"), QStringLiteral("abc"), "requestTimeoutSec", 120.0},
        {QStringLiteral("requestTimeoutSec"), std::numeric_limits<double>::quiet_NaN(), "requestTimeoutSec",
         120.0},
        {QStringLiteral("doubleTapThresholdMs"), 0.5, "doubleTapThresholdMs", 0.5},
        {QStringLiteral("speechRate"), -1.0, "speechRate", SettingsStore::defaultSpeechRate},
        {QStringLiteral("closeOnResignFocus"), QStringLiteral("NO"), "closeOnResignFocus", true},
        {QStringLiteral("saveHistory"), qint64(0), "saveHistory", true},
        {QStringLiteral("showBackTranslation"), QStringLiteral("false"), "showBackTranslation", true},
        {QStringLiteral("saveHistory"), false, "saveHistory", false},
        {QStringLiteral("liveTranslate"), QStringLiteral("YES"), "liveTranslate", true},
        {QStringLiteral("liveTranslate"), QStringLiteral("no"), "liveTranslate", false},
        {QStringLiteral("autoSpeak"), qint64(1), "autoSpeak", true},
        {QStringLiteral("useCustomBackend"), QStringLiteral("YES"), "useCustomBackend", false},
        {QStringLiteral("modelName"), qint64(4), "modelName", QStringLiteral("auto")},
        {QStringLiteral("modelName"), QString(), "modelName", QString()},
        {QStringLiteral("readingStyle"), QStringLiteral("Romaji"), "readingStyleRaw",
         QStringLiteral("Romaji")},
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        QTemporaryDir dir;
        UserDefaults stored(dir.path() + QStringLiteral("/p.json"));
        stored.set(c.key, c.stored);
        SettingsStore store(stored);
        EXPECT_EQ(store.property(c.property), c.expected) << "case " << i;
    }
}

TEST_F(SettingsStoreTest, StyleRawValuesAreExact)
{
    using Reading = SettingsStore::ReadingStyle;
    using Japanese = SettingsStore::JapaneseStyle;
    EXPECT_EQ(Reading::fromRawValue(u"romaji"), Reading(Reading::romaji));
    EXPECT_EQ(Reading::fromRawValue(u"Romaji"), std::nullopt);
    EXPECT_EQ(Japanese::fromRawValue(u"business"), Japanese(Japanese::business));
    EXPECT_EQ(Japanese(Japanese::polite).rawValue(), QStringLiteral("polite"));

    SettingsStore store(defaults());
    store.setReadingStyleRaw(QStringLiteral("off"));
    EXPECT_EQ(store.readingStyle(), Reading(Reading::off));
    store.setJapaneseStyleRaw(QStringLiteral("business"));
    EXPECT_EQ(store.japaneseStyle(), Japanese(Japanese::business));
    store.setReadingStyleRaw(QStringLiteral("kana"));
    store.setJapaneseStyleRaw(QString());
    EXPECT_EQ(store.readingStyle(), std::nullopt);
    EXPECT_EQ(store.japaneseStyle(), std::nullopt);
    EXPECT_EQ(store.readingStyleOrDefault(), Reading(Reading::hiragana));
    EXPECT_EQ(store.japaneseStyleOrDefault(), Japanese(Japanese::normal));
}

TEST_F(SettingsStoreTest, TheLanguagesReadAsValuesWithTheirDefaults)
{
    SettingsStore store(defaults());
    EXPECT_EQ(store.defaultTargetLanguage(), Language::chinese);
    EXPECT_EQ(store.secondaryLanguage(), Language::japanese);
    store.setDefaultTargetLanguageRaw(QStringLiteral("korean"));
    store.setSecondaryLanguageRaw(QStringLiteral("english"));
    EXPECT_EQ(store.defaultTargetLanguage(), Language::korean);
    EXPECT_EQ(store.secondaryLanguage(), Language::english);
    store.setDefaultTargetLanguageRaw(QStringLiteral("Korean"));
    store.setSecondaryLanguageRaw(QString());
    EXPECT_EQ(store.defaultTargetLanguage(), Language::chinese);
    EXPECT_EQ(store.secondaryLanguage(), Language::japanese);
    EXPECT_EQ(store.defaultTargetLanguageRaw(), QStringLiteral("Korean")) << "the text stays as assigned";
}

// Every preference but the key: assigning it tells observers once and writes the value under
// its key with its own kind, also when the value equals the current one.
TEST_F(SettingsStoreTest, EveryAssignmentIsWrittenThroughWithItsKind)
{
    struct Case {
        const char* property;
        QString key;
        QVariant assigned;
    };
    const QList<Case> cases{
        {"useCustomBackend", QStringLiteral("useCustomBackend"), true},
        {"apiBaseURLString", QStringLiteral("apiBaseURL"), QStringLiteral(" http://x ")},
        {"modelName", QStringLiteral("modelName"), QStringLiteral("auto")},
        {"byoPromptTemplate", QStringLiteral("byoPromptTemplate"), QStringLiteral("{{text}}")},
        {"requestTimeoutSec", QStringLiteral("requestTimeoutSec"), 7.5},
        {"liveTranslate", QStringLiteral("liveTranslate"), false},
        {"autoCopyOnFinish", QStringLiteral("autoCopyOnFinish"), true},
        {"closeOnResignFocus", QStringLiteral("closeOnResignFocus"), false},
        {"doubleTapThresholdMs", QStringLiteral("doubleTapThresholdMs"), 450.0},
        {"defaultTargetLanguageRaw", QStringLiteral("defaultTargetLanguage"), QStringLiteral("english")},
        {"secondaryLanguageRaw", QStringLiteral("secondaryLanguage"), QStringLiteral("korean")},
        {"themeModeRaw", QStringLiteral("themeMode"), QStringLiteral("dark")},
        {"readingStyleRaw", QStringLiteral("readingStyle"), QStringLiteral("romaji")},
        {"showBackTranslation", QStringLiteral("showBackTranslation"), true},
        {"japaneseStyleRaw", QStringLiteral("japaneseStyle"), QStringLiteral("polite")},
        {"speechRate", QStringLiteral("speechRate"), 0.7},
        {"autoSpeak", QStringLiteral("autoSpeak"), true},
        {"speechVoiceID", QStringLiteral("speechVoiceID"), QStringLiteral("speechd:ja")},
        {"hasCompletedOnboarding", QStringLiteral("hasCompletedOnboarding"), true},
        {"saveHistory", QStringLiteral("saveHistory"), false},
        {"appLanguageRaw", QStringLiteral("appLanguage"), QStringLiteral("en")},
    };
    SettingsStore store(defaults());
    EXPECT_EQ(store.metaObject()->propertyCount() - store.metaObject()->propertyOffset(), cases.size() + 1)
        << "every preference but the key is listed here";
    for (const Case& c : cases) {
        const QMetaProperty property =
            store.metaObject()->property(store.metaObject()->indexOfProperty(c.property));
        QSignalSpy changed(&store, property.notifySignal());
        ASSERT_TRUE(store.setProperty(c.property, c.assigned)) << c.property;
        EXPECT_EQ(changed.count(), 1) << c.property;
        EXPECT_EQ(store.property(c.property), c.assigned) << c.property;

        const auto written = UserDefaults(path()).value(c.key);
        ASSERT_TRUE(written.has_value()) << c.property;
        std::visit(
            [&](const auto& value) {
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, double> ||
                              std::is_same_v<T, QString>)
                    EXPECT_EQ(QVariant::fromValue(value), c.assigned) << c.property;
                else
                    ADD_FAILURE() << c.property << " written with another kind";
            },
            *written);
    }
    EXPECT_FALSE(UserDefaults(path()).contains(QStringLiteral("byoApiKey")));
}

TEST_F(SettingsStoreTest, TheInterfaceLanguageAlsoSetsThePerApplicationLanguageList)
{
    SettingsStore store(defaults());
    store.setAppLanguageRaw(QStringLiteral("ja"));
    EXPECT_EQ(UserDefaults(path()).text(QStringLiteral("appLanguage")), QStringLiteral("ja"));
    EXPECT_EQ(UserDefaults(path()).textList(QStringLiteral("AppleLanguages")),
              QStringList{QStringLiteral("ja")});
    store.setAppLanguageRaw(QStringLiteral("system"));
    EXPECT_EQ(UserDefaults(path()).text(QStringLiteral("appLanguage")), QStringLiteral("system"));
    EXPECT_FALSE(UserDefaults(path()).contains(QStringLiteral("AppleLanguages")));
}

TEST_F(SettingsStoreTest, TheCustomKeyLivesInTheKeychainAsTyped)
{
    {
        SettingsStore store(defaults());
        store.setByoApiKey(QStringLiteral("sk-one"));
        EXPECT_EQ(keychainItem(QStringLiteral("byo-api-key")), "sk-one");
        store.setByoApiKey(QStringLiteral("  "));
        EXPECT_EQ(keychainItem(QStringLiteral("byo-api-key")), "  ");
    }
    SettingsStore reloaded(defaults());
    EXPECT_EQ(reloaded.byoApiKey(), QStringLiteral("  "));
    reloaded.setByoApiKey(QString());
    EXPECT_EQ(keychainItem(QStringLiteral("byo-api-key")), std::nullopt);
    EXPECT_FALSE(QFile::exists(path())) << "the key never goes to the preferences";
}

TEST_F(SettingsStoreTest, AKeyTheKeychainDidNotTakeIsShownUnsavedAndSavedByTheNextRequest)
{
    m_secrets.items.insert({QStringLiteral(QUENZA_APP_ID), QStringLiteral("byo-api-key")}, "sk-old");
    SettingsStore store(defaults());
    store.setUseCustomBackend(true);
    store.setApiBaseURLString(QStringLiteral("http://own.example"));
    QSignalSpy unsaved(&store, &SettingsStore::byoApiKeyUnsavedChanged);

    m_secrets.failEverything = true;
    store.setByoApiKey(QStringLiteral("sk-new"));
    EXPECT_TRUE(store.byoApiKeyUnsaved());
    EXPECT_EQ(unsaved.count(), 1);
    EXPECT_EQ(store.byoApiKey(), QStringLiteral("sk-new")) << "the typed key stays for this session";
    EXPECT_EQ(store.config().apiToken, QStringLiteral("sk-new"));
    EXPECT_TRUE(store.byoApiKeyUnsaved()) << "still no answer";

    m_secrets.failEverything = false;
    EXPECT_EQ(keychainItem(QStringLiteral("byo-api-key")), "sk-old")
        << "a failed write leaves the previous state";
    EXPECT_EQ(store.config().apiToken, QStringLiteral("sk-new"));
    EXPECT_EQ(keychainItem(QStringLiteral("byo-api-key")), "sk-new") << "saved once the keychain answers";
    EXPECT_FALSE(store.byoApiKeyUnsaved());
    EXPECT_EQ(unsaved.count(), 2);

    // Typing again while it fails, then a key the keychain takes, ends the unsaved state at once.
    m_secrets.failEverything = true;
    store.setByoApiKey(QString());
    EXPECT_TRUE(store.byoApiKeyUnsaved());
    m_secrets.failEverything = false;
    store.setByoApiKey(QStringLiteral("sk-3"));
    EXPECT_FALSE(store.byoApiKeyUnsaved());
    EXPECT_EQ(keychainItem(QStringLiteral("byo-api-key")), "sk-3");
}

TEST_F(SettingsStoreTest, AKeyNotReadAtStartIsReadByTheNextRequestThatNeedsIt)
{
    m_secrets.items.insert({QStringLiteral(QUENZA_APP_ID), QStringLiteral("byo-api-key")}, "sk-stored");
    m_secrets.failEverything = true;
    SettingsStore store(defaults());
    EXPECT_EQ(store.byoApiKey(), QString());
    EXPECT_FALSE(store.byoApiKeyUnsaved()) << "nothing was typed";
    QSignalSpy changed(&store, &SettingsStore::byoApiKeyChanged);

    store.setUseCustomBackend(false);
    m_secrets.failEverything = false;
    (void)store.config();
    EXPECT_EQ(store.byoApiKey(), QString()) << "the cloud needs no key";

    store.setUseCustomBackend(true);
    store.setApiBaseURLString(QStringLiteral("http://own.example"));
    m_secrets.failEverything = true;
    EXPECT_EQ(store.config().apiToken, std::nullopt);
    m_secrets.failEverything = false;
    EXPECT_EQ(store.config().apiToken, QStringLiteral("sk-stored"));
    EXPECT_EQ(store.byoApiKey(), QStringLiteral("sk-stored"));
    EXPECT_EQ(changed.count(), 1) << "the key field follows";

    // Once read, the key is the store's: a later keychain change is not taken behind its back.
    m_secrets.items.insert({QStringLiteral(QUENZA_APP_ID), QStringLiteral("byo-api-key")}, "sk-other");
    EXPECT_EQ(store.config().apiToken, QStringLiteral("sk-stored"));
}

TEST_F(SettingsStoreTest, ConfigurationOfARequest)
{
    struct Case {
        bool custom;
        QString url;
        QString key;
        std::optional<QString> sessionToken;
        QString expectedBaseURL;
        std::optional<QString> expectedToken;
    };
    const QString cloudHostURL = QStringLiteral("https://") + QUrl(kCloud).host() + QStringLiteral("/own");
    const QList<Case> cases{
        {false, QString(), QString(), std::nullopt, kCloud, std::nullopt},
        {false, QString(), QStringLiteral("sk"), QStringLiteral("tok"), kCloud, QStringLiteral("tok")},
        {false, QStringLiteral("http://own.example"), QStringLiteral("sk"), QStringLiteral("tok"), kCloud,
         QStringLiteral("tok")},
        {true, QStringLiteral("http://own.example/v1"), QStringLiteral("sk"), QStringLiteral("tok"),
         QStringLiteral("http://own.example/v1"), QStringLiteral("sk")},
        {true, QStringLiteral("http://own.example"), QStringLiteral("  "), std::nullopt,
         QStringLiteral("http://own.example"), QStringLiteral("  ")},
        {true, QStringLiteral("http://own.example"), QString(), QStringLiteral("tok"),
         QStringLiteral("http://own.example"), std::nullopt},
        // Without a usable custom URL the request goes to the cloud host: the custom key stays home.
        {true, QString(), QStringLiteral("sk"), QStringLiteral("tok"), kCloud, std::nullopt},
        {true, QStringLiteral("own.example:8080"), QStringLiteral("sk"), std::nullopt, kCloud, std::nullopt},
        {true, cloudHostURL, QStringLiteral("sk"), std::nullopt, cloudHostURL, std::nullopt},
    };
    for (qsizetype i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SettingsStore store(defaults(), [&c] { return c.sessionToken; });
        store.setUseCustomBackend(c.custom);
        store.setApiBaseURLString(c.url);
        store.setByoApiKey(c.key);
        store.setModelName(QStringLiteral("m"));
        store.setRequestTimeoutSec(9);
        store.setByoPromptTemplate(QStringLiteral("T {{text}}"));

        const TranslationConfig config = store.config();
        EXPECT_EQ(config.apiBaseURL, QUrl(c.expectedBaseURL)) << "case " << i;
        EXPECT_EQ(config.apiToken, c.expectedToken) << "case " << i;
        EXPECT_EQ(config.cloud, !c.custom) << "case " << i;
        EXPECT_EQ(config.modelName, QStringLiteral("m"));
        EXPECT_EQ(config.requestTimeout, 9);
        EXPECT_EQ(config.translateTemplate, QStringLiteral("T {{text}}"));
    }
}

TEST_F(SettingsStoreTest, TheSessionTokenIsAskedForAtEachRequest)
{
    std::optional<QString> token;
    SettingsStore store(defaults(), [&token] { return token; });
    EXPECT_EQ(store.config().apiToken, std::nullopt);
    token = QStringLiteral("later");
    EXPECT_EQ(store.config().apiToken, QStringLiteral("later"));
    EXPECT_EQ(SettingsStore(defaults()).config().apiToken, std::nullopt) << "no provider, no token";
}

} // namespace
