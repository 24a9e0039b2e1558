#include "update/AppcastParser.h"

#include "update/PreferredLocalization.h"

#include <QLocale>
#include <QXmlStreamReader>

namespace quenza {

namespace {

bool isPrefixedName(QStringView name, QStringView bare)
{
    const QStringView prefix = AppcastParser::frameworkPrefix;
    return name.size() == prefix.size() + bare.size() && name.startsWith(prefix) &&
           name.sliced(prefix.size()) == bare;
}

// The name bare or with the framework prefix.
bool isFrameworkName(QStringView name, QStringView bare)
{
    return name == bare || isPrefixedName(name, bare);
}

// The prefixed attribute first, else the bare one.
QString frameworkAttribute(const QXmlStreamAttributes& attributes, QStringView bare)
{
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (isPrefixedName(attribute.qualifiedName(), bare))
            return attribute.value().toString();
    }
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.qualifiedName() == bare)
            return attribute.value().toString();
    }
    return QString();
}

QString attribute(const QXmlStreamAttributes& attributes, QStringView name)
{
    for (const QXmlStreamAttribute& attribute : attributes) {
        if (attribute.qualifiedName() == name)
            return attribute.value().toString();
    }
    return QString();
}

} // namespace

AppcastParser::AppcastParser(QStringList preferredLanguages)
    : m_preferredLanguages(std::move(preferredLanguages))
{
}

QStringList AppcastParser::defaultPreferredLanguages()
{
    return QLocale().uiLanguages();
}

QStringList AppcastParser::defaultPreferredLanguages(const QString& interfaceLanguage)
{
    return PreferredLocalization::preferredLanguages(interfaceLanguage, QLocale().uiLanguages());
}

void AppcastParser::parse(QByteArrayView document)
{
    QXmlStreamReader reader(document.toByteArray());
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            startElement(reader.qualifiedName(), reader.attributes());
            break;
        case QXmlStreamReader::EndElement:
            endElement(reader.qualifiedName());
            break;
        case QXmlStreamReader::Characters:
            if (!reader.isCDATA())
                characters(reader.text());
            break;
        default:
            break;
        }
    }
}

void AppcastParser::startElement(QStringView name, const QXmlStreamAttributes& attributes)
{
    m_buf.clear();
    if (name == u"item") {
        m_inItem = true;
        m_title.clear();
        m_shortVer.clear();
        m_date.clear();
        m_noteLinks.clear();
    } else if (name == u"enclosure" && m_inItem && m_shortVer.isEmpty()) {
        m_shortVer = frameworkAttribute(attributes, u"shortVersionString");
    } else if (isFrameworkName(name, u"releaseNotesLink")) {
        m_curNoteLang = attribute(attributes, u"xml:lang");
    }
}

void AppcastParser::characters(QStringView text)
{
    m_buf.append(text);
}

void AppcastParser::endElement(QStringView name)
{
    if (!m_inItem)
        return;
    const QString text = m_buf.trimmed();
    if (name == u"title") {
        m_title = text;
    } else if (isFrameworkName(name, u"shortVersionString")) {
        if (!text.isEmpty())
            m_shortVer = text;
    } else if (isFrameworkName(name, u"releaseNotesLink")) {
        if (!text.isEmpty())
            m_noteLinks.append({m_curNoteLang, text});
    } else if (name == u"pubDate") {
        m_date = text;
    } else if (name == u"item") {
        m_entries.append(AppcastEntry{QUuid::createUuid(), m_shortVer.isEmpty() ? m_title : m_shortVer,
                                      m_date, bestNotesURL(m_noteLinks, m_preferredLanguages)});
        m_inItem = false;
    }
    m_buf.clear();
}

std::optional<QUrl> AppcastParser::bestNotesURL(const QList<NoteLink>& links,
                                                const QStringList& preferredLanguages)
{
    if (links.isEmpty())
        return std::nullopt;
    const auto language = [](const NoteLink& link) {
        return link.lang.isEmpty() ? QStringLiteral("en") : link.lang;
    };
    QStringList languages;
    for (const NoteLink& link : links)
        languages.append(language(link));
    QString preferred = PreferredLocalization::choose(languages, preferredLanguages);
    if (preferred.isEmpty())
        preferred = QStringLiteral("en");

    const NoteLink* chosen = nullptr;
    for (const NoteLink& link : links) {
        if (language(link) == preferred) {
            chosen = &link;
            break;
        }
    }
    if (!chosen) {
        for (const NoteLink& link : links) {
            if (link.lang.isEmpty()) {
                chosen = &link;
                break;
            }
        }
    }
    if (!chosen)
        chosen = &links.first();
    const QUrl url(chosen->url, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

} // namespace quenza
