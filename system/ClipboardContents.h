#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <utility>

namespace quenza {

// A copy of every format the clipboard offered, in the order offered, so that it can be
// put back exactly. Empty when the clipboard held nothing.
class ClipboardContents {
public:
    using Format = std::pair<QString, QByteArray>;

    ClipboardContents() = default;
    explicit ClipboardContents(QList<Format> formats) : m_formats(std::move(formats)) {}

    bool isEmpty() const { return m_formats.isEmpty(); }
    const QList<Format>& formats() const { return m_formats; }
    void append(const QString& mimeType, const QByteArray& data) { m_formats.append({mimeType, data}); }

    friend bool operator==(const ClipboardContents&, const ClipboardContents&) = default;

private:
    QList<Format> m_formats;
};

} // namespace quenza
