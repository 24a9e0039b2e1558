#include "app/InterfaceLanguage.h"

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

QString resolve(const QString& appLanguageRaw, const QStringList& preferredLanguages)
{
    if (appLanguageRaw != u"system") {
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
    if (tag == u"zh-Hant")
        return QStringLiteral("zh_TW");
    if (tag == u"ja" || tag == u"en")
        return tag;
    return {};
}

} // namespace quenza::InterfaceLanguage
