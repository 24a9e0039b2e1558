#include "settings/InterfaceLanguage.h"

#include <QCoreApplication>
#include <QLocale>

namespace quenza::InterfaceLanguage {

namespace {

// Maps any language tag onto one of ours, or an empty text.
QString ours(const QString& tag)
{
    const QString lower = tag.toLower().replace(u'_', u'-');
    if (lower == u"zh-hans" || lower == u"zh-cn" || lower == u"zh-sg" || lower.startsWith(u"zh-hans-") ||
        lower == u"zh")
        return QStringLiteral("zh-Hans");
    if (lower.startsWith(u"zh-"))
        return QStringLiteral("zh-Hant"); // zh-Hant, zh-TW, zh-HK, zh-MO
    if (lower == u"ja" || lower.startsWith(u"ja-"))
        return QStringLiteral("ja");
    if (lower == u"en" || lower.startsWith(u"en-"))
        return QStringLiteral("en");
    return {};
}

} // namespace

const QList<Offered>& offered()
{
    static const QList<Offered> languages{
        {u"zh-Hans", u"", QT_TRANSLATE_NOOP("quenza::GeneralSettingsTab", "中文")},
        {u"zh-Hant", u"zh_TW", QT_TRANSLATE_NOOP("quenza::GeneralSettingsTab", "繁体中文")},
        {u"ja", u"ja", QT_TRANSLATE_NOOP("quenza::GeneralSettingsTab", "日本語")},
        {u"en", u"en", QT_TRANSLATE_NOOP("quenza::GeneralSettingsTab", "English")},
    };
    return languages;
}

QString resolve(const QString& appLanguageRaw, const QStringList& preferredLanguages)
{
    if (appLanguageRaw != followSystem) {
        const QString chosen = ours(appLanguageRaw);
        if (!chosen.isEmpty())
            return chosen;
    }
    for (const QString& language : preferredLanguages) {
        const QString match = ours(language);
        if (!match.isEmpty())
            return match;
    }
    return QStringLiteral("en");
}

QStringList systemLanguages()
{
    return QLocale::system().uiLanguages();
}

QString translationCode(const QString& tag)
{
    for (const Offered& language : offered()) {
        if (language.tag == tag)
            return language.translationCode.toString();
    }
    return {};
}

} // namespace quenza::InterfaceLanguage
