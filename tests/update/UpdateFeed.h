#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quenza::test {

// An update feed as the server publishes it, built from items.
struct UpdateFeedItem {
    QString version;
    QString date;
    QString notesUrl; // empty: the item has no release-notes link
};

inline QByteArray updateFeed(const QList<UpdateFeedItem>& items)
{
    QString body;
    for (const UpdateFeedItem& item : items) {
        body += QStringLiteral("<item><title>Version %1</title>").arg(item.version);
        if (!item.date.isEmpty())
            body += QStringLiteral("<pubDate>%1</pubDate>").arg(item.date);
        if (!item.notesUrl.isEmpty())
            body +=
                QStringLiteral("<sparkle:releaseNotesLink>%1</sparkle:releaseNotesLink>").arg(item.notesUrl);
        body +=
            QStringLiteral(
                "<enclosure url=\"https://quenza.app/dist/Quenza-%1.zip\" sparkle:shortVersionString=\"%1\""
                " length=\"1\" type=\"application/octet-stream\"/></item>")
                .arg(item.version);
    }
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                          "<rss version=\"2.0\" xmlns:sparkle=\"https://quenza.app/xml-namespaces/update\">"
                          "<channel><title>Quenza</title>%1</channel></rss>")
        .arg(body)
        .toUtf8();
}

} // namespace quenza::test
