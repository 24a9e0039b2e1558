#include "system/linux/QtClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quenza {

namespace {

// Counts each fetch of its data; the platform serves other programs' requests from it.
class CountingMimeData final : public QMimeData {
public:
    explicit CountingMimeData(std::shared_ptr<std::uint64_t> reads) : m_reads(std::move(reads)) {}

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override
    {
        ++*m_reads;
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    std::shared_ptr<std::uint64_t> m_reads;
};

// Negotiation targets of the X selection protocol and Qt's own image form are no content.
bool isContentFormat(const QString& format)
{
    static const QStringList meta{
        QStringLiteral("TARGETS"),         QStringLiteral("MULTIPLE"),
        QStringLiteral("TIMESTAMP"),       QStringLiteral("SAVE_TARGETS"),
        QStringLiteral("DELETE"),          QStringLiteral("INSERT_SELECTION"),
        QStringLiteral("INSERT_PROPERTY"), QStringLiteral("application/x-qt-image")};
    return !meta.contains(format);
}

} // namespace

QtClipboard::QtClipboard(QClipboard::Mode mode) : m_mode(mode)
{
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this, [this](QClipboard::Mode changed) {
        if (changed == m_mode)
            ++m_changes;
    });
}

std::optional<QString> QtClipboard::text() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(m_mode);
    if (!data || !data->hasText())
        return std::nullopt;
    return data->text();
}

void QtClipboard::setText(const QString& text)
{
    auto* data = new CountingMimeData(m_reads = std::make_shared<std::uint64_t>(0));
    data->setText(text);
    write(data);
}

ClipboardContents QtClipboard::backup() const
{
    ClipboardContents contents;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(m_mode);
    if (!data)
        return contents;
    for (const QString& format : data->formats()) {
        if (!isContentFormat(format))
            continue;
        const QByteArray bytes = data->data(format);
        if (!bytes.isEmpty())
            contents.append(format, bytes);
    }
    return contents;
}

void QtClipboard::restore(const ClipboardContents& contents)
{
    if (contents.isEmpty()) {
        QGuiApplication::clipboard()->clear(m_mode);
        m_lastWrite = nullptr;
        return;
    }
    auto* data = new CountingMimeData(m_reads = std::make_shared<std::uint64_t>(0));
    for (const auto& [format, bytes] : contents.formats())
        data->setData(format, bytes);
    write(data);
}

bool QtClipboard::holdsLastWrite() const
{
    // Once another program owns the clipboard, Qt hands out a different object.
    return m_lastWrite && QGuiApplication::clipboard()->mimeData(m_mode) == m_lastWrite;
}

void QtClipboard::write(QMimeData* data)
{
    m_lastWrite = data;
    QGuiApplication::clipboard()->setMimeData(data, m_mode); // takes ownership
}

} // namespace quenza
