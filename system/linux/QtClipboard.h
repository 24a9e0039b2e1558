#pragma once

#include "system/Clipboard.h"

#include <QClipboard>
#include <QObject>

#include <memory>

class QMimeData;

namespace quenza {

// The CLIPBOARD selection (or, when asked, PRIMARY) through Qt. The change count follows the
// selection owner changes the platform reports; reads of what this application wrote are
// counted as other programs fetch it.
class QtClipboard final : public QObject, public Clipboard {
public:
    explicit QtClipboard(QClipboard::Mode mode = QClipboard::Clipboard);

    std::optional<QString> text() const override;
    void setText(const QString& text) override;
    ClipboardContents backup() const override;
    void restore(const ClipboardContents& contents) override;
    std::uint64_t changeCount() const override { return m_changes; }
    std::uint64_t readCount() const override { return *m_reads; }
    bool holdsLastWrite() const override;

private:
    void write(QMimeData* data);

    QClipboard::Mode m_mode;
    std::uint64_t m_changes = 0;
    std::shared_ptr<std::uint64_t> m_reads = std::make_shared<std::uint64_t>(0);
    const QMimeData* m_lastWrite = nullptr;
};

} // namespace quenza
