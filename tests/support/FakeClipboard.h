#pragma once

#include "system/Clipboard.h"

#include <functional>

namespace quenza::test {

// An in-memory clipboard that counts its changes and lets a test play the other application.
struct FakeClipboard final : Clipboard {
    ClipboardContents contents;
    std::uint64_t changes = 0;
    std::uint64_t reads = 0;
    bool ownsWrite = false;
    int restores = 0;
    // Plays an owner that acts when its text is fetched.
    std::function<void()> onTextRead;

    std::optional<QString> text() const override
    {
        if (onTextRead)
            onTextRead();
        for (const auto& [mime, data] : contents.formats()) {
            if (mime == QLatin1String("text/plain"))
                return QString::fromUtf8(data);
        }
        return std::nullopt;
    }
    void setText(const QString& text) override
    {
        contents = ClipboardContents({{QStringLiteral("text/plain"), text.toUtf8()}});
        ++changes;
        ownsWrite = true;
    }
    ClipboardContents backup() const override { return contents; }
    void restore(const ClipboardContents& backup) override
    {
        contents = backup;
        ++changes;
        ++restores;
        ownsWrite = !backup.isEmpty();
    }
    std::uint64_t changeCount() const override { return changes; }
    std::uint64_t readCount() const override { return reads; }
    bool holdsLastWrite() const override { return ownsWrite; }

    // Another application puts a text on the clipboard.
    void copyFromElsewhere(const QString& text)
    {
        contents = ClipboardContents({{QStringLiteral("text/plain"), text.toUtf8()}});
        ++changes;
        ownsWrite = false;
    }
};

} // namespace quenza::test
