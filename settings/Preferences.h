#pragma once

#include "core/Language.h"
#include "core/PromptTemplate.h"
#include "settings/InterfaceLanguage.h"
#include "settings/JapaneseStyle.h"
#include "settings/Preference.h"
#include "settings/ReadingStyle.h"
#include "settings/ThemeMode.h"

namespace quenza {

// Every preference kept in the user defaults, with its key and default. The custom service's key
// is not here: it lives in the keychain.
namespace Preferences {

// Read by a rule of its own: the stored flag, else whether a custom URL survived the start-up check.
inline const Preference<bool> useCustomBackend{QStringLiteral("useCustomBackend"), false};
inline const Preference<QString> apiBaseURL{QStringLiteral("apiBaseURL"), QString()};
inline const Preference<QString> modelName{QStringLiteral("modelName"), QStringLiteral("auto")};
inline const Preference<QString> byoPromptTemplate{QStringLiteral("byoPromptTemplate"),
                                                   PromptTemplate::defaultTranslate()};
inline const Preference<double> requestTimeoutSec{QStringLiteral("requestTimeoutSec"), 120};
inline const Preference<bool> liveTranslate{QStringLiteral("liveTranslate"), false};
inline const Preference<bool> autoCopyOnFinish{QStringLiteral("autoCopyOnFinish"), false};
inline const Preference<bool> closeOnResignFocus{QStringLiteral("closeOnResignFocus"), true};
inline const Preference<double> doubleTapThresholdMs{QStringLiteral("doubleTapThresholdMs"), 300};
inline const ChoicePreference<Language> defaultTargetLanguage{QStringLiteral("defaultTargetLanguage"),
                                                              Language::chinese};
inline const ChoicePreference<Language> secondaryLanguage{QStringLiteral("secondaryLanguage"),
                                                          Language::japanese};
// "system" or a tag of ours; other tags are matched leniently when the language is chosen at start.
inline const Preference<QString> appLanguage{QStringLiteral("appLanguage"),
                                             InterfaceLanguage::followSystem.toString()};
inline const ChoicePreference<ThemeMode> themeMode{QStringLiteral("themeMode"), ThemeMode::system};
inline const ChoicePreference<ReadingStyle> readingStyle{QStringLiteral("readingStyle"),
                                                         ReadingStyle::hiragana};
inline const Preference<bool> showBackTranslation{QStringLiteral("showBackTranslation"), true};
inline const ChoicePreference<JapaneseStyle> japaneseStyle{QStringLiteral("japaneseStyle"),
                                                           JapaneseStyle::normal};
// On the 0-to-1 scale of the rate slider.
inline constexpr double defaultSpeechRate = 0.5;
inline const Preference<double> speechRate{QStringLiteral("speechRate"), defaultSpeechRate};
inline const Preference<bool> autoSpeak{QStringLiteral("autoSpeak"), false};
// Empty: the voice is chosen automatically.
inline const Preference<QString> speechVoiceID{QStringLiteral("speechVoiceID"), QString()};
inline const Preference<bool> hasCompletedOnboarding{QStringLiteral("hasCompletedOnboarding"), false};
inline const Preference<bool> saveHistory{QStringLiteral("saveHistory"), true};

// Written with the interface language: a list of that one tag, removed for "system".
inline const QString appleLanguagesKey = QStringLiteral("AppleLanguages");

// The updater's memory.
inline const QString lastUpdateCheckKey = QStringLiteral("lastUpdateCheck");
inline const Preference<QString> skippedUpdateVersion{QStringLiteral("skippedUpdateVersion"), QString()};

} // namespace Preferences

} // namespace quenza
