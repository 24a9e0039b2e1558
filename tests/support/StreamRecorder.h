#pragma once

#include "core/TokenUsage.h"
#include "core/TranslationError.h"
#include "core/TranslationStream.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace quenza::test {

// Collects what a streamed translation delivers, in order, for assertions.
struct StreamRecorder {
    QStringList pieces;
    QList<TokenUsage> usages;
    QStringList translationIds;
    QStringList order; // "id", "piece", "usage", "end" as they came
    bool finished = false;
    std::optional<TranslationError> error;

    TranslationStream::Callbacks callbacks();
    QString text() const { return pieces.join(QString()); }
    // Spins the event loop until the stream has ended or the time is up.
    bool waitForEnd(std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
};

} // namespace quenza::test
