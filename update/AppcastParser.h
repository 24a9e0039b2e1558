#pragma once

#include "update/AppcastEntry.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QXmlStreamAttributes>

#include <optional>

namespace quenza {

// Turns the update feed (RSS with the update framework's elements) into one entry per item, in
// document order. Names are compared as written, so each framework name is accepted both with
// `frameworkPrefix` and bare. One parser reads one document.
class AppcastParser {
public:
    // The namespace prefix the update framework's feed format writes its names with.
    static constexpr QStringView frameworkPrefix = u"sparkle:";

    struct NoteLink {
        QString lang; // empty: the link serves every language
        QString url;
        friend bool operator==(const NoteLink&, const NoteLink&) = default;
    };

    // `preferredLanguages`: the user's languages, most preferred first.
    explicit AppcastParser(QStringList preferredLanguages = defaultPreferredLanguages());

    static QStringList defaultPreferredLanguages();
    // The interface language chosen in the settings ("system": none), then the system's languages.
    static QStringList defaultPreferredLanguages(const QString& interfaceLanguage);

    // Reads the document; a malformed document stops the reading, and the items completed before
    // the fault stay in `entries()`. CDATA sections, comments and processing instructions are skipped.
    void parse(QByteArrayView document);
    const QList<AppcastEntry>& entries() const { return m_entries; }

    // The reader's events, names as written (prefix included).
    void startElement(QStringView name, const QXmlStreamAttributes& attributes);
    void characters(QStringView text);
    void endElement(QStringView name);

    // The release-notes page of one item that suits `preferredLanguages` best; none for no links or
    // a chosen text that is not a URL.
    static std::optional<QUrl> bestNotesURL(const QList<NoteLink>& links,
                                            const QStringList& preferredLanguages);

private:
    QStringList m_preferredLanguages;
    QList<AppcastEntry> m_entries;
    QString m_title;
    QString m_shortVer;
    QString m_date;
    QList<NoteLink> m_noteLinks;
    QString m_curNoteLang;
    bool m_inItem = false;
    QString m_buf;
};

} // namespace quenza
